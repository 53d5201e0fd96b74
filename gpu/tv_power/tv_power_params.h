// TV Power's parameter record: eleven little-endian int32 words (44 bytes). Words 0..5 are
// the values the dialog edits (word 4 only passes through it); words 6..9 are reserved (-1
// in a new record); word 10 is the record's last word, not written by setup and not part of
// the defaults file.
#pragma once

#include <cstdint>

struct TvPowerParams {
    int32_t footageColor;        // tint of the footage, 0x00RRGGBB
    int32_t ghostColor;          // colour of the ghost blocks
    int32_t retraceColor;        // colour of the retrace lines
    int32_t burnColor;           // colour of the burn
    int32_t reserved4;           // nothing reads it
    int32_t rgbCircleIntensity;  // percent
    int32_t reserved[4];         // -1 in a new record
    int32_t last;                // not written by setup
};
static_assert(sizeof(TvPowerParams) == 44, "TvPowerParams is 44 bytes");
