/*
 * Turns Radial Blur's record into per-frame values, and those values into each pass's uniforms.
 */
#include "radial_blur_uniforms.h"

#include "cubic_blend.h"
#include "frame_math.h"

#include <cmath>
#include <cstdint>

using namespace gpufx;

RadialValues radialValues(const RadialBlurParams& p) {
    RadialValues v;
    v.b = percentOf(p.blurAmount);
    // Adding 50 shifts centerX's -50..50 onto 0..100, so 0 lands mid-frame.
    v.cx = percentOf(int64_t(p.centerX) + 50);
    v.cy = percentOf(int64_t(p.centerY) + 50);
    v.direction = saturated(-int64_t(p.blurDirection));
    v.k = saturated(1 - int64_t(p.reverseClipB));
    v.e = percentOf(p.exposure);
    return v;
}

RadialPass1Uniforms radialPass1Uniforms(int32_t width, int32_t height, float b, float cx,
                                        float cy, int32_t direction, int32_t k,
                                        float pixelAspect, float progress) {
    const float g = 0.5f + 0.5f * std::sin(float(double(progress) * pi + 3.0 * pi / 2.0));
    // g eases from 0 at progress 0 to 1 at progress 1, so r1 starts at 2.55b and r2 starts at 0.
    const float r1 = (1.0f - g) * b * 2.55f;
    const float r2 = g * b * 2.55f;
    const int64_t d = direction;
    RadialPass1Uniforms u;
    u.blend = cubicBlend(progress);
    u.d_rotation1 = r1;
    u.d_rotation2 = r2;
    // With the default blurDirection 50, d is -50: start2 is 0 and, for k 1, start1 equals r1.
    u.rotation_start2 = r2 * float(d + 50) / 100.0f;
    u.rotation_start1 = k == 1 ? float(50 - d) * r1 / 100.0f : r1 * float(d + 50) / 100.0f;
    u.rotationPointX = cx;
    u.rotationPointY = cy;
    u.distortion = screenRatio(width, height, pixelAspect);
    return u;
}

RadialPass2Uniforms radialPass2Uniforms(int32_t width, int32_t height, float b, float cx,
                                        float cy, float pixelAspect, float progress, float e) {
    const double p = progress;
    const double s = std::sin(pi * p);
    // s and c both reach 1 at progress 0.5, where d_rotation1 takes its largest value, 0.34b.
    const double c = 0.5 + 0.5 * std::sin(2.0 * pi * p - pi / 2.0);
    RadialPass2Uniforms u;
    u.d_rotation1 = float(s * c * c) * b * 0.34f;
    u.rotationPointX = cx;
    u.rotationPointY = cy;
    u.rotation_start1 = u.d_rotation1 * 0.5f;
    u.distortion = screenRatio(width, height, pixelAspect);
    // With e 0.25, exposure falls from 36 to 30.5 at progress 0.5.
    u.exposure = float(36.0 - double(e * 22.0f) * s * s);
    return u;
}
