// VHS Damage's parameter record: fourteen little-endian int32 words (56 bytes). Words 0..8 are
// the percentages the dialog edits; words 9..12 are reserved (-1 in a new record); word 13 is
// the record's last word, not written by setup and not part of the defaults file.
#pragma once

#include <cstdint>

struct VhsDamageParams {
    int32_t noisePattern;     // which pattern the noise takes, percent
    int32_t noiseResolution;  // size of the noise textures, percent (480 x 270 .. 960 x 530)
    int32_t noiseAmount;      // how much static, percent
    int32_t noiseRampHeight;  // height of the rolling static band, percent
    int32_t noiseRampLength;  // share of the transition the damage spans, percent; loaded
                              // from the defaults file unchecked
    int32_t pixelDistortion;  // how far the picture jumps and tears, percent
    int32_t redChannelNoise;  // noise in the red channel, percent
    int32_t desaturation;     // colour lost at the height of the damage, percent
    int32_t verticalOffset;   // how far the incoming clip rolls in, percent
    int32_t reserved[4];      // -1 in a new record
    int32_t last;             // not written by setup
};
static_assert(sizeof(VhsDamageParams) == 56, "VhsDamageParams is 56 bytes");
