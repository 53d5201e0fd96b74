// Blending two float frames by a numbered blend mode: the launcher blendFrames, the code that
// carries mode and amount in one float, and the reference worker.
#pragma once

#include "float_frame.h"
#include "host_interface.h"

namespace cpufx {

enum BlendMode : int {
    blendAdd = 0,
    blendSubtract = 1,
    blendLighten = 2,
    blendDarken = 3,
    blendScreen = 4,
    blendMultiply = 5,
    // 6 blends as 5 in the reference worker.
    blendOverlay = 7,
    blendSoftLight = 8,
    // 9 and every number not named here paint opaque red.
    blendLinearLight = 10,
    blendVividLight = 1234,
};

// Mode and amount in one float: amount + mode * 10 (41.0 is screen at amount 1).
float blendCode(int mode, float amount);
struct DecodedBlend {
    int mode;
    float amount;
};
DecodedBlend decodeBlendCode(float code);

// The colour formulas of the modes, for the blend workers of transitions that differ from
// the reference worker only in some modes or in alpha.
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

// One output pixel from a layer pixel and a base pixel (four floats B, G, R, A each).
void blendPixel(int mode, float amount, const float* layer, const float* base, float* out);

// Worker: every pixel of the rows of band `bandIndex` within `bounds` (width = right,
// height = bottom).
void blendFramesBand(const float* layer, int layerStride, const float* base, int baseStride,
                     float* out, int outStride, const RECT* bounds, int bandIndex, float code);

// Launcher: layer over base into output (distinct from both inputs); false when the pixels
// could not be had or a worker thread could not start.
bool blendFrames(EffectRecord** record, PPixHand layer, PPixHand base, PPixHand output,
                 const RECT* bounds, PrPixelFormat format, int mode, float amount);

// The same launcher with a transition's own blend worker (same arguments as blendFramesBand).
typedef void (*BlendWorker)(const float* layer, int layerStride, const float* base,
                            int baseStride, float* out, int outStride, const RECT* bounds,
                            int bandIndex, float code);
bool blendFramesWith(EffectRecord** record, PPixHand layer, PPixHand base, PPixHand output,
                     const RECT* bounds, PrPixelFormat format, int mode, float amount,
                     BlendWorker worker);

}  // namespace cpufx
