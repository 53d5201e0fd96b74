#include "flash_kernels.h"

#include "blend.h"
#include "float_frame.h"
#include "pixel_vectors.h"

#include <emmintrin.h>

#include <algorithm>

using namespace cpufx;

void flashBlendPixel(int mode, float amount, const float* layer, const float* base, float* out) {
    if (mode >= blendAdd && mode <= blendDarken) {
        blendPixel(mode, amount, layer, base, out);
        return;
    }
    const bool screen = mode == blendScreen, product = mode == 5 || mode == 6;
    if (!screen && !product) {
        out[channelB] = 0.0f;
        out[channelG] = 0.0f;
        out[channelR] = 1.0f;
        out[channelA] = 1.0f;
        return;
    }
    const float alpha = base[channelA];
    for (int c = channelB; c <= channelR; ++c) {
        const float l = layer[c], b = base[c];
        if (screen) {
            const float v = 1.0f - (1.0f - l) * (1.0f - b);
            out[c] = v > 1.0f ? 1.0f : v;
        } else {
            out[c] = l * b;
        }
    }
    out[channelA] = alpha;
}

void flashBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                    float* out, int outStride, const RECT* bounds, int bandIndex, float code) {
    const int mode = int(floorFloat(float(double(code) / 10.0)));
    const float amount = code - float(10 * mode);
    if (mode != blendScreen) {
        forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, bounds->right,
                         bounds->bottom, bandIndex, [=](const float* l, const float* b, float* o) {
                             flashBlendPixel(mode, amount, l, b, o);
                         });
        return;
    }
    // The screen, the mode the render runs, one pixel a register: 1 - (1 - l)(1 - b) capped
    // as flashBlendPixel caps it in the colour lanes, the base's alpha in the alpha lane.
    const __m128 one = _mm_set1_ps(1.0f);
    forEachPixelVectorPair(layer, layerStride, base, baseStride, out, outStride, bounds->right,
                           bounds->bottom, bandIndex, [=](__m128 l, __m128 b) {
                               const __m128 rest = _mm_mul_ps(_mm_sub_ps(one, l), _mm_sub_ps(one, b));
                               return pixelvec::withAlphaOf(
                                   pixelvec::capAtOne(_mm_sub_ps(one, rest)), b);
                           });
}

FlashStep flashStep(float t) {
    FlashStep s;
    s.second = t > 0.5f;
    const float u = s.second ? 1.0f - t : t;
    s.twoU = 2.0f * u;
    // An empty outgoing clip carries u a little below 0 at the very end; a blur cannot be
    // shorter than nothing.
    s.twoBlurU = 2.0f * std::max(u, 0.0f);
    return s;
}
