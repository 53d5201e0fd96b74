// Push's parameter record: four little-endian int32 words.
#pragma once

#include <cstdint>

struct PushParams {
    int32_t motionBlur;     // exactly 1 turns the motion blur on
    int32_t blur;           // 0..100; blur factor blur / 200
    int32_t ease;           // EaseCurve of the travel
    int32_t alphaSubcolor;  // colour of fully transparent pixels, 0x00RRGGBB
};
static_assert(sizeof(PushParams) == 16, "PushParams is 16 bytes");
