#include "burn_alpha_kernels.h"

#include "blend.h"
#include "box_blur.h"
#include "ease_curve.h"
#include "float_frame.h"
#include "pixel_ops.h"

#include <cmath>

using namespace cpufx;

void burnMatteBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                   int height, int bandIndex, float threshold, int mode) {
    const float below = thresholdFill(threshold, mode);
    forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     const bool lit = lumaOf(in) > threshold;
                     const float v = lit ? 1.0f : below;
                     out[channelB] = v;
                     out[channelG] = v;
                     out[channelR] = v;
                     out[channelA] = lit ? 1.0f : 0.0f;
                 });
}

void screenTintBand(const float* src, int srcStride, float* dst, int dstStride,
                    const RECT* bounds, int bandIndex, float red, float green, float blue) {
    forEachPixel(src, srcStride, dst, dstStride, bounds->right, bounds->bottom, bandIndex,
                 [=](const float* in, float* out) {
                     const float r = clampUnit(1.0f - (1.0f - red) * (1.0f - in[channelR]));
                     const float g = clampUnit(1.0f - (1.0f - green) * (1.0f - in[channelG]));
                     const float b = clampUnit(1.0f - (1.0f - blue) * (1.0f - in[channelB]));
                     out[channelA] = in[channelA];
                     out[channelR] = r;
                     out[channelG] = g;
                     out[channelB] = b;
                 });
}

void burnAlphaBlendPixel(int mode, float amount, const float* layer, const float* base,
                         float* out) {
    if (mode != 6) {
        blendPixel(mode, amount, layer, base, out);
        return;
    }
    const float a = amount;
    const float alpha = clampUnit(layer[channelA] * base[channelA]);
    for (int c = channelB; c <= channelR; ++c) {
        const float l = layer[c];
        out[c] = clampUnit(l * base[c] * a + (1.0f - a) * l);
    }
    out[channelA] = alpha;
}

void burnAlphaBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                        float* out, int outStride, const RECT* bounds, int bandIndex, float code) {
    const DecodedBlend d = decodeBlendCode(code);
    forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, bounds->right,
                     bounds->bottom, bandIndex, [=](const float* l, const float* b, float* o) {
                         burnAlphaBlendPixel(d.mode, d.amount, l, b, o);
                     });
}

OneRoundLengths boxBlurOneRoundLengths(int height, float verticalFactor, float horizontalFactor,
                                       int halfScaleFlag) {
    // The lengths of the two-round blur's second, longer round.
    const BoxBlurLengths n = boxBlurLengths(height, verticalFactor, horizontalFactor, halfScaleFlag);
    return {n.horizontal2, n.vertical2};
}

BurnAlphaStep burnAlphaStep(float t, int32_t color1, int32_t color2, bool floatRoad) {
    BurnAlphaStep s;
    s.second = t > 0.5f;
    s.u = s.second ? 1.0f - t : t;
    s.burn = float(std::sin(M_PI * double(s.u) - M_PI / 2.0) + 1.0);
    const float twoBurn = 2.0f * s.burn;
    const bool byU = floatRoad && !s.second;
    s.firstThreshold = byU ? 2.0f * s.u : twoBurn;
    s.secondThreshold = floatRoad ? 0.25f + 0.75f * twoBurn : twoBurn;
    // (1 - cos(2 pi x)) / 2: 0 at x = 0 and x = 1, 1 at 0.5.
    const double k = easedProgress(easeInAndOut, 2.0f * (byU ? s.u : s.burn));
    const int32_t colour = s.second ? color2 : color1;
    s.red = float(((colour >> 16) & 0xFF) / 255.0 * k);
    s.green = float(((colour >> 8) & 0xFF) / 255.0 * k);
    s.blue = float((colour & 0xFF) / 255.0 * k);
    return s;
}
