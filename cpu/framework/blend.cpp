#include "blend.h"

#include "band_operations.h"
#include "float_frame.h"

#include <cmath>
#include <type_traits>

float floorFloat(float x) { return std::floor(x); }

float blendCode(int mode, float amount) { return amount + float(mode * 10); }

DecodedBlend decodeBlendCode(float code) {
    const int mode = int(floorFloat(code / 10.0f));
    return {mode, code - float(10 * mode)};
}

namespace {

inline float capAtOne(float v) { return v > 1.0f ? 1.0f : v; }

// One colour channel of mode `mode`; l the layer's, b the base's, a the amount.
inline float blendChannel(int mode, float l, float b, float a) {
    switch (mode) {
    case blendAdd: return capAtOne(l * a + b);
    case blendSubtract: {
        const float v = b - l * a;
        return v < 0.0f ? 0.0f : v;
    }
    case blendLighten: return l * a > b ? l * a : b;
    case blendDarken: return b > l * a ? l * a : b;
    case blendScreen: return capAtOne(1.0f - (1.0f - l) * (1.0f - b));
    case blendMultiply:
    case 6: return l * b;
    case blendOverlay:
        return clampUnit(b > 0.5f ? 1.0f - (1.0f - l) * (1.0f - 2.0f * (b - 0.5f)) : l * 2.0f * b);
    case blendSoftLight:
        return clampUnit(b > 0.5f ? 1.0f - (1.0f - l) * (1.0f - (b - 0.5f)) : l * (0.5f + b));
    case blendLinearLight:
        return clampUnit(b > 0.5f ? l + 2.0f * (b - 0.5f) : l + b + b - 1.0f);
    case blendVividLight:
        return clampUnit(b > 0.5f ? (2.0f * l + b - 1.0f) / (2.0f * l) : b / (2.0f * (1.0f - l)));
    default: return 0.0f;
    }
}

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
    if (mode == blendScreen && alpha < 1.0f) alpha = lumaOf(layer) * (1.0f - alpha) + alpha;
    else if (mode == blendScreen) alpha = 1.0f;
    const float b = blendChannel(mode, layer[channelB], base[channelB], amount);
    const float g = blendChannel(mode, layer[channelG], base[channelG], amount);
    const float r = blendChannel(mode, layer[channelR], base[channelR], amount);
    out[channelB] = b;
    out[channelG] = g;
    out[channelR] = r;
    out[channelA] = alpha;
}

void blendFramesBand(const float* layer, int layerStride, const float* base, int baseStride,
                     float* out, int outStride, const RECT* bounds, int bandIndex, float code) {
    const DecodedBlend d = decodeBlendCode(code);
    const int mode = d.mode;
    const float amount = d.amount;
    // One loop per common mode, so that the mode's arithmetic is inlined into its loop.
    auto run = [&](auto modeConstant) {
        forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, bounds->right,
                         bounds->bottom, bandIndex,
                         [=](const float* l, const float* b, float* o) {
                             blendPixel(decltype(modeConstant)::value, amount, l, b, o);
                         });
    };
    switch (mode) {
    case blendScreen: run(std::integral_constant<int, blendScreen>()); return;
    case blendAdd: run(std::integral_constant<int, blendAdd>()); return;
    default:
        forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, bounds->right,
                         bounds->bottom, bandIndex,
                         [=](const float* l, const float* b, float* o) {
                             blendPixel(mode, amount, l, b, o);
                         });
    }
}

bool blendFrames(EffectRecord** record, PPixHand layer, PPixHand base, PPixHand output,
                 const RECT* bounds, PrPixelFormat, int mode, float amount) {
    return launchLayerBaseOutput(record, layer, base, output, bounds, blendFramesBand,
                                 blendCode(mode, amount));
}
