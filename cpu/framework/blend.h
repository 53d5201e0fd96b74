// Blending two float frames by a numbered blend mode: the launcher blendFrames, the code that
// carries mode and amount in one float, and the reference worker.
#pragma once

#include "host_interface.h"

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
