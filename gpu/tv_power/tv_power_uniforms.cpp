/*
 * Chooses which clip TV Power draws and at what effect time, then turns that time into the pass's
 * animation curves and the record's colour words into vec4 values. tvPowerSource works from the
 * emptiness of the clips and the progress; tvPowerUniforms then works only from its time, the
 * geometry and the record.
 */
#include "tv_power_uniforms.h"

#include "color_channels.h"
#include "frame_math.h"

#include <cmath>

using namespace gpufx;

namespace {

// (1 - x)^2 formed as 1 - (1 - x^2) of the distance x from the end.
float squaredRest(double x) { return float(1.0 - (1.0 - x * x)); }

}  // namespace

TvPowerSource tvPowerSource(bool outgoingEmpty, bool incomingEmpty, float p) {
    // Time is (1 - p)^2: 1 at progress 0, 0.25 at 0.5 and 0 at 1.
    if (outgoingEmpty) return {true, squaredRest(1.0 - double(p))};
    if (incomingEmpty) return {false, p};
    // Progress of exactly 0.5 falls through to the outgoing clip at time 1.
    if (p > 0.5f) {
        // q restarts at 0 at the midpoint; progress 0.75 gives q = 0.5 and a time of 0.25.
        const float q = float((double(p) - 0.5) * 2.0);
        return {true, squaredRest(1.0 - double(q))};
    }
    // Progress 0.25 gives time 0.5.
    return {false, float(double(p) * 2.0)};
}

Vec4 colorUniform(int32_t c) {
    const ColorChannels k = colorChannels(c);
    return Vec4{k.r, k.g, k.b, 1.0f};
}

TvPowerUniforms tvPowerUniforms(float time, int32_t width, int32_t height, float pixelAspect,
                                int32_t footageColor, int32_t ghostColor, int32_t retraceColor,
                                int32_t burnColor, float intensity) {
    TvPowerUniforms u;
    const double t = time;
    u.time = time;
    u.resolution = {float(width), float(height)};
    u.ratio = pixelAspect;
    // Rises as sin(pi t) to 1 at t = 0.5 and holds 1 from there; t = 0.25 gives about 0.707.
    u.squeeze_t = time < 0.5f ? float(std::sin(pi * t)) : 1.0f;
    // Stays 0 up to 0.15, then follows sin(pi (t - 0.15)), which reaches exactly 1 at 0.65, where
    // the constant 1 takes over.
    u.bar_t = t <= 0.15 ? 0.0f : t > 0.65 ? 1.0f : float(std::sin(pi * (t - 0.15)));
    if (t < 0.3)
        u.hole_t = 0.0f;
    else if (t > 0.6)
        u.hole_t = 1.0f;
    else {
        // At t = 0.3, k = -0.99 and hole_t ≈ 0.02; at t = 0.6, k = 0 and hole_t = 1.
        const double k = 3.3 * (t - 0.6);
        u.hole_t = float(1.0 - k * k);
    }
    // Both s and x run from 0 at t = 0 to 1 at t = 1, so the flash curves x^5 and x^6 and the burn
    // x^3 end at 1.
    const float s = float(std::sin(pi * t * 0.5));
    const double x = std::sin(0.5 * double(s) * pi);
    const double x3 = x * x * x;
    u.rgbflash_t = float(x3 * x * x);
    u.flash_t = float(x3 * x * x * x);
    // Burn holds 1 while s < 0.5, that is while t < 1/3.
    u.burn_t = s < 0.5f ? 1.0f : float(x3);
    u.footagecolor = colorUniform(footageColor);
    u.ghostcolor = colorUniform(ghostColor);
    u.retracecolor = colorUniform(retraceColor);
    u.burncolor = colorUniform(burnColor);
    u.burnintensity = 0.5f;
    u.rgbcircleintensity = intensity;
    return u;
}
