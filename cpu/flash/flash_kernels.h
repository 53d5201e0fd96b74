// Flash's own blend and what a progress t means for the flash.
#pragma once

#include "host_interface.h"

// A reduced blend family: modes 0-3 as the framework's; 4 a plain screen capped at 1 that
// keeps the base alpha; 5 and 6 the product with the base alpha; every other mode opaque red.
void flashBlendPixel(int mode, float amount, const float* layer, const float* base, float* out);
// The worker that blendFramesWith runs for Flash.
void flashBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                    float* out, int outStride, const RECT* bounds, int bandIndex, float code);

// The half a (remapped) t belongs to and the strength 2u of the flash there.
struct FlashStep {
    bool second;     // t above 0.5: the incoming clip
    float twoU;      // 2u, u the distance of t from the nearer end: thresholds and exposures
    float twoBlurU;  // 2u held at 0 or more, for the blur factors
};
FlashStep flashStep(float t);
