/*
 * Reference versions of the band workers that Burn Alpha, Flash and Chaos use: a luma threshold
 * matte, a screen tint and three two-frame blends, each computed one pixel at a time. Each public
 * function first turns its arguments into fixed values, such as a fill level or a decoded mode and
 * amount. It then hands a per-pixel lambda to forEachPixel or forEachPixelPair, which walk the
 * rows of the band bandIndex. The tests compare the vectorised workers to these bit for bit, so
 * changing the order of any arithmetic here changes what they must produce.
 */
#include "plain_transition_kernels.h"

#include "blend.h"
#include "float_frame.h"
#include "pixel_ops.h"

using namespace cpufx;

namespace plain {

void burnMatteBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                   int height, int bandIndex, float threshold, int mode) {
    // Unlit pixels get thresholdFill's value in all three colours and alpha 0, while lit ones
    // become opaque white. A not-a-number luma fails the comparison, so it takes the unlit branch.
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
                     // This screens the tint over the pixel as 1 - (1 - tint)(1 - in), clamped: a
                     // tint of 0.4 over 0.5 gives 1 - 0.6·0.5 = 0.7. All three colours are
                     // computed before any store, so each still reads the input when dst is src.
                     const float r = clampUnit(1.0f - (1.0f - red) * (1.0f - in[channelR]));
                     const float g = clampUnit(1.0f - (1.0f - green) * (1.0f - in[channelG]));
                     const float b = clampUnit(1.0f - (1.0f - blue) * (1.0f - in[channelB]));
                     out[channelA] = in[channelA];
                     out[channelR] = r;
                     out[channelG] = g;
                     out[channelB] = b;
                 });
}

namespace {

void burnAlphaBlendPixel(int mode, float amount, const float* layer, const float* base,
                         float* out) {
    // Only mode 6 has its own formula here, and every other decoded mode goes to the shared
    // blendPixel.
    if (mode != 6) {
        blendPixel(mode, amount, layer, base, out);
        return;
    }
    // The colour moves from the layer toward layer·base by the amount: at 0.5, a layer of 0.8 over
    // a base of 0.5 gives 0.8·0.5·0.5 + 0.5·0.8 = 0.6. The alpha is the product of both alphas.
    const float a = amount;
    const float alpha = clampUnit(layer[channelA] * base[channelA]);
    for (int c = channelB; c <= channelR; ++c) {
        const float l = layer[c];
        out[c] = clampUnit(l * base[c] * a + (1.0f - a) * l);
    }
    out[channelA] = alpha;
}

void flashBlendPixel(int mode, float amount, const float* layer, const float* base, float* out) {
    // Modes blendAdd through blendDarken use the shared blend. Of the rest, only screen and modes
    // 5 and 6 have a formula below, and both of those ignore the amount.
    if (mode >= blendAdd && mode <= blendDarken) {
        blendPixel(mode, amount, layer, base, out);
        return;
    }
    const bool screen = mode == blendScreen, product = mode == 5 || mode == 6;
    // Any other mode paints the pixel opaque red.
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
            // This clamps only from above, so a value below 0 is kept.
            out[c] = v > 1.0f ? 1.0f : v;
        } else {
            out[c] = l * b;
        }
    }
    out[channelA] = alpha;
}

}  // namespace

void burnAlphaBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                        float* out, int outStride, const RECT* bounds, int bandIndex, float code) {
    const DecodedBlend d = decodeBlendCode(code);
    forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, bounds->right,
                     bounds->bottom, bandIndex, [=](const float* l, const float* b, float* o) {
                         burnAlphaBlendPixel(d.mode, d.amount, l, b, o);
                     });
}

void flashBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                    float* out, int outStride, const RECT* bounds, int bandIndex, float code) {
    // The tens of the code give the mode and the remainder gives the amount, with the division
    // done in double. A code of -5 gives floor(-0.5) = -1, so mode -1 with an amount of 5.
    const int mode = int(floorFloat(float(double(code) / 10.0)));
    const float amount = code - float(10 * mode);
    forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, bounds->right,
                     bounds->bottom, bandIndex, [=](const float* l, const float* b, float* o) {
                         flashBlendPixel(mode, amount, l, b, o);
                     });
}

void chaosBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                    float* out, int outStride, const RECT* bounds, int bandIndex, float code) {
    const DecodedBlend d = decodeBlendCode(code);
    const int width = bounds->right, height = bounds->bottom;
    // The overlay ignores the decoded amount and keeps the base's alpha. It reads all three
    // channels before storing, so out may be the base itself.
    if (d.mode == blendOverlay) {
        forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, width, height,
                         bandIndex, [](const float* l, const float* b, float* o) {
                             const float blue = blendChannel(blendOverlay, l[channelB], b[channelB], 0.0f);
                             const float green = blendChannel(blendOverlay, l[channelG], b[channelG], 0.0f);
                             const float red = blendChannel(blendOverlay, l[channelR], b[channelR], 0.0f);
                             o[channelA] = b[channelA];
                             o[channelB] = blue;
                             o[channelG] = green;
                             o[channelR] = red;
                         });
        return;
    }
    forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, width, height,
                     bandIndex, [=](const float* l, const float* b, float* o) {
                         // The base alpha is read before blendPixel because out may be the base
                         // buffer, and screen then puts that alpha back.
                         const float baseAlpha = b[channelA];
                         blendPixel(d.mode, d.amount, l, b, o);
                         if (d.mode == blendScreen) o[channelA] = baseAlpha;
                     });
}

}  // namespace plain
