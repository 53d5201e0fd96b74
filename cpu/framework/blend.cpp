/*
 * Blends a layer frame over a base frame pixel by pixel, by a numbered mode. The launcher packs
 * mode and amount into one float code, the band launcher runs four bands, and each band worker
 * decodes the code and picks its mode's vector worker once. The vector workers apply
 * blendChannel's formulas to whole pixels in SSE registers. Screen gets its own worker because its
 * alpha depends on the layer's luma, and unknown modes fill the band with opaque red.
 */
#include "blend.h"

#include "band_operations.h"
#include "float_frame.h"
#include "pixel_vectors.h"

#include <cmath>

namespace cpufx {

float floorFloat(float x) { return std::floor(x); }

// Example: linear light at amount 0.5 gives 100.5.
float blendCode(int mode, float amount) { return amount + float(mode * 10); }

DecodedBlend decodeBlendCode(float code) {
    // Floor, not truncation, picks the mode, and the amount is the remainder, so a pair comes back
    // unchanged only when the amount lies in 0 up to below 10: mode 4 at amount -0.5 gives 39.5,
    // which decodes as mode 3 at amount 9.5.
    const int mode = int(floorFloat(code / 10.0f));
    return {mode, code - float(10 * mode)};
}

namespace {

// Known modes are 0 through 8 (6 included), 10 and 1234; 9 and every other number are unknown.
inline bool knownMode(int mode) {
    return (mode >= blendAdd && mode <= blendSoftLight) || mode == blendLinearLight ||
           mode == blendVividLight;
}

}  // namespace

void blendPixel(int mode, float amount, const float* layer, const float* base, float* out) {
    if (!knownMode(mode)) {
        out[channelB] = 0.0f;
        out[channelG] = 0.0f;
        out[channelR] = 1.0f;
        out[channelA] = 1.0f;
        return;
    }
    float alpha = base[channelA];
    // Example: a base alpha of 0.5 and a layer luma of 0.4 give 0.4 * 0.5 + 0.5 = 0.7. A base
    // alpha of 1 or more, or NaN (which fails the comparison), gives 1.
    if (mode == blendScreen && alpha < 1.0f) alpha = lumaOf(layer) * (1.0f - alpha) + alpha;
    else if (mode == blendScreen) alpha = 1.0f;
    // Every input is read before out is written, so out may point at the layer or the base pixel.
    const float b = blendChannel(mode, layer[channelB], base[channelB], amount);
    const float g = blendChannel(mode, layer[channelG], base[channelG], amount);
    const float r = blendChannel(mode, layer[channelR], base[channelR], amount);
    out[channelB] = b;
    out[channelG] = g;
    out[channelR] = r;
    out[channelA] = alpha;
}

namespace {

// blendChannel of a known mode in registers, for the B, G and R lanes at once (the alpha lane
// is worked out too and then replaced).
template <int mode>
inline __m128 blendChannels(__m128 l, __m128 b, __m128 a) {
    using namespace pixelvec;
    [[maybe_unused]] const __m128 zero = _mm_setzero_ps(), half = _mm_set1_ps(0.5f),
                                   one = _mm_set1_ps(1.0f), two = _mm_set1_ps(2.0f);
    if constexpr (mode == blendAdd) {
        return capAtOne(_mm_add_ps(_mm_mul_ps(l, a), b));
    } else if constexpr (mode == blendSubtract) {
        return _mm_max_ps(zero, _mm_sub_ps(b, _mm_mul_ps(l, a)));  // v < 0 ? 0 : v
    } else if constexpr (mode == blendLighten) {
        return _mm_max_ps(_mm_mul_ps(l, a), b);  // l * a > b ? l * a : b
    } else if constexpr (mode == blendDarken) {
        return _mm_min_ps(_mm_mul_ps(l, a), b);  // b > l * a ? l * a : b
    } else if constexpr (mode == blendScreen) {
        return capAtOne(_mm_sub_ps(one, _mm_mul_ps(_mm_sub_ps(one, l), _mm_sub_ps(one, b))));
    } else if constexpr (mode == blendMultiply) {
        return _mm_mul_ps(l, b);
    } else {
        // The light modes: one formula above a base of 0.5, another at or below it (both are
        // worked out, the comparison picks), the result held to 0..1.
        __m128 above, below;
        if constexpr (mode == blendOverlay) {
            // Above the midpoint, overlay screens the layer with the base stretched from 0.5..1 to
            // 0..1; below it, overlay doubles the multiply. Soft light shifts the base instead of
            // stretching it.
            const __m128 stretched = _mm_mul_ps(two, _mm_sub_ps(b, half));
            above = _mm_sub_ps(one, _mm_mul_ps(_mm_sub_ps(one, l), _mm_sub_ps(one, stretched)));
            below = _mm_mul_ps(_mm_mul_ps(l, two), b);
        } else if constexpr (mode == blendSoftLight) {
            const __m128 shifted = _mm_sub_ps(b, half);
            above = _mm_sub_ps(one, _mm_mul_ps(_mm_sub_ps(one, l), _mm_sub_ps(one, shifted)));
            below = _mm_mul_ps(l, _mm_add_ps(half, b));
        } else if constexpr (mode == blendLinearLight) {
            above = _mm_add_ps(l, _mm_mul_ps(two, _mm_sub_ps(b, half)));
            below = _mm_sub_ps(_mm_add_ps(_mm_add_ps(l, b), b), one);
        } else {
            static_assert(mode == blendVividLight, "a known blend mode");
            // Both quotients are computed in every lane, even where select later discards one.
            const __m128 twoL = _mm_mul_ps(two, l);
            above = _mm_div_ps(_mm_sub_ps(_mm_add_ps(twoL, b), one), twoL);
            below = _mm_div_ps(b, _mm_mul_ps(two, _mm_sub_ps(one, l)));
        }
        // A base of exactly 0.5, or NaN, fails the greater-than test and takes the below formula,
        // as the scalar b > 0.5f does.
        return clampUnit(select(_mm_cmpgt_ps(b, half), above, below));
    }
}

typedef void (*BandOfMode)(const float* layer, int layerStride, const float* base,
                           int baseStride, float* out, int outStride, int width, int height,
                           int bandIndex, float amount);

// Every mode but screen keeps the base's alpha.
template <int mode>
void blendModeBand(const float* layer, int layerStride, const float* base, int baseStride,
                   float* out, int outStride, int width, int height, int bandIndex, float amount) {
    // Only add, subtract, lighten and darken read the amount; the other modes ignore it.
    const __m128 a = _mm_set1_ps(amount);
    forEachPixelVectorPair(layer, layerStride, base, baseStride, out, outStride, width, height,
                           bandIndex, [=](__m128 l, __m128 b) {
                               return pixelvec::withAlphaOf(blendChannels<mode>(l, b, a), b);
                           });
}

// Screen's alpha: 1 over an opaque base (or one not below 1), otherwise the layer's luma
// laid over the base's alpha.
void blendScreenBand(const float* layer, int layerStride, const float* base, int baseStride,
                     float* out, int outStride, int width, int height, int bandIndex,
                     float amount) {
    using namespace pixelvec;
    const __m128 a = _mm_set1_ps(amount), one = _mm_set1_ps(1.0f);
    withLuma([=](auto luma) {
        forEachPixelQuadPair(
            layer, layerStride, base, baseStride, out, outStride, width, height, bandIndex,
            [=](const Quad& layerPixels, const Quad& basePixels) {
                const QuadChannels l = byChannel(layerPixels), b = byChannel(basePixels);
                const __m128 laid = _mm_add_ps(_mm_mul_ps(luma(l), _mm_sub_ps(one, b.a)), b.a);
                // Same alpha formula as blendPixel, four pixels at once; the select keeps laid
                // only where the base alpha is below 1, so a NaN alpha gives 1 here too.
                return byPixel({blendChannels<blendScreen>(l.b, b.b, a),
                                blendChannels<blendScreen>(l.g, b.g, a),
                                blendChannels<blendScreen>(l.r, b.r, a),
                                select(_mm_cmplt_ps(b.a, one), laid, one)});
            },
            [=](const float* l, const float* b, float* o) {
                // Pixels outside the quad route go one at a time through blendPixel with the same
                // mode and amount.
                blendPixel(blendScreen, amount, l, b, o);
            });
    });
}

// A mode without a formula paints opaque red.
void blendUnknownBand(const float*, int, const float*, int, float* out, int outStride, int width,
                      int height, int bandIndex, float) {
    // Lanes in memory order B, G, R, A: the same red that blendPixel writes for an unknown mode.
    const __m128 red = _mm_setr_ps(0.0f, 0.0f, 1.0f, 1.0f);
    // The output is passed as the ignored input, so neither the layer nor the base is read.
    forEachPixelVector(out, outStride, out, outStride, width, height, bandIndex,
                       [=](__m128) { return red; });
}

// Each band resolves its mode to one worker, so the per-pixel loops carry no switch; 9 and every
// unlisted number fall to the red worker.
BandOfMode bandOfMode(int mode) {
    switch (mode) {
    case blendAdd: return blendModeBand<blendAdd>;
    case blendSubtract: return blendModeBand<blendSubtract>;
    case blendLighten: return blendModeBand<blendLighten>;
    case blendDarken: return blendModeBand<blendDarken>;
    case blendScreen: return blendScreenBand;
    case blendMultiply:
    case 6: return blendModeBand<blendMultiply>;
    case blendOverlay: return blendModeBand<blendOverlay>;
    case blendSoftLight: return blendModeBand<blendSoftLight>;
    case blendLinearLight: return blendModeBand<blendLinearLight>;
    case blendVividLight: return blendModeBand<blendVividLight>;
    default: return blendUnknownBand;
    }
}

}  // namespace

void blendFramesBand(const float* layer, int layerStride, const float* base, int baseStride,
                     float* out, int outStride, const RECT* bounds, int bandIndex, float code) {
    const DecodedBlend d = decodeBlendCode(code);
    bandOfMode(d.mode)(layer, layerStride, base, baseStride, out, outStride, bounds->right,
                       bounds->bottom, bandIndex, d.amount);
}

bool blendFrames(EffectRecord** record, PPixHand layer, PPixHand base, PPixHand output,
                 const RECT* bounds, PrPixelFormat format, int mode, float amount) {
    return blendFramesWith(record, layer, base, output, bounds, format, mode, amount,
                           blendFramesBand);
}

bool blendFramesWith(EffectRecord** record, PPixHand layer, PPixHand base, PPixHand output,
                     const RECT* bounds, PrPixelFormat, int mode, float amount,
                     BlendWorker worker) {
    // Mode and amount travel as one float code, which the worker's single float argument carries;
    // the format argument is not used.
    return launchLayerBaseOutput(record, layer, base, output, bounds, worker,
                                 blendCode(mode, amount));
}

}  // namespace cpufx
