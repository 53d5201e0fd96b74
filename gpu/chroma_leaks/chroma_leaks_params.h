// Chroma Leaks' parameter record: ten little-endian int32 words (40 bytes). Words 0..4 are
// the values the dialog edits; words 5..8 are reserved (-1 in a new record); word 9 is the
// record's last word, not written by setup and not part of the defaults file.
#pragma once

#include <cstdint>

struct ChromaLeaksParams {
    int32_t angle;          // direction of the leaks, degrees (0..360)
    int32_t exposure;       // brightness of the light, percent
    int32_t leakDistance;   // how far the leaks reach, percent
    int32_t leakThickness;  // width of the leaks, percent
    int32_t colorMix;       // colour mixing of the leaks, percent
    int32_t reserved[4];    // -1 in a new record
    int32_t last;           // not written by setup
};
static_assert(sizeof(ChromaLeaksParams) == 40, "ChromaLeaksParams is 40 bytes");
