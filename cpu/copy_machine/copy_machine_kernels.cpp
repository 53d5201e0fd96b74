// The pure kernels of Copy Machine: pixels, strides and sizes in, a band of pixels out.
#include "copy_machine_kernels.h"

#include "copy_machine_line.h"
#include "copy_machine_sine.h"

#include "color_channels.h"
#include "float_frame.h"
#include "pixel_vectors.h"

#include <algorithm>
#include <cmath>
#include <emmintrin.h>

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
inline float waveRise(float v, float m) { return sineFloat(twoPi * (v / m) - halfPi) + 1.0f; }

// 0 at the far end of a ramp, 1 at the line.
inline float rampValue(float s) { return sineFloat(s * halfPi - halfPi) + 1.0f; }

inline void copyPixels(const float* in, float* out, int count) {
    for (int i = 0; i < count; ++i) _mm_storeu_ps(out + 4 * i, _mm_loadu_ps(in + 4 * i));
}

inline void fillPixels(__m128 pixel, float* out, int count) {
    for (int i = 0; i < count; ++i) _mm_storeu_ps(out + 4 * i, pixel);
}

// The X forms walk a band of columns, the Y forms a band of rows (copy_machine_line.h).
template <WipeAxis axis, class Writer>
inline void walkBand(const RECT* bounds, int bandIndex, const mijnargumenten& g, float progress,
                     float (*wave)(float, float), Writer& writer) {
    if (axis == WipeAxis::x)
        line_walk::walkColumns(bounds, bandIndex, g, progress, wave, writer);
    else
        line_walk::walkRows(bounds, bandIndex, g, progress, wave, writer);
}

// The glow layer's pixels, run by run: black with the source alpha outside, the glow colour
// on the line, the colour scaled by r in the ramps with the alpha raised towards 1.
struct GlowWriter {
    const float* source;
    int32_t sourceStride;
    float* layer;
    int32_t layerStride;
    float red, green, blue;
    const float* in = nullptr;
    float* out = nullptr;

    void row(int y) {
        in = pixelRow(source, sourceStride, y);
        out = pixelRow(layer, layerStride, y);
    }
    void outside(int x0, int x1) {
        const __m128 alphaOnly = _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, -1));
        for (int x = x0; x < x1; ++x) _mm_storeu_ps(out + 4 * x, _mm_and_ps(_mm_loadu_ps(in + 4 * x), alphaOnly));
    }
    void line(int x0, int x1) { fillPixels(_mm_setr_ps(blue, green, red, 1.0f), out + 4 * x0, x1 - x0); }
    void ramp(int x0, int count, const float* r) {
        const __m128 colour = _mm_setr_ps(blue, green, red, 0.0f);
        for (int i = 0; i < count; ++i) {
            const float a = in[4 * (x0 + i) + channelA];
            const float alpha = a < 1.0f ? r[i] * (1.0f - a) + a : 1.0f;
            _mm_storeu_ps(out + 4 * (x0 + i), pixelvec::withAlphaOf(_mm_mul_ps(colour, _mm_set1_ps(r[i])), _mm_set1_ps(alpha)));
        }
    }
};

// The burn's pixels, run by run: the source outside, white on the line, and in the ramps the
// colour lifted by 1 / (1 - r/2) and mixed towards white by k = sin(3pi/2 + r pi/2) + 1.
struct BurnWriter {
    const float* source;
    int32_t sourceStride;
    float* destination;
    int32_t destinationStride;
    const float* in = nullptr;
    float* out = nullptr;

    void row(int y) {
        in = pixelRow(source, sourceStride, y);
        out = pixelRow(destination, destinationStride, y);
    }
    void outside(int x0, int x1) { copyPixels(in + 4 * x0, out + 4 * x0, x1 - x0); }
    void line(int x0, int x1) { fillPixels(_mm_set1_ps(1.0f), out + 4 * x0, x1 - x0); }
    void ramp(int x0, int count, const float* r) {
        float k[line_walk::rampBatch];
        for (int i = 0; i < count; ++i) k[i] = threeHalfPi + r[i] * halfPi;
        sineFloats(k, k, count);
        for (int i = 0; i < count; ++i) k[i] += 1.0f;
        const __m128 one = _mm_set1_ps(1.0f);
        for (int i = 0; i < count; ++i) {
            float* o = out + 4 * (x0 + i);
            if (r[i] == 1.0f) {
                _mm_storeu_ps(o, one);
                continue;
            }
            // Every lane as the colour channels are done, then the alpha lane as alpha is.
            const __m128 p = _mm_loadu_ps(in + 4 * (x0 + i)), kk = _mm_set1_ps(k[i]);
            const __m128 lifted = _mm_div_ps(p, _mm_set1_ps(1.0f - 0.5f * r[i]));
            const __m128 colour = pixelvec::select(_mm_cmpgt_ps(lifted, one), one,
                                       _mm_add_ps(_mm_mul_ps(lifted, _mm_set1_ps(1.0f - k[i])), kk));
            const __m128 alpha = pixelvec::select(_mm_cmpge_ps(p, one), one, _mm_add_ps(_mm_mul_ps(kk, _mm_sub_ps(one, p)), p));
            _mm_storeu_ps(o, pixelvec::withAlphaOf(colour, alpha));
        }
    }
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
    const int width = std::max<int>(bounds->right, 0), height = std::max<int>(bounds->bottom, 0);
    const int32_t P = linePosition(axis == WipeAxis::x ? bounds->right : bounds->bottom, *geometry,
                                   geometry->progress);
    // Pixels with u < P come from `second`: along x the columns left of P, along y whole rows.
    const BandRange rows = axis == WipeAxis::y ? bandRange(height, bandIndex) : BandRange{0, height};
    const BandRange cols = axis == WipeAxis::x ? bandRange(width, bandIndex) : BandRange{0, width};
    for (int y = rows.begin; y < rows.end; ++y) {
        const int split = axis == WipeAxis::x ? std::min<int32_t>(std::max<int32_t>(P, cols.begin), cols.end)
                                              : (y < P ? cols.end : cols.begin);
        float* out = pixelRow(destination, destinationStride, y);
        copyPixels(pixelRow(second, secondStride, y) + 4 * cols.begin, out + 4 * cols.begin, split - cols.begin);
        copyPixels(pixelRow(first, firstStride, y) + 4 * split, out + 4 * split, cols.end - split);
    }
}

