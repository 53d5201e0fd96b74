// Small formulas the uniform values of several GPU transitions are made of.
#pragma once

#include <cstdint>

namespace gpufx {

const double pi = 3.14159265358979323846;

// Width over height of the frame as it shows, in single precision: square pixels of the
// picture per unit of its height.
inline float screenRatio(int32_t width, int32_t height, float pixelAspect) {
    return float(width) * pixelAspect / float(height);
}

// A record word over 100, in single precision (formed from the 64-bit value of a word sum).
inline float percentOf(int64_t word) { return float(word) / 100.0f; }

// A 64-bit value held to the int32 range, for sums of record words that may not overflow.
inline int32_t saturated(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int32_t(v);
}

}  // namespace gpufx
