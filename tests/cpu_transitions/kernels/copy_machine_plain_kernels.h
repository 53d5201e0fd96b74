// Copy Machine's kernels as they were before they were made fast, kept as they stood (the run
// time's sine, the line tested pixel by pixel; only the calls between them name this
// namespace): the reference the fast kernels must match bit for bit in the sameness tests, and
// the "plain" rows of the kernel benchmark.
#pragma once

#include "copy_machine_kernels.h"

#include "color_channels.h"
#include "float_frame.h"

#include <algorithm>
#include <cmath>

namespace copy_machine_plain {

using copy_machine::halfPi;
using copy_machine::mijnargumenten;
using copy_machine::OneThreadBlend;
using copy_machine::threeHalfPi;
using copy_machine::twoPi;
using copy_machine::WipeAxis;

// Places the line's leading edge P along the travel axis: the travel is the frame length plus
// lead, trail and thickness, so progress 0 gives -trailLength and progress 1 gives n + leadLength
// + lineThickness. For example, n = 1920, lead 10, trail 20, thickness 5 and p = 0.5 give 1955 *
// 0.5 - 20 = 957.5, which cpufx::truncateToInt32 turns into the int P.
inline int32_t linePosition(int32_t n, const mijnargumenten& g, float p) {
    const int64_t travel = int64_t(n) + g.leadLength + g.trailLength + g.lineThickness;
    return cpufx::truncateToInt32(float(travel) * p - float(g.trailLength));
}

// sin(x - pi/2) + 1 equals 1 - cos(x), so waveRise runs from 0 at v = 0 to 2 at v = m/2 over one
// period m; glowWave therefore spans 0.5 to 1.5 and burnWave 0.5 to 1.0, while rampValue maps s =
// 0 to 0 and s = 1 to exactly 1.
inline float waveRise(float v, float m) { return std::sin(twoPi * (v / m) - halfPi) + 1.0f; }
inline float rampValue(float s) { return std::sin(s * halfPi - halfPi) + 1.0f; }
inline float glowWave(float v, float m) { return 0.5f + waveRise(v, m) / 2.0f; }
inline float burnWave(float v, float m) { return 0.5f + waveRise(v, m) / 4.0f; }

// u is the coordinate the line travels along and v the one across it: the X form moves over
// columns and waves down the rows, the Y form the other way round.
template <WipeAxis axis> struct Axes;
template <> struct Axes<WipeAxis::x> {
    static int u(int x, int) { return x; }
    static int v(int, int y) { return y; }
    static int travel(const RECT* b) { return b->right; }
    static int across(const RECT* b) { return b->bottom; }
};
template <> struct Axes<WipeAxis::y> {
    static int u(int, int y) { return y; }
    static int v(int x, int) { return x; }
    static int travel(const RECT* b) { return b->bottom; }
    static int across(const RECT* b) { return b->right; }
};

template <WipeAxis axis, class Op>
inline void forEachBandPixel(const RECT* bounds, int bandIndex, Op op) {
    // Negative right or bottom clamp to 0 and give an empty loop; left and top are never read, so
    // coordinates always start at 0. Only the travel axis is split into bands, and the other axis
    // is covered whole.
    const int width = std::max<int>(bounds->right, 0), height = std::max<int>(bounds->bottom, 0);
    const cpufx::BandRange rows = axis == WipeAxis::y ? cpufx::bandRange(height, bandIndex) : cpufx::BandRange{0, height};
    const cpufx::BandRange cols = axis == WipeAxis::x ? cpufx::bandRange(width, bandIndex) : cpufx::BandRange{0, width};
    for (int y = rows.begin; y < rows.end; ++y)
        for (int x = cols.begin; x < cols.end; ++x) op(x, y, Axes<axis>::u(x, y), Axes<axis>::v(x, y));
}

// Caches wave(v, m) for v below min(m, 4096) and computes larger v directly, so lookups give the
// same values as the function; a negative m leaves the table empty.
template <float (*wave)(float, float)>
class WaveTable {
public:
    explicit WaveTable(int m) : m_(float(m)), count_(std::min(std::max(m, 0), capacity)) {
        for (int v = 0; v < count_; ++v) table_[v] = wave(float(v), m_);
    }
    float operator()(int v) const { return v < count_ ? table_[v] : wave(float(v), m_); }

private:
    static constexpr int capacity = 4096;
    float m_;
    int count_;
    float table_[capacity];
};

// r is the ramp strength in [0, 1]; it is 1 for the solid line and 0 outside.
struct LineHit {
    enum Kind { outside, ramp, line } kind;
    float r;
};

// w stretches both ramps; it is the across-wave value of the pixel's row or column. The tests run
// in order, so u == lineStart is taken by the leading ramp with r = rampValue(1) = 1, and the line
// branch gets it only when leadLength is 0. For example, P = 957, thickness 5, lead 10 and w = 1
// give lineStart 952 and low 942, and u = 947 gives s = 0.5, so r = 1 - cos(pi/4), about 0.293.
inline LineHit lineHit(int32_t u, int32_t P, const mijnargumenten& g, float w) {
    const int32_t lineStart = P - g.lineThickness;
    const int32_t low = cpufx::truncateToInt32(float(P) - w * float(g.leadLength) - float(g.lineThickness));
    const int32_t high = cpufx::truncateToInt32(float(P) + w * float(g.trailLength));
    if (low <= u && u <= lineStart && g.leadLength != 0)
        return {LineHit::ramp, rampValue(1.0f - float(lineStart - u) / (float(g.leadLength) * w))};
    if (lineStart <= u && u < P) return {LineHit::line, 1.0f};
    if (P <= u && u <= high && g.trailLength != 0)
        return {LineHit::ramp, rampValue(1.0f - float(u - P) / (float(g.trailLength) * w))};
    return {LineHit::outside, 0.0f};
}

template <WipeAxis axis>
void hardWipeBand(const float* first, int32_t firstStride, const float* second,
                  int32_t secondStride, float* destination, int32_t destinationStride,
                  const RECT* bounds, int32_t bandIndex, const mijnargumenten* geometry) {
    // Pixels the line has passed (u < P) show second, the rest show first; this kernel uses
    // geometry->progress, while glow and burn take progress as a separate argument.
    const int32_t P = copy_machine_plain::linePosition(Axes<axis>::travel(bounds), *geometry, geometry->progress);
    forEachBandPixel<axis>(bounds, bandIndex, [&](int x, int y, int u, int) {
        const float* in = u < P ? cpufx::pixelRow(second, secondStride, y) : cpufx::pixelRow(first, firstStride, y);
        std::copy(in + 4 * x, in + 4 * x + 4, cpufx::pixelRow(destination, destinationStride, y) + 4 * x);
    });
}

template <WipeAxis axis>
void glowLayerBand(const float* source, int32_t sourceStride, float* layer, int32_t layerStride,
                   const RECT* bounds, int32_t bandIndex, const mijnargumenten* geometry,
                   float progress, int32_t glowColor) {
    // How glowColor splits into channels is left to cpufx::colorChannels.
    const cpufx::ColorChannels c = cpufx::colorChannels(glowColor);
    const float red = c.r, green = c.g, blue = c.b;
    const int32_t P = copy_machine_plain::linePosition(Axes<axis>::travel(bounds), *geometry, progress);
    const WaveTable<glowWave> wave(Axes<axis>::across(bounds));
    forEachBandPixel<axis>(bounds, bandIndex, [&](int x, int y, int u, int v) {
        const float* in = cpufx::pixelRow(source, sourceStride, y) + 4 * x;
        float* out = cpufx::pixelRow(layer, layerStride, y) + 4 * x;
        const float a = in[cpufx::channelA];
        const LineHit hit = copy_machine_plain::lineHit(u, P, *geometry, wave(v));
        switch (hit.kind) {
        case LineHit::ramp:
            out[cpufx::channelB] = blue * hit.r;
            out[cpufx::channelG] = green * hit.r;
            out[cpufx::channelR] = red * hit.r;
            // The ramp raises translucent alpha toward 1 by r, and alpha already at 1 or above
            // becomes exactly 1.
            out[cpufx::channelA] = a < 1.0f ? hit.r * (1.0f - a) + a : 1.0f;
            break;
        case LineHit::line:
            out[cpufx::channelB] = blue;
            out[cpufx::channelG] = green;
            out[cpufx::channelR] = red;
            out[cpufx::channelA] = 1.0f;
            break;
        case LineHit::outside:
            out[cpufx::channelB] = out[cpufx::channelG] = out[cpufx::channelR] = 0.0f;
            // Outside the line the colour is cleared, but the source alpha passes through
            // unchanged.
            out[cpufx::channelA] = a;
            break;
        }
    });
}

template <WipeAxis axis>
void burnLineBand(const float* source, int32_t sourceStride, float* destination,
                  int32_t destinationStride, const RECT* bounds, int32_t bandIndex,
                  const mijnargumenten* geometry, float progress) {
    const int32_t P = copy_machine_plain::linePosition(Axes<axis>::travel(bounds), *geometry, progress);
    const WaveTable<burnWave> wave(Axes<axis>::across(bounds));
    forEachBandPixel<axis>(bounds, bandIndex, [&](int x, int y, int u, int v) {
        const float* in = cpufx::pixelRow(source, sourceStride, y) + 4 * x;
        float* out = cpufx::pixelRow(destination, destinationStride, y) + 4 * x;
        const LineHit hit = copy_machine_plain::lineHit(u, P, *geometry, wave(v));
        if (hit.kind == LineHit::outside) {
            std::copy(in, in + 4, out);
        } else if (hit.kind == LineHit::line || hit.r == 1.0f) {
            std::fill(out, out + 4, 1.0f);
        } else {
            // sin(3pi/2 + t) is -cos t, so k = 1 - cos(r * pi/2), which lies in (0, 1) for ramp
            // pixels. For example, r = 0.5 gives k of about 0.293, and channel 0.6 is lifted to
            // 0.6 / 0.75 = 0.8 and blended to about 0.859.
            const float k = std::sin(threeHalfPi + hit.r * halfPi) + 1.0f;
            for (int c = cpufx::channelB; c <= cpufx::channelR; ++c) {
                // The divisor lies in (0.5, 1], so each channel grows by up to 2x before the
                // result is clamped to 1 or pulled toward 1 by k.
                const float lifted = in[c] / (1.0f - 0.5f * hit.r);
                out[c] = lifted > 1.0f ? 1.0f : lifted * (1.0f - k) + k;
            }
            const float a = in[cpufx::channelA];
            out[cpufx::channelA] = a >= 1.0f ? 1.0f : k * (1.0f - a) + a;
        }
    });
}

inline void blendOneThreadPixel(int32_t mode, float amount, const float* layer, const float* base,
                                float* out) {
    // Any mode outside 0..6 writes an opaque pixel with only channelR at 1.
    if (mode < 0 || mode > 6) {
        out[cpufx::channelB] = 0.0f;
        out[cpufx::channelG] = 0.0f;
        out[cpufx::channelR] = 1.0f;
        out[cpufx::channelA] = 1.0f;
        return;
    }
    // Modes 0 to 4 scale the layer by amount first: 0 adds with a ceiling of 1, 1 subtracts with a
    // floor of 0, 2 takes the larger value, 3 the smaller, and 4 screens. Modes 5 and 6 multiply
    // the unscaled layer by the base.
    for (int c = cpufx::channelB; c <= cpufx::channelR; ++c) {
        const float a = layer[c] * amount, b = base[c];
        float v;
        switch (mode) {
        case 0: v = std::min(a + b, 1.0f); break;
        case 1: v = std::max(b - a, 0.0f); break;
        case 2: v = a > b ? a : b; break;
        case 3: v = a < b ? a : b; break;
        case 4: v = 1.0f - (1.0f - a) * (1.0f - b); break;
        default: v = layer[c] * b; break;
        }
        out[c] = v;
    }
    // Alpha always comes from the base, whatever the mode.
    out[cpufx::channelA] = base[cpufx::channelA];
}

inline void blendOneThreadBand(const float* layer, int32_t layerStride, const float* base,
                               int32_t baseStride, float* destination, int32_t destinationStride,
                               const RECT* bounds, int32_t bandIndex, OneThreadBlend blend) {
    // The band split and the pixel walk are left to cpufx::forEachPixelPair, with the size taken
    // from right and bottom; blend is captured by value.
    cpufx::forEachPixelPair(layer, layerStride, base, baseStride, destination, destinationStride,
                     bounds->right, bounds->bottom, bandIndex, [=](const float* l, const float* b, float* o) {
                         blendOneThreadPixel(blend.mode, blend.amount, l, b, o);
                     });
}

}  // namespace copy_machine_plain
