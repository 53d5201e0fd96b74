// Directional Blur's per-frame values and the uniform values of its two passes, as plain
// functions of the parameter record, the progress and the frame geometry.
#pragma once

#include "directional_blur_params.h"
#include "vec2.h"

#include <cstdint>

// Values derived once per frame from the record. Words are combined in 64-bit integers or
// doubles, so a record handed back with INT_MIN or INT_MAX cannot overflow.
struct DirectionalValues {
    float amount;         // blur strength
    float angleRadians;   // (450 - blurAngle) in radians
    int32_t direction;    // blurDirection
    int32_t flip;         // 1 - reverseClipB: only 1 mirrors the offset of set 1
    float exposureValue;  // exposure strength
    int32_t colour;       // clear and vertex colour of both passes, 0x00RRGGBB
};

DirectionalValues directionalValues(const DirectionalBlurParams& params);

// Set 1 belongs to the incoming clip (smeared at the start, at rest at progress 1), set 2 to
// the outgoing clip (at rest at progress 0). "a" is one thirty-second of the smear, "f" the
// offset of its first sample.
struct DirectionalPass1Uniforms {
    gpufx::Vec2 resolution;
    float blend;
    float screenratio;
    gpufx::Vec2 a1, a2, f1, f2;
};

DirectionalPass1Uniforms directionalPass1Uniforms(int32_t width, int32_t height, float blur,
                                                  float angleRadians, int32_t direction,
                                                  int32_t flip, float pixelAspect,
                                                  float progress);

// The second pass's smear is centred on each pixel; "a" is one sixty-fourth of it.
struct DirectionalPass2Uniforms {
    gpufx::Vec2 resolution;
    float screenratio;
    gpufx::Vec2 a, f;
    float exposure;  // 64 is neutral
};

DirectionalPass2Uniforms directionalPass2Uniforms(int32_t width, int32_t height, float blur,
                                                  float angleRadians, float pixelAspect,
                                                  float progress, float exposureValue);
