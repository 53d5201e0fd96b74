/*
 * Derives each frame's choices from the fixed table and supplies Chaos's band workers. chaosFrame
 * picks the index, the axis, the zoom amounts and the overlay; chaosWindow turns an amount into
 * each colour channel's window start for windowResampleBand; chaosBlendBand sends overlay to an
 * AVX loop or the framework's worker, and other modes through blendPixel.
 */
#include "chaos_kernels.h"

#include "blend.h"
#include "float_frame.h"
#include "processor_features.h"
#include "window_resample.h"

#include <immintrin.h>

#include <algorithm>

using namespace cpufx;

// With c = 0.25, t = 0.1 maps to 0.2 and t = 0.25 to 0.5; above c the last line runs from 0.5 at c
// to 1 at t = 1.
float remapProgress(float t, float c) {
    if (c > t) return t * (0.5f / c);
    // With c = 1 this is reached only when t is at least 1, and it keeps the next line from
    // dividing by zero.
    if (c == 1.0f) return t * 0.5f;
    return 1.0f - (1.0f - t) * (0.5f / (1.0f - c));
}

ChaosFrame chaosFrame(const ChaosParams& p, float t) {
    const float* T = chaosTable;
    const float k = float(std::clamp(p.chaos, 0, 100)) / 60.0f;
    const float c = (float(p.centerOfTransition) + 50.0f) / 100.0f;
    const float h = float(p.hVsV) / 100.0f;
    const int pattern = std::clamp(p.pattern, 1, 20);

    ChaosFrame f;
    // The largest index read is i + pattern + 9: t = 1 and pattern 20 give 329, the last of the
    // 330 entries.
    f.tableIndex = int(300.0f * t);
    const int i = f.tableIndex;
    const float tr = remapProgress(t, c);
    const float scaled = 1000.0f * T[i];
    // Compares the fractional part of 1000 T[i] with h, so a larger hVsV lets fewer frames zoom
    // along x.
    f.alongX = scaled - floorFloat(scaled) > h;
    const float q = T[i + pattern];
    // The incoming zoom falls and the outgoing zoom rises with tr; with k = 1, tr = 0.5 and q =
    // 0.5 both are 0.5.
    f.incomingAmount = k * ((1.0f - tr) / 2.0f + q / 2.0f);
    f.outgoingAmount = k * (tr / 2.0f + q / 2.0f);
    f.rgbSplit = std::clamp(p.rgbSplit, 0, 100);

    const float v = T[i + pattern + 7];
    f.overlayAmount = 0.5f + 0.5f * q;
    f.overlayIncoming = !(v < 0.5f);
    // When the outgoing clip is overlaid, v is below 0.5 and the weight is 2.14 v - 0.07 held to
    // 0..1, e.g. v = 0.3 gives 0.572.
    f.mixWeight = f.overlayIncoming ? 1.0f - T[i + pattern + 9] * T[i + pattern + 8]
                                    : clampUnit(0.14f * v - 0.07f + v + v);
    return f;
}

ChaosWindow chaosWindow(int length, float amount, int tableIndex, int rgbSplit) {
    const float* T = chaosTable + tableIndex;
    const float s = float(rgbSplit) / 100.0f;
    const float m = (T[1] + T[2] + T[3]) / 3.0f;
    // With rgbSplit 0 every channel gets offset floor(100 m) - 50; with 100, common is 0 and each
    // channel's offset is floor(100 T[j]) - 50, between -50 and 49.
    const float common = floorFloat((100.0f * m) * (1.0f - s));
    const ResampleWindow w = resampleWindow(length, amount * T[6] + 1.0f);
    auto start = [&](int j) {
        const int offset = int(floorFloat((100.0f * s) * T[j]) + common) - 50;
        return windowStart(length, w.visible, offset);
    };
    return {start(1), start(2), start(3), w.step};
}

namespace {

void chaosResampleBand(const float* source, int sourceStride, float* destination,
                       int destinationStride, int width, int height, Axis axis, int bandIndex,
                       float amount, int tableIndex, int rgbSplit) {
    // Y zooms along the height, X along the width; the channel starts go in pixel order blue,
    // green, red, alpha.
    const ChaosWindow w =
        chaosWindow(axis == Axis::y ? height : width, amount, tableIndex, rgbSplit);
    windowResampleBand(source, sourceStride, destination, destinationStride, width, height, axis,
                       bandIndex, ChannelStarts{w.blue, w.green, w.red, 0, true}, w.step);
}

}  // namespace

