// Radial Blur's parameter record: eleven little-endian int32 words (44 bytes). Words 0..5 are
// the values the dialog edits; words 6..9 are reserved (-1 in a new record); word 10 is the
// record's last word, not written by setup and not part of the defaults file.
#pragma once

#include <cstdint>

struct RadialBlurParams {
    int32_t blurAmount;     // strength of the spin, percent
    int32_t centerX;        // rotation centre, -50 (left edge) .. 50 (right edge)
    int32_t centerY;        // rotation centre, -50 .. 50
    int32_t blurDirection;  // -50..50: where each spin starts
    int32_t reverseClipB;   // 1: the incoming clip spins the other way
    int32_t exposure;       // mid-transition flash, percent
    int32_t reserved[4];    // -1 in a new record
    int32_t last;           // not written by setup
};
static_assert(sizeof(RadialBlurParams) == 44, "RadialBlurParams is 44 bytes");