template <WipeAxis axis>
void glowLayerBand(const float* source, int32_t sourceStride, float* layer, int32_t layerStride,
                   const RECT* bounds, int32_t bandIndex, const mijnargumenten* geometry,
                   float progress, int32_t glowColor) {
    const ColorChannels c = colorChannels(glowColor);
    GlowWriter writer{source, sourceStride, layer, layerStride, c.r, c.g, c.b};
    walkBand<axis>(bounds, bandIndex, *geometry, progress, glowWave, writer);
}

template <WipeAxis axis>
void burnLineBand(const float* source, int32_t sourceStride, float* destination,
                  int32_t destinationStride, const RECT* bounds, int32_t bandIndex,
                  const mijnargumenten* geometry, float progress) {
    BurnWriter writer{source, sourceStride, destination, destinationStride};
    walkBand<axis>(bounds, bandIndex, *geometry, progress, burnWave, writer);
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

namespace {

// The blend's rows, a whole pixel a register: `colour` gives B, G, R from the layer and base
// pixels (its alpha lane is dropped), the alpha is the base's.
template <class Colour>
void blendRows(const float* layer, int32_t layerStride, const float* base, int32_t baseStride,
               float* destination, int32_t destinationStride, int width, BandRange rows, Colour colour) {
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* l = pixelRow(layer, layerStride, y);
        const float* b = pixelRow(base, baseStride, y);
        float* o = pixelRow(destination, destinationStride, y);
        for (int x = 0; x < width; ++x) {
            const __m128 lp = _mm_loadu_ps(l + 4 * x), bp = _mm_loadu_ps(b + 4 * x);
            _mm_storeu_ps(o + 4 * x, pixelvec::withAlphaOf(colour(lp, bp), bp));
        }
    }
}

}  // namespace

void blendOneThreadBand(const float* layer, int32_t layerStride, const float* base,
                        int32_t baseStride, float* destination, int32_t destinationStride,
                        const RECT* bounds, int32_t bandIndex, OneThreadBlend blend) {
    const int width = bounds->right;
    const BandRange rows = bandRange(bounds->bottom, bandIndex);
    const __m128 amount = _mm_set1_ps(blend.amount), one = _mm_set1_ps(1.0f), zero = _mm_setzero_ps();
    auto run = [&](auto colour) {
        blendRows(layer, layerStride, base, baseStride, destination, destinationStride, width, rows, colour);
    };
    // Each as blendOneThreadPixel has it; min and max take their second operand where the
    // comparison fails, as the conditional expressions there do.
    switch (blend.mode) {
    case 0:  // min(a + b, 1)
        return run([&](__m128 l, __m128 b) { return _mm_min_ps(one, _mm_add_ps(_mm_mul_ps(l, amount), b)); });
    case 1:  // max(b - a, 0)
        return run([&](__m128 l, __m128 b) { return _mm_max_ps(zero, _mm_sub_ps(b, _mm_mul_ps(l, amount))); });
    case 2:
        return run([&](__m128 l, __m128 b) { return _mm_max_ps(_mm_mul_ps(l, amount), b); });
    case 3:
        return run([&](__m128 l, __m128 b) { return _mm_min_ps(_mm_mul_ps(l, amount), b); });
    case 4:  // screen
        return run([&](__m128 l, __m128 b) {
            return _mm_sub_ps(one, _mm_mul_ps(_mm_sub_ps(one, _mm_mul_ps(l, amount)), _mm_sub_ps(one, b)));
        });
    case 5:
    case 6:
        return run([&](__m128 l, __m128 b) { return _mm_mul_ps(l, b); });
    default:
        forEachPixelPair(layer, layerStride, base, baseStride, destination, destinationStride, width,
                         bounds->bottom, bandIndex, [=](const float* l, const float* b, float* o) {
                             blendOneThreadPixel(blend.mode, blend.amount, l, b, o);
                         });
    }
}

}  // namespace copy_machine
