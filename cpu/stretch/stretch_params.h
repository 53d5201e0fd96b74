// Stretch's parameter record: five little-endian int32 words.
#pragma once

#include <cstdint>

struct StretchParams {
    int32_t blurAmount;      // 0..100; blur factor blurAmount / 200
    int32_t dissolveLength;  // 20..100; the dissolve runs over dissolveLength / 100 of the transition
    int32_t zoom;            // 0..250; the stretch peaks at 1 + zoom / 100
    int32_t centerOfZoom;    // -50..50; -50 keeps the first row or column, 50 the last
    int32_t alphaSubcolor;   // 0x00RRGGBB given to fully transparent pixels
};
static_assert(sizeof(StretchParams) == 20, "StretchParams is 20 bytes");
