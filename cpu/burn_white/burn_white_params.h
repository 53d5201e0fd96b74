// Burn White's parameter record: seven little-endian int32 words.
#pragma once

#include <cstdint>

struct BurnWhiteParams {
    int32_t reserved0;            // default 4, not read
    int32_t spread;               // 0..100; spread factor spread / 200
    int32_t softener;             // 0..100; softener factor softener / 200
    int32_t forceBlacksToWhites;  // flag of the first exposure gain
    int32_t reserved4;            // not used
    int32_t color1;               // glow colour of the first half, 0x00RRGGBB
    int32_t color2;               // glow colour of the second half, 0x00RRGGBB
};
static_assert(sizeof(BurnWhiteParams) == 28, "BurnWhiteParams is 28 bytes");
