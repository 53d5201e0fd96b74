// The pure kernels of Copy Machine: pixels, strides and sizes in, a band of pixels out.
#include "copy_machine_kernels.h"

#include "color_channels.h"
#include "float_frame.h"

#include <algorithm>
#include <cmath>

using namespace cpufx;

namespace copy_machine {

int32_t linePosition(int32_t n, const mijnargumenten& g, float p) {
    const int64_t travel = int64_t(n) + g.leadLength + g.trailLength + g.lineThickness;
    return truncateToInt32(float(travel) * p - float(g.trailLength));
}

int32_t wipeLength(int32_t word, int32_t width, int32_t divisor) {
    const int64_t limit = int64_t(1) << 28;
    const int64_t length = int64_t(word) * width / divisor;
    return int32_t(std::min(std::max(length, -limit), limit));
}

WipePlan planWipe(uint8_t bits, int32_t head, int32_t tail, int32_t thickness, float t) {
    // Lines that travel towards lower coordinates run the progress backwards with the clips
    // swapped, so that the head ramp always leads and the outgoing clip shows at t = 0.
    if (bits & 0x02) return {WipeAxis::x, {head, tail, thickness, 0.0f}, 1.0f - t, true};
    if (bits & 0x08) return {WipeAxis::x, {tail, head, thickness, 0.0f}, t, false};
    if (bits & 0x01) return {WipeAxis::y, {head, tail, thickness, 0.0f}, 1.0f - t, true};
    return {WipeAxis::y, {tail, head, thickness, 0.0f}, t, false};
}

// Helpers of the kernels below; named, since the kernels are templates seen from outside.
namespace wipe_detail {

// sin(2pi v / m - pi/2) + 1: 0 at the edges, 2 in the middle.
inline float waveRise(float v, float m) { return std::sin(twoPi * (v / m) - halfPi) + 1.0f; }

// 0 at the far end of a ramp, 1 at the line.
inline float rampValue(float s) { return std::sin(s * halfPi - halfPi) + 1.0f; }

// The travel axis (u) and the axis across it (v) of a pixel, for each form.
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

// Calls op(x, y, u, v) for every pixel of the band: the X forms split the columns, the Y forms
// the rows. Rows are walked in memory order in both, since no pixel depends on another.
template <WipeAxis axis, class Op>
inline void forEachBandPixel(const RECT* bounds, int bandIndex, Op op) {
    const int width = std::max<int>(bounds->right, 0), height = std::max<int>(bounds->bottom, 0);
    const BandRange rows = axis == WipeAxis::y ? bandRange(height, bandIndex) : BandRange{0, height};
    const BandRange cols = axis == WipeAxis::x ? bandRange(width, bandIndex) : BandRange{0, width};
    for (int y = rows.begin; y < rows.end; ++y)
        for (int x = cols.begin; x < cols.end; ++x) op(x, y, Axes<axis>::u(x, y), Axes<axis>::v(x, y));
}

// The wave factors across the line, taken once per band: every pixel at the same v shares
// one. Frames wider than the table take the sine per pixel beyond it.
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

}  // namespace wipe_detail

using namespace wipe_detail;

float glowWave(float v, float m) { return 0.5f + waveRise(v, m) / 2.0f; }
float burnWave(float v, float m) { return 0.5f + waveRise(v, m) / 4.0f; }

LineHit lineHit(int32_t u, int32_t P, const mijnargumenten& g, float w) {
    const int32_t lineStart = P - g.lineThickness;
    const int32_t low = truncateToInt32(float(P) - w * float(g.leadLength) - float(g.lineThickness));
    const int32_t high = truncateToInt32(float(P) + w * float(g.trailLength));
    // Tested in this order, so that with a lead ramp the line's first pixel belongs to it.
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
    const int32_t P = linePosition(Axes<axis>::travel(bounds), *geometry, geometry->progress);
    forEachBandPixel<axis>(bounds, bandIndex, [&](int x, int y, int u, int) {
        const float* in = u < P ? pixelRow(second, secondStride, y) : pixelRow(first, firstStride, y);
        std::copy(in + 4 * x, in + 4 * x + 4, pixelRow(destination, destinationStride, y) + 4 * x);
    });
}

template <WipeAxis axis>
void glowLayerBand(const float* source, int32_t sourceStride, float* layer, int32_t layerStride,
                   const RECT* bounds, int32_t bandIndex, const mijnargumenten* geometry,
                   float progress, int32_t glowColor) {
    const ColorChannels c = colorChannels(glowColor);
    const float red = c.r, green = c.g, blue = c.b;
    const int32_t P = linePosition(Axes<axis>::travel(bounds), *geometry, progress);
    const WaveTable<glowWave> wave(Axes<axis>::across(bounds));
    forEachBandPixel<axis>(bounds, bandIndex, [&](int x, int y, int u, int v) {
        const float* in = pixelRow(source, sourceStride, y) + 4 * x;
        float* out = pixelRow(layer, layerStride, y) + 4 * x;
        const float a = in[channelA];
        const LineHit hit = lineHit(u, P, *geometry, wave(v));
        switch (hit.kind) {
        case LineHit::ramp:
            out[channelB] = blue * hit.r;
            out[channelG] = green * hit.r;
            out[channelR] = red * hit.r;
            out[channelA] = a < 1.0f ? hit.r * (1.0f - a) + a : 1.0f;
            break;
        case LineHit::line:
            out[channelB] = blue;
            out[channelG] = green;
            out[channelR] = red;
            out[channelA] = 1.0f;
            break;
        case LineHit::outside:
            out[channelB] = out[channelG] = out[channelR] = 0.0f;
            out[channelA] = a;
            break;
        }
    });
}

template <WipeAxis axis>
void burnLineBand(const float* source, int32_t sourceStride, float* destination,
                  int32_t destinationStride, const RECT* bounds, int32_t bandIndex,
                  const mijnargumenten* geometry, float progress) {
    const int32_t P = linePosition(Axes<axis>::travel(bounds), *geometry, progress);
    const WaveTable<burnWave> wave(Axes<axis>::across(bounds));
    forEachBandPixel<axis>(bounds, bandIndex, [&](int x, int y, int u, int v) {
        const float* in = pixelRow(source, sourceStride, y) + 4 * x;
        float* out = pixelRow(destination, destinationStride, y) + 4 * x;
        const LineHit hit = lineHit(u, P, *geometry, wave(v));
        if (hit.kind == LineHit::outside) {
            std::copy(in, in + 4, out);
        } else if (hit.kind == LineHit::line || hit.r == 1.0f) {
            std::fill(out, out + 4, 1.0f);
        } else {
            const float k = std::sin(threeHalfPi + hit.r * halfPi) + 1.0f;
            for (int c = channelB; c <= channelR; ++c) {
                const float lifted = in[c] / (1.0f - 0.5f * hit.r);
                out[c] = lifted > 1.0f ? 1.0f : lifted * (1.0f - k) + k;
            }
            const float a = in[channelA];
            out[channelA] = a >= 1.0f ? 1.0f : k * (1.0f - a) + a;
        }
    });
}

template void hardWipeBand<WipeAxis::x>(const float*, int32_t, const float*, int32_t, float*,
                                        int32_t, const RECT*, int32_t, const mijnargumenten*);
template void hardWipeBand<WipeAxis::y>(const float*, int32_t, const float*, int32_t, float*,
                                        int32_t, const RECT*, int32_t, const mijnargumenten*);
template void glowLayerBand<WipeAxis::x>(const float*, int32_t, float*, int32_t, const RECT*,
                                         int32_t, const mijnargumenten*, float, int32_t);
template void glowLayerBand<WipeAxis::y>(const float*, int32_t, float*, int32_t, const RECT*,
                                         int32_t, const mijnargumenten*, float, int32_t);
template void burnLineBand<WipeAxis::x>(const float*, int32_t, float*, int32_t, const RECT*,
                                        int32_t, const mijnargumenten*, float);
template void burnLineBand<WipeAxis::y>(const float*, int32_t, float*, int32_t, const RECT*,
                                        int32_t, const mijnargumenten*, float);

void blendOneThreadPixel(int32_t mode, float amount, const float* layer, const float* base,
                         float* out) {
    if (mode < 0 || mode > 6) {
        out[channelB] = 0.0f;
        out[channelG] = 0.0f;
        out[channelR] = 1.0f;
        out[channelA] = 1.0f;
        return;
    }
    for (int c = channelB; c <= channelR; ++c) {
        const float a = layer[c] * amount, b = base[c];
        float v;
        switch (mode) {
        case 0: v = std::min(a + b, 1.0f); break;
        case 1: v = std::max(b - a, 0.0f); break;
        case 2: v = a > b ? a : b; break;
        case 3: v = a < b ? a : b; break;
        case 4: v = 1.0f - (1.0f - a) * (1.0f - b); break;
        default: v = layer[c] * b; break;  // 5 and 6: multiply, without the amount
        }
        out[c] = v;
    }
    out[channelA] = base[channelA];
}

void blendOneThreadBand(const float* layer, int32_t layerStride, const float* base,
                        int32_t baseStride, float* destination, int32_t destinationStride,
                        const RECT* bounds, int32_t bandIndex, OneThreadBlend blend) {
    forEachPixelPair(layer, layerStride, base, baseStride, destination, destinationStride,
                     bounds->right, bounds->bottom, bandIndex, [=](const float* l, const float* b, float* o) {
                         blendOneThreadPixel(blend.mode, blend.amount, l, b, o);
                     });
}

}  // namespace copy_machine
