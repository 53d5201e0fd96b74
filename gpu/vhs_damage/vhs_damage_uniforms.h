// VHS Damage's derived values and the uniform values of its passes as plain functions of the
// record, the progress and the sizes drawn.
#pragma once

#include "vec2.h"
#include "vhs_damage_params.h"

#include <cstdint>

// The record's percentages as fractions, and the size of the noise textures. The noise
// resolution and the ramp length are held to 0..100 first: the noise size must stay a
// texture size (a huge word would overflow it, a negative one make it negative), and a ramp
// length loaded unchecked from a defaults file must not stretch the damage past the ends.
struct VhsDamageValues {
    float pattern, amount, rampHeight, rampLength, distortion, redNoise, desaturation, offset;
    int32_t noiseWidth, noiseHeight;  // 480 x 270 .. 960 x 530, whatever the frame's size
};
VhsDamageValues vhsDamageValues(const VhsDamageParams& params);

// The two noise passes: `width` x `height` is the noise size, `rotation` in degrees.
struct VhsNoiseUniforms {
    gpufx::Vec2 resolution;
    float time, d_scale, d_rotation;
};
VhsNoiseUniforms vhsNoiseUniforms(int32_t width, int32_t height, float scale, float rotation,
                                  float time);

// The main pass over the frame.
struct VhsMainUniforms {
    gpufx::Vec2 resolution;
    float time, noiserandomize, noiseamount;
    gpufx::Vec2 distortionmax;
    float horizontaldisplacement, fullnoiselength, noise, desaturation, verticaloffset;
    float thickness, noiserampheight;
};
VhsMainUniforms vhsMainUniforms(int32_t width, int32_t height, float progress, float pattern,
                                float amount, float rampHeight, float rampLength,
                                float distortion, float redNoise, float desaturation,
                                float offset);
