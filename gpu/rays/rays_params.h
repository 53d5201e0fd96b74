// Rays' parameter record: ten little-endian int32 words (40 bytes). Words 0..4 are the
// values the dialog edits; words 5..8 are reserved (-1 in a new record); word 9 is the
// record's last word, not written by setup and not part of the defaults file.
#pragma once

#include <cstdint>

struct RaysParams {
    int32_t angle;        // direction of the wipe in whole degrees, 0 up, clockwise
    int32_t rayLength;    // percent
    int32_t exposure;     // brightness added to the glow colour, percent
    int32_t glowColor;    // 0x00RRGGBB
    int32_t wipeFeather;  // softness of the wipe's edge
    int32_t reserved[4];  // -1 in a new record
    int32_t last;         // not written by setup
};
static_assert(sizeof(RaysParams) == 40, "RaysParams is 40 bytes");
