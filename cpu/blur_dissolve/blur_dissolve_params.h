// Blur Dissolve's parameter record: six little-endian int32 words.
#pragma once

#include <cstdint>

struct BlurDissolveParams {
    int32_t horizontalBlur;  // 0..100; horizontal blur factor horizontalBlur / 200
    int32_t verticalBlur;    // 0..100; vertical blur factor verticalBlur / 200
    int32_t link;            // 1: the dialog keeps the two blur sliders equal; not rendered
    int32_t blurLength;      // 20..100; length of the blur window, in hundredths of the transition
    int32_t dissolveLength;  // 20..100; length of the dissolve window
    int32_t alphaSubcolor;   // colour of fully transparent pixels, 0x00RRGGBB
};
static_assert(sizeof(BlurDissolveParams) == 24, "BlurDissolveParams is 24 bytes");
