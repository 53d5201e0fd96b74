// Glass's parameter record: eleven little-endian int32 words (44 bytes). Words 0..5 are the
// values the dialog edits; words 6..9 are reserved (-1 in a new record); word 10 is the
// record's last word, not written by setup and not part of the defaults file.
#pragma once

#include <cstdint>

struct GlassParams {
    int32_t blocksX;        // glass blocks across (1..192)
    int32_t blocksY;        // glass blocks down (1..108)
    int32_t glassStrength;  // strength of the distortion, percent
    int32_t wipeAngle;      // wipe direction in degrees, 0 = up, clockwise
    int32_t wipeFeather;    // softness of the wipe edge, percent
    int32_t wipeMode;       // 0 along the angle, 1 centre inner to outer, 2 outer to inner
    int32_t reserved[4];    // -1 in a new record
    int32_t last;           // not written by setup
};
static_assert(sizeof(GlassParams) == 44, "GlassParams is 44 bytes");
