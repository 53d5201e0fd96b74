// Blur to Color's parameter record: six little-endian int32 words.
#pragma once

#include <cstdint>

struct BlurToColorParams {
    int32_t blur;           // 0..100; blur strength blur / 200
    int32_t blurLength;     // 20..100; length of the blur window, blurLength / 100
    int32_t dipColor;       // the colour faded to, 0x00RRGGBB
    int32_t dipLength;      // 20..100; length of the colour window, dipLength / 100
    int32_t alphaSubcolor;  // colour given to fully transparent source pixels, 0x00RRGGBB
    int32_t reserved5;      // carried through the dialog, not read
};
static_assert(sizeof(BlurToColorParams) == 24, "BlurToColorParams is 24 bytes");
