#include "blend.h"

#include "band_operations.h"
#include "float_frame.h"

#include <cmath>
#include <type_traits>

namespace cpufx {

float floorFloat(float x) { return std::floor(x); }

float blendCode(int mode, float amount) { return amount + float(mode * 10); }

DecodedBlend decodeBlendCode(float code) {
    const int mode = int(floorFloat(code / 10.0f));
    return {mode, code - float(10 * mode)};
}

namespace {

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
                 const RECT* bounds, PrPixelFormat format, int mode, float amount) {
    return blendFramesWith(record, layer, base, output, bounds, format, mode, amount,
                           blendFramesBand);
}

bool blendFramesWith(EffectRecord** record, PPixHand layer, PPixHand base, PPixHand output,
                     const RECT* bounds, PrPixelFormat, int mode, float amount,
                     BlendWorker worker) {
    return launchLayerBaseOutput(record, layer, base, output, bounds, worker,
                                 blendCode(mode, amount));
}

}  // namespace cpufx
