// Chaos's parameter record: five little-endian int32 words.
#pragma once

#include <cstdint>

struct ChaosParams {
    int32_t chaos;               // 0..100; zoom strength chaos / 60
    int32_t centerOfTransition;  // -50..50; the progress (c + 50) / 100 is shown as the middle
    int32_t hVsV;                // 0..100; above hVsV / 100 a frame zooms along x
    int32_t pattern;             // 1..20; offset into the table for amounts and mix
    int32_t rgbSplit;            // 0..100; how far the colour channels drift apart
};
static_assert(sizeof(ChaosParams) == 20, "ChaosParams is 20 bytes");
