// Separable running-sum box blur: a horizontal and a vertical pass (launchers with band
// workers) and the two-round driver boxBlur.
#pragma once

#include "host_interface.h"

#include <vector>

namespace cpufx {

// Workers. Each output sample is the mean of the `length` samples centred on it along the
// pass, samples beyond the frame replaced by the nearest edge sample; the running sums are
// kept in double precision. A length below 1 counts as 1 (a copy). The horizontal worker
// takes the rows of band `bandIndex`, the vertical one its columns.
void boxPassHorizontalBand(const float* src, int srcStride, float* dst, int dstStride,
                           int rowFloats, int width, int height, int bandIndex, int length);
void boxPassVerticalBand(const float* src, int srcStride, float* dst, int dstStride,
                         int rowFloats, int width, int height, int bandIndex, int length);

// The workers' instruction paths, for the tests and the benchmark. Every path computes the
// same bits: per channel the same double sums, added to and subtracted from in the same
// order, divided by the length in double and rounded to float. The workers above run the
// widest path the processor has, chosen when a band starts.
typedef void (*BoxPassWorker)(const float* src, int srcStride, float* dst, int dstStride,
                              int rowFloats, int width, int height, int bandIndex, int length);
struct BoxPassPathWorkers {
    const char* name;
    BoxPassWorker horizontal, vertical;
};
// The paths this processor can run, narrowest first: "sse2" always, then "avx" and "avx512"
// where the processor has them.
std::vector<BoxPassPathWorkers> boxPassPaths();
BoxPassPathWorkers boxPassPathInUse();

// Launchers; false when the pixels could not be had or a worker thread could not start.
// Source and destination must be distinct frames.
bool boxPassHorizontal(EffectRecord** record, PPixHand source, PPixHand destination,
                       const RECT* bounds, PrPixelFormat format, int length);
bool boxPassVertical(EffectRecord** record, PPixHand source, PPixHand destination,
                     const RECT* bounds, PrPixelFormat format, int length);

// The four pass lengths of boxBlur, in pass order.
// A pass length from a blur length n: (n >> shift) * 2 + 1, odd, about n / 2^(shift - 1).
inline int passLength(int n, int shift) { return (n >> shift) * 2 + 1; }

// The blur lengths along both axes before they become pass lengths, from the frame height and
// the two factors (both in units of the height); a non-zero halfScaleFlag doubles the
// horizontal one. Factors that are negative or not a number give length 0.
struct BlurAxisLengths {
    int horizontal, vertical;
};
BlurAxisLengths blurAxisLengths(int height, float verticalFactor, float horizontalFactor,
                                int halfScaleFlag);

struct BoxBlurLengths {
    int horizontal1, vertical1, horizontal2, vertical2;
};
// Lengths from the frame height and the two factors (both in units of the height); a non-zero
// halfScaleFlag doubles the horizontal one. Factors that are negative or not a number give
// length 1.
BoxBlurLengths boxBlurLengths(int height, float verticalFactor, float horizontalFactor,
                              int halfScaleFlag);

// Two rounds of both passes, about half length first. Source and destination may be the
// same frame; `temporary` must differ from both.
bool boxBlur(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
             PrPixelFormat format, float verticalFactor, float horizontalFactor,
             PPixHand temporary);

}  // namespace cpufx