void chaosResampleYBand(const float* source, int sourceStride, float* destination,
                        int destinationStride, const RECT* bounds, int bandIndex, float amount,
                        int tableIndex, int rgbSplit) {
    chaosResampleBand(source, sourceStride, destination, destinationStride, bounds->right,
                      bounds->bottom, Axis::y, bandIndex, amount, tableIndex, rgbSplit);
}

void chaosResampleXBand(const float* source, int sourceStride, float* destination,
                        int destinationStride, const RECT* bounds, int bandIndex, float amount,
                        int tableIndex, int rgbSplit) {
    chaosResampleBand(source, sourceStride, destination, destinationStride, bounds->right,
                      bounds->bottom, Axis::x, bandIndex, amount, tableIndex, rgbSplit);
}

namespace {

// The framework's overlay (both of its formulas worked out, the comparison picks, so that
// not-a-number falls as in blendChannel; the base's alpha kept) two pixels a register with
// AVX, from pixel 0 while two are left. Returns the first pixel not done.
__attribute__((target("avx"))) int overlayPairs(const float* l, const float* b, float* o,
                                                int width) {
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 two = _mm256_set1_ps(2.0f), half = _mm256_set1_ps(0.5f);
    int x = 0;
    // Eight floats are two pixels, so an odd width leaves its last pixel to the caller's one-pixel
    // loop.
    for (; x + 2 <= width; x += 2) {
        const __m256 lv = _mm256_loadu_ps(l + 4 * x), bv = _mm256_loadu_ps(b + 4 * x);
        const __m256 stretched = _mm256_mul_ps(two, _mm256_sub_ps(bv, half));
        // Base above one half: 1 - (1 - l)(1 - 2(b - 0.5)), so l = 0.5, b = 0.75 gives 0.75;
        // otherwise 2 l b, so l = 0.5, b = 0.25 gives 0.25.
        const __m256 flipped = _mm256_mul_ps(_mm256_sub_ps(one, lv), _mm256_sub_ps(one, stretched));
        const __m256 light = _mm256_sub_ps(one, flipped);
        const __m256 dark = _mm256_mul_ps(_mm256_mul_ps(lv, two), bv);
        const __m256 upper = _mm256_cmp_ps(bv, half, _CMP_GT_OQ);
        __m256 v = _mm256_or_ps(_mm256_and_ps(upper, light), _mm256_andnot_ps(upper, dark));
        v = _mm256_min_ps(_mm256_max_ps(v, zero), one);
        // Mask 0x88 takes lanes 3 and 7, each pixel's alpha, from the base.
        _mm256_storeu_ps(o + 4 * x, _mm256_blend_ps(v, bv, 0x88));
    }
    return x;
}

}  // namespace

void chaosBlendBandOn(bool avx, const float* layer, int layerStride, const float* base,
                      int baseStride, float* out, int outStride, const RECT* bounds,
                      int bandIndex, float code) {
    const DecodedBlend d = decodeBlendCode(code);
    const int width = bounds->right, height = bounds->bottom;
    // Chaos overlays every frame: the framework's worker for that mode, or on AVX two pixels a
    // register with the last pixel of an odd row through the framework's one-pixel form.
    if (d.mode == blendOverlay && !avx) {
        blendFramesBand(layer, layerStride, base, baseStride, out, outStride, bounds, bandIndex,
                        code);
        return;
    }
    if (d.mode == blendOverlay) {
        const BandRange rows = bandRange(height, bandIndex);
        for (int y = rows.begin; y < rows.end; ++y) {
            const float* l = pixelRow(layer, layerStride, y);
            const float* b = pixelRow(base, baseStride, y);
            float* o = pixelRow(out, outStride, y);
            for (int x = overlayPairs(l, b, o, width); x < width; ++x)
                blendPixel(blendOverlay, d.amount, l + 4 * x, b + 4 * x, o + 4 * x);
        }
        return;
    }
    // Every other mode goes pixel by pixel; the base alpha is saved before blendPixel because the
    // output may be the base itself.
    forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, width, height,
                     bandIndex, [=](const float* l, const float* b, float* o) {
                         const float baseAlpha = b[channelA];
                         blendPixel(d.mode, d.amount, l, b, o);
                         if (d.mode == blendScreen) o[channelA] = baseAlpha;
                     });
}

void chaosBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                    float* out, int outStride, const RECT* bounds, int bandIndex, float code) {
    // The AVX path where the processor and the system have it, asked once a band.
    chaosBlendBandOn(processorFeatures().avx, layer, layerStride, base, baseStride, out,
                     outStride, bounds, bandIndex, code);
}
