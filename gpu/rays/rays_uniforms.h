// Rays' derived values and the uniform values both of its passes receive, as plain functions
// of the record, the progress and the frame geometry.
#pragma once

#include "rays_params.h"
#include "vec2.h"

#include <cstdint>

struct RaysValues {
    float a;  // angle in degrees
    float l;  // rayLength / 100
    float e;  // exposure / 100
    float f;  // wipeFeather / 240
    int32_t glowColor;
};

RaysValues raysValues(const RaysParams& params);

struct RaysUniforms {
    float time;
    gpufx::Vec2 resolution;
    float border;
    float master;
    float screenratio;
    float aspectratio;
    gpufx::Vec2 beginpoint, endpoint;
    float bluramount1, bluramount2;
    float glowcolor[4];
    float blend;
};

RaysUniforms raysUniforms(int32_t width, int32_t height, float pixelAspect, float progress, float a,
                          float l, float e, int32_t glowColor, float f);
