// The uniform values of Earthquake's pass as plain functions of the record, the progress and
// the frame geometry.
#pragma once

#include "earthquake_params.h"
#include "vec2.h"

#include <cstdint>

// What the render thread hands the pass: the four shake strengths in 0..1 and the balance
// as it stands in the record (-50..50, not divided).
struct EarthquakeAmounts {
    float positionAmount, scaleAmount, skewAmount, rotationAmount, balance;
};
EarthquakeAmounts earthquakeAmounts(const EarthquakeParams& params);

struct EarthquakeUniforms {
    float time;
    gpufx::Vec2 resolution;
    int32_t maxlayers;
    gpufx::Vec2 horverselection;
    float maxpositionshake, maxscaleshake, maxangleshake, maxscewshake;
    float distortion;
    float blend;
    float masterblend;
};

EarthquakeUniforms earthquakeUniforms(int32_t width, int32_t height, float pixelAspect,
                                      float progress, float scaleAmount, float positionAmount,
                                      float rotationAmount, float skewAmount, float balance);
