// Flash's parameter record: five little-endian int32 words.
#pragma once

#include <cstdint>

struct FlashParams {
    int32_t blur;                 // 0..100; final blur factor blur / 200
    int32_t glow;                 // 0..100; glow blur factor glow / 200
    int32_t softener;             // 0..100; softening blur factor softener / 200
    int32_t forceBlacksToWhites;  // 0 or 1: threshold mode and exposure flag
    int32_t alphaSubcolor;        // colour given to fully transparent source pixels, 0x00RRGGBB
};
static_assert(sizeof(FlashParams) == 20, "FlashParams is 20 bytes");
