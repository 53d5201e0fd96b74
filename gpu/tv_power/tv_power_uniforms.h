// TV Power's source choice, time rule and the uniform values of its pass, as plain functions
// of the scan's answer, the progress, the record and the frame geometry.
#pragma once

#include "tv_power_params.h"
#include "vec2.h"

#include <cstdint>

// Which clip runs through the effect, and the effect's time (0: the picture as it is; 1: the
// set is off).
struct TvPowerSource {
    bool incoming;
    float time;
};

// In an ordinary transition the outgoing clip powers off over the first half (time 0 to 1)
// and the incoming clip powers on over the second (time 1 to 0, quadratically); an empty
// clip hands the whole transition to the other one. Both empty: the incoming clip.
TvPowerSource tvPowerSource(bool outgoingEmpty, bool incomingEmpty, float progress);

struct Vec4 {
    float x, y, z, w;
};

struct TvPowerUniforms {
    float time;
    gpufx::Vec2 resolution;
    float ratio;
    float squeeze_t, bar_t, hole_t, rgbflash_t, flash_t, burn_t;
    Vec4 footagecolor, ghostcolor, retracecolor, burncolor;
    float burnintensity;
    float rgbcircleintensity;
};

// (R / 255, G / 255, B / 255, 1) of a colour word; only bits 0..23 count.
Vec4 colorUniform(int32_t recordColor);

TvPowerUniforms tvPowerUniforms(float time, int32_t width, int32_t height, float pixelAspect,
                                int32_t footageColor, int32_t ghostColor, int32_t retraceColor,
                                int32_t burnColor, float intensity);
