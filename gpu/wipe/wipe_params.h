// Wipe's parameter record: nine little-endian int32 words (36 bytes). Words 0..5 are the
// values the dialog edits; words 6 and 7 are reserved (-1 in a new record); word 8 is the
// record's last word, not written by setup and not part of the defaults file.
#pragma once

#include <cstdint>

struct WipeParams {
    int32_t blurAmount;   // blur strength, percent
    int32_t angle;        // wipe angle in degrees, 0 = up, clockwise
    int32_t wipeBorder;   // width of the soft border, percent
    int32_t blurTarget;   // 0 both clips, 1 incoming only, 2 outgoing only
    int32_t wipeMode;     // 0 along the angle, 1 centre inner to outer, 2 outer to inner
    int32_t exposure;     // glow along the border, percent
    int32_t reserved[2];  // -1 in a new record
    int32_t last;         // not written by setup
};
static_assert(sizeof(WipeParams) == 36, "WipeParams is 36 bytes");
