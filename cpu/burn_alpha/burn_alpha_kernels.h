// Burn Alpha's kernels and curves: the burn matte (a luma threshold that also decides alpha),
// the screen tint, the blend whose mode 6 mixes from the layer towards the product, the pass
// lengths of the one-round box blur, and what a progress t means for the burn.
#pragma once

#include "host_interface.h"

#include <cstdint>

// Luma above the threshold: opaque white; otherwise transparent, coloured black (or, in
// mode 1, the grey 1 - sin(threshold * pi / 2)).
void burnMatteBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                   int height, int bandIndex, float threshold, int mode);

// Each colour channel screened with the colour's: 1 - (1 - colour)(1 - c), held to 0..1;
// alpha kept.
void screenTintBand(const float* src, int srcStride, float* dst, int dstStride,
                    const RECT* bounds, int bandIndex, float red, float green, float blue);

// The blend modes of the framework, except mode 6: colour l * b * a + (1 - a) * l and alpha
// layer alpha * base alpha, each held to 0..1, whatever the amount a.
void burnAlphaBlendPixel(int mode, float amount, const float* layer, const float* base,
                         float* out);
// The worker that blendFramesWith runs for Burn Alpha.
void burnAlphaBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                        float* out, int outStride, const RECT* bounds, int bandIndex, float code);

// The pass lengths of the second round of the framework's two-round box blur.
struct OneRoundLengths {
    int horizontal, vertical;
};
OneRoundLengths boxBlurOneRoundLengths(int height, float verticalFactor, float horizontalFactor,
                                       int halfScaleFlag);

// What progress t means for the burn: the clip and colour of its half, the thresholds of the
// two mattes and the tint colour.
struct BurnAlphaStep {
    bool second;          // t above 0.5: the incoming clip and color2
    float u;              // distance of t from the nearer end
    float burn;           // f = 1 - cos(pi u): 0 at the ends, 1 in the middle
    float firstThreshold, secondThreshold;
    float red, green, blue;  // the tint: the half's colour times its weight
};
// `floatRoad`: the float road, which thresholds and weighs the first half by u itself and
// raises its second threshold from 0.25; the 8-bit road uses 2f for both thresholds.
BurnAlphaStep burnAlphaStep(float t, int32_t color1, int32_t color2, bool floatRoad);
