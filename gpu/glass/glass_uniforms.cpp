/*
 * Derives Glass's per-frame values from its record, and from those the uniforms of each pass. The
 * eased time feeds time and blend, and its swell feeds the scale and supertime.
 */
#include "glass_uniforms.h"

#include "angled_wipe.h"
#include "frame_math.h"

#include <cmath>

using namespace gpufx;

GlassValues glassValues(const GlassParams& p) {
    GlassValues v;
    v.blocksX = float(p.blocksX);
    v.blocksY = float(p.blocksY);
    // The default strength 40 gives a factor of 8; the default feather 50 gives a base of 1.
    v.strengthFactor = float(p.glassStrength) / 5.0f;
    v.featherBase = float(p.wipeFeather) / 50.0f;
    v.angleValue = float(p.wipeAngle);
    v.mode = p.wipeMode;
    return v;
}

float glassEasedTime(float progress) {
    // Progress 0, 0.5 and 1 give eased times 0, 0.5 and 1.
    const float argument = float(double(progress) * pi - pi / 2.0);
    return float(double(std::sin(argument)) * 0.5 + 0.5);
}

double glassSwell(float easedTime) { return std::sin(double(easedTime) * pi); }

GlassMaskAngleUniforms glassMaskAngleUniforms(int32_t width, int32_t height, float pixelAspect,
                                              float angleValue) {
    GlassMaskAngleUniforms u;
    u.resolution = {float(width), float(height)};
    u.screenratio = screenRatio(width, height, pixelAspect);
    u.aspectratio = pixelAspect;
    const WipePoints points = angledWipePoints(angleValue, u.screenratio);
    u.beginpoint = points.begin;
    u.endpoint = points.end;
    return u;
}

GlassMaskCenterUniforms glassMaskCenterUniforms(int32_t width, int32_t height, float pixelAspect,
                                                int32_t mode) {
    return {{float(width), float(height)}, screenRatio(width, height, pixelAspect), mode};
}

GlassPassUniforms glassPassUniforms(bool third, float progress, int32_t width, int32_t height,
                                    float blocksX, float blocksY, float featherBase,
                                    float strengthFactor) {
    GlassPassUniforms u;
    const float eased = glassEasedTime(progress);
    const double swell = glassSwell(eased);
    u.time = eased;
    u.resolution = {float(width), float(height)};
    // Only the pass over the clips adds 0.001 to the border.
    u.border = third ? featherBase : float(double(featherBase) + 0.001);
    const float x = float(1.0 - swell);
    // supertime is 1 - (1 - swell)^4: 0 at both ends and 1 at eased time 0.5.
    const float x4 = x * x * x * x;
    u.supertime = third ? float(1.0 - double(x4)) : 0.0f;
    // Both scales are 1 + swell * strengthFactor, so with the default factor 8 they reach 9
    // mid-transition.
    u.scalex = u.scaley = float(swell * double(strengthFactor) + 1.0);
    u.windowsx = blocksX;
    u.windowsy = blocksY;
    u.blend = eased;
    return u;
}
