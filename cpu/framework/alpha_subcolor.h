// Gives every fully transparent pixel of a float frame a chosen colour and keeps it fully
// transparent, so that transparent areas feed that colour, not whatever colour values they
// held, into the blurs and dissolves that follow. Every other pixel is copied unchanged.
#pragma once

#include "host_interface.h"

#include <cstdint>

namespace cpufx {

// Worker: the rows of band `bandIndex`; strides and rowFloats (= width * 4) count floats. A
// pixel counts as transparent when its alpha compares equal to 0 (-0 does, not-a-number does
// not). The colour word is 0x00RRGGBB; its top byte is ignored. Row padding is not touched.
void alphaSubcolorBand(const float* source, int sourceStride, float* destination,
                       int destinationStride, int rowFloats, int width, int height,
                       int bandIndex, int32_t color);

// Launcher over four bands; false when the pixels could not be had or a worker thread could
// not start. Source and destination may be the same frame.
bool alphaSubcolor(EffectRecord** record, PPixHand source, PPixHand destination,
                   const RECT* bounds, PrPixelFormat format, int32_t color);

// The same with the record and both frame handles passed by reference, for a thread started
// with copies of the references; the references are read once, at the start.
bool alphaSubcolorByRef(EffectRecord*** record, PPixHand* source, PPixHand* destination,
                        const RECT* bounds, PrPixelFormat format, int32_t color);

}  // namespace cpufx
