// Copy Machine's parameter record: six little-endian int32 words.
#pragma once

#include <cstdint>

struct CopyMachineParams {
    int32_t head;           // 0..100; ramp ahead of the line, head x width / 200 pixels
    int32_t tail;           // 0..100; ramp behind the line, tail x width / 200 pixels
    int32_t colorBlend;     // 0..100; strength of the glow, colorBlend / 100
    int32_t lineThickness;  // 0..250; lineThickness x width / 760 pixels
    int32_t glowColor;      // 0x00RRGGBB
    int32_t alphaSubcolor;  // 0x00RRGGBB, given to transparent pixels of both clips (float)
};
static_assert(sizeof(CopyMachineParams) == 24, "CopyMachineParams is 24 bytes");

constexpr CopyMachineParams copyMachineDefaults = {14, 48, 70, 12, 0x00FF00, 0};
