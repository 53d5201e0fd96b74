// Radial Blur's per-frame values and the uniform values of its two passes, as plain functions
// of the parameter record, the progress and the frame geometry.
#pragma once

#include "radial_blur_params.h"

#include <cstdint>

// Values derived once per frame from the record. Words are combined in 64-bit integers, so a
// record handed back with INT_MIN or INT_MAX cannot overflow.
struct RadialValues {
    float b;            // spin strength
    float cx, cy;       // rotation centre in texture coordinates, 0..1
    int32_t direction;  // -blurDirection (INT_MIN's negation saturates; as a float it is the same)
    int32_t k;          // 1 - reverseClipB: only 1 selects the mirrored start of set 1
    float e;            // exposure strength
};

RadialValues radialValues(const RadialBlurParams& params);

// The clear and vertex colour of both passes, 0x00RRGGBB.
enum : int32_t { radialPassColour = 0xFF0000 };

// Set 1 belongs to the incoming clip (spinning at the start, at rest at progress 1), set 2 to
// the outgoing clip (at rest at progress 0).
struct RadialPass1Uniforms {
    float blend;
    float d_rotation1, d_rotation2;
    float rotation_start2, rotation_start1;
    float rotationPointX, rotationPointY;
    float distortion;
};

RadialPass1Uniforms radialPass1Uniforms(int32_t width, int32_t height, float b, float cx,
                                        float cy, int32_t direction, int32_t k,
                                        float pixelAspect, float progress);

struct RadialPass2Uniforms {
    float d_rotation1;
    float rotationPointX, rotationPointY;
    float rotation_start1;
    float distortion;
    float exposure;  // 36 is neutral
};

RadialPass2Uniforms radialPass2Uniforms(int32_t width, int32_t height, float b, float cx,
                                        float cy, float pixelAspect, float progress, float e);
