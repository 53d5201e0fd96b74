// Glass's per-frame values and the uniform values of its four passes, as plain functions of
// the parameter record, the progress and the frame geometry.
#pragma once

#include "glass_params.h"
#include "vec2.h"

#include <cstdint>

// Values derived once per frame from the parameter record.
struct GlassValues {
    float blocksX, blocksY;  // the block counts as floats
    float strengthFactor;    // glassStrength / 5
    float featherBase;       // wipeFeather / 50
    float angleValue;        // wipeAngle in degrees
    int32_t mode;            // wipeMode
};

GlassValues glassValues(const GlassParams& params);

// Uniforms of the mask pass along the wipe angle.
struct GlassMaskAngleUniforms {
    gpufx::Vec2 resolution;
    float screenratio;
    float aspectratio;
    gpufx::Vec2 beginpoint, endpoint;
};

GlassMaskAngleUniforms glassMaskAngleUniforms(int32_t width, int32_t height, float pixelAspect,
                                              float angleValue);

// Uniforms of the centre-wipe mask pass.
struct GlassMaskCenterUniforms {
    gpufx::Vec2 resolution;
    float screenratio;
    int32_t centerwipe;
};

GlassMaskCenterUniforms glassMaskCenterUniforms(int32_t width, int32_t height, float pixelAspect,
                                                int32_t mode);

// Uniforms of the glass passes: `third` chooses the values of the pass over the previous
// result (its border without the small offset, and supertime), else those of the pass over
// the two clips (supertime is then 0 and unused).
struct GlassPassUniforms {
    float time;
    gpufx::Vec2 resolution;
    float border;
    float supertime;
    float scalex, scaley;
    float windowsx, windowsy;
    float blend;
};

GlassPassUniforms glassPassUniforms(bool third, float progress, int32_t width, int32_t height,
                                    float blocksX, float blocksY, float featherBase,
                                    float strengthFactor);

// The eased time of a frame: sin(progress pi - pi / 2) / 2 + 1/2, 0 at both ends' start, 1 at
// the end; and the swell sin(easedTime pi), 0 at both ends and 1 in the middle.
float glassEasedTime(float progress);
double glassSwell(float easedTime);
