// Zoom Blur's parameter record: twelve little-endian int32 words (48 bytes). Words 0..7 are
// the values the dialog edits; words 8..10 are reserved (-1 in a new record); word 11 is the
// record's last word, not written by setup and not part of the defaults file.
#pragma once

#include <cstdint>

struct ZoomBlurParams {
    int32_t centerX;        // zoom centre, -50 (left edge) .. 50 (right edge)
    int32_t centerY;        // zoom centre, -50 .. 50
    int32_t zoomAmount;     // percent
    int32_t blurAmount;     // percent
    int32_t zoomDirection;  // -50..50: zoom sign and where the streaks sit along the zoom
    int32_t invertClipB;    // 1: the incoming clip zooms like the outgoing one
    int32_t exposure;       // mid-transition flash, percent
    int32_t imageBorder;    // 0 edge pixels, 1 repeated, 2 mirrored, 3 transparent
    int32_t reserved[3];    // -1 in a new record
    int32_t last;           // not written by setup
};
static_assert(sizeof(ZoomBlurParams) == 48, "ZoomBlurParams is 48 bytes");
