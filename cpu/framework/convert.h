// Carrying 8-bit BGRA host frames into float work frames and back. Both directions run on
// the calling thread.
#pragma once

#include "host_interface.h"

#include <cstdint>

namespace cpufx {

// Kernels over whole frames; strides in 32-bit units (8-bit pixels or floats).
// 8-bit to float by a 256-entry table; every converted pixel is opaque (the source alpha is
// not read).
void convert8To32fRows(const uint32_t* src, int srcStride, float* dst, int dstStride, int width,
                       int height);
// Float to 8-bit: each channel times 255, truncated toward zero, low 8 bits kept (masked, not
// clamped).
void convert32fTo8Rows(const float* src, int srcStride, uint32_t* dst, int dstStride, int width,
                       int height);

// Launchers: false when the PPix suite cannot be had (then nothing is written).
bool convert8To32f(EffectRecord** record, PPixHand source, PPixHand destination,
                   const RECT* bounds);
bool convert32fTo8(EffectRecord** record, PPixHand source, PPixHand destination,
                   const RECT* bounds);

}  // namespace cpufx
