// The box blur's band workers as they were before they were vectorised: one pixel at a time,
// one row (or one strip of columns) at a time, in plain C++. Kept unchanged as the reference
// that the framework's fast workers must match bit for bit, and as the "before" of the box
// pass benchmark. Same arguments and results as boxPassHorizontalBand / boxPassVerticalBand.
#pragma once

void plainBoxPassHorizontalBand(const float* src, int srcStride, float* dst, int dstStride,
                                int rowFloats, int width, int height, int bandIndex, int length);
void plainBoxPassVerticalBand(const float* src, int srcStride, float* dst, int dstStride,
                              int rowFloats, int width, int height, int bandIndex, int length);
