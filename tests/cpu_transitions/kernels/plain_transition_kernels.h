// The own band workers of Burn Alpha, Flash and Chaos as they were written before they were
// vectorised: one pixel at a time, straight from their formulas. The tests hold the fast
// workers to these bit for bit, and transition_kernels_bench times them side by side. Same
// arguments as the workers of the same name.
#pragma once

#include "host_interface.h"

namespace plain {

void burnMatteBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                   int height, int bandIndex, float threshold, int mode);
void screenTintBand(const float* src, int srcStride, float* dst, int dstStride,
                    const RECT* bounds, int bandIndex, float red, float green, float blue);
void burnAlphaBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                        float* out, int outStride, const RECT* bounds, int bandIndex, float code);
void flashBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                    float* out, int outStride, const RECT* bounds, int bandIndex, float code);
void chaosBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                    float* out, int outStride, const RECT* bounds, int bandIndex, float code);

}  // namespace plain
