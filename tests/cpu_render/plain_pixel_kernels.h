// The per-pixel kernels of the CPU framework as they were written before they were rewritten
// for speed: one pixel at a time, as plain as the formulas. They stay here unchanged as the
// reference the fast kernels are compared with bit for bit, and as the "before" of the
// benchmark. Same arguments as the framework's workers of the same names.
#pragma once

#include "host_interface.h"
#include "pixel_ops.h"
#include "window_resample.h"

#include <cstdint>

namespace plain {

void lumaThresholdBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                       int height, int bandIndex, float threshold, int mode);
void exposureGainBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                      int height, int bandIndex, float amount, int forceWhite);
void isFullyTransparentBand(const float* pixels, int stride, int width, int height,
                            int bandIndex, bool* result);
void lumaTintBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                  int height, int bandIndex, cpufx::myColor color);
void multiplyTintBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                      int height, int bandIndex, cpufx::myColor color);

void alphaSubcolorBand(const float* source, int sourceStride, float* destination,
                       int destinationStride, int rowFloats, int width, int height,
                       int bandIndex, int32_t color);

void crossDissolveBand(const float* first, int firstStride, const float* second,
                       int secondStride, float* output, int outputStride, const RECT* bounds,
                       int bandIndex, float weight);
void linearCrossfadeBand(const float* first, int firstStride, const float* second,
                         int secondStride, float* output, int outputStride, const RECT* bounds,
                         int bandIndex, float weight);

void blendPixel(int mode, float amount, const float* layer, const float* base, float* out);
void blendFramesBand(const float* layer, int layerStride, const float* base, int baseStride,
                     float* out, int outStride, const RECT* bounds, int bandIndex, float code);

void convert8To32fRows(const uint32_t* src, int srcStride, float* dst, int dstStride, int width,
                       int height);
void convert32fTo8Rows(const float* src, int srcStride, uint32_t* dst, int dstStride, int width,
                       int height);

void windowResampleBand(const float* source, int sourceStride, float* destination,
                        int destinationStride, int width, int height, cpufx::Axis axis, int bandIndex,
                        cpufx::ChannelStarts starts, float step);

}  // namespace plain
