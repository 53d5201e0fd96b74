// Roll's parameter record: five little-endian int32 words.
#pragma once

#include <cstdint>

struct RollParams {
    int32_t motionBlur;     // exactly 1 turns the motion blur on
    int32_t blur;           // 0..100; blur factor blur / 200
    int32_t rolls;          // 1..5; the strip travels 2 x rolls + 1 frame lengths
    int32_t ease;           // EaseCurve of the travel
    int32_t alphaSubcolor;  // colour of fully transparent pixels, 0x00RRGGBB
};
static_assert(sizeof(RollParams) == 20, "RollParams is 20 bytes");
