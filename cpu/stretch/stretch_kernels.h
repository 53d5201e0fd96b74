// Stretch's kernels and per-frame values: the swell that drives zoom and blur, the dissolve
// window, and the band workers that stretch along x and y.
#pragma once

#include "host_interface.h"
#include "stretch_params.h"

#include <cstdint>

// 0 at both ends of the transition, 0.5 in the middle, along a sine.
float stretchSwell(float t);

struct StretchFrame {
    float swell;          // e, 0..0.5
    int zoom, centre;     // the record words held to 0..250 and -50..50
    float scale;          // (e + e) zoom / 100 + 1
    int blurX, blurY;     // nx, ny: blur lengths along each axis before they become pass lengths
    float weight;         // the dissolve's weight w
    bool alongX;          // direction bits 0x02 or 0x08
};
StretchFrame stretchFrame(const StretchParams& p, float t, int width, int height,
                          uint8_t directionBits);

// Workers: X splits the rows into four bands and stretches each row from column `start` with
// the window's step; Y splits the columns and stretches each column from row `start`.
void stretchXBand(const float* source, int sourceStride, float* destination,
                  int destinationStride, const RECT* bounds, int bandIndex, int start,
                  float step);
void stretchYBand(const float* source, int sourceStride, float* destination,
                  int destinationStride, const RECT* bounds, int bandIndex, int start,
                  float step);

inline int packZoom(int zoom, int centre) { return centre * 256 + zoom; }
