// Earthquake's parameter record: ten little-endian int32 words (40 bytes). Words 0..4 are the
// values the dialog edits; words 5..8 are reserved (-1 in a new record); word 9 is the
// record's last word, not written by setup and not part of the defaults file.
#pragma once

#include <cstdint>

struct EarthquakeParams {
    int32_t wigglePosition;        // strength of the position shake, percent
    int32_t wiggleScale;           // strength of the scale shake, percent
    int32_t wiggleSkew;            // strength of the skew shake, percent
    int32_t wiggleRotation;        // strength of the rotation shake, percent
    int32_t horizontalVsVertical;  // -50 (only horizontal) .. 50 (only vertical)
    int32_t reserved[4];           // -1 in a new record
    int32_t last;                  // not written by setup
};
static_assert(sizeof(EarthquakeParams) == 40, "EarthquakeParams is 40 bytes");
