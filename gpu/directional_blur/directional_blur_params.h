// Directional Blur's parameter record: ten little-endian int32 words (40 bytes). Words 0..4
// are the values the dialog edits; words 5..8 are reserved (-1 in a new record); word 9 is
// the record's last word, not written by setup and not part of the defaults file.
#pragma once

#include <cstdint>

struct DirectionalBlurParams {
    int32_t blurAmount;     // strength of the smear, percent
    int32_t blurAngle;      // degrees, 0 = up, clockwise (0..360)
    int32_t blurDirection;  // -50..50: how the smear sits about each pixel
    int32_t reverseClipB;   // 1: the incoming clip smears like the outgoing one
    int32_t exposure;       // mid-transition flash, percent
    int32_t reserved[4];    // -1 in a new record
    int32_t last;           // not written by setup
};
static_assert(sizeof(DirectionalBlurParams) == 40, "DirectionalBlurParams is 40 bytes");
