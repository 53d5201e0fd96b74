/*
 * Turns Directional Blur's record into per-frame values and computes the uniforms of both passes.
 * Both passes take the smear direction from smearDirection and divide every x component by the
 * screen ratio, so the smear keeps its angle on frames that are not square. Pass 1 splits the blur
 * between the two clips by an eased progress. Pass 2 swells its smear and its flash toward the
 * middle of the transition.
 */
#include "directional_blur_uniforms.h"

#include "cubic_blend.h"
#include "frame_math.h"

#include <cmath>

using namespace gpufx;

namespace {

// The smear's unit direction: theta = -(angleRadians + pi / 2).
void smearDirection(float angleRadians, float& s, float& c) {
    // Together with directionalValues, blurAngle 0 gives angleRadians 5pi/2 and theta -3pi, so s
    // is 0 and c is -1.
    const float theta = -float(double(angleRadians) + pi / 2.0);
    s = std::sin(theta);
    c = std::cos(theta);
}

}  // namespace

DirectionalValues directionalValues(const DirectionalBlurParams& p) {
    DirectionalValues v;
    v.amount = float(p.blurAmount) / 100.0f;
    // For example, blurAngle 315 gives 135 degrees in radians.
    v.angleRadians = float((450.0 - double(p.blurAngle)) * pi * 2.0 / 360.0);
    v.direction = p.blurDirection;
    // reverseClipB 0 gives flip 1 and 1 gives 0.
    v.flip = saturated(1 - int64_t(p.reverseClipB));
    v.exposureValue = float(p.exposure) / 100.0f;
    // The colour is always 0, so both passes clear to transparent black.
    v.colour = 0;
    return v;
}

DirectionalPass1Uniforms directionalPass1Uniforms(int32_t width, int32_t height, float blur,
                                                  float angleRadians, int32_t direction,
                                                  int32_t flip, float pixelAspect,
                                                  float progress) {
    const float r = screenRatio(width, height, pixelAspect);
    float s, c;
    smearDirection(angleRadians, s, c);
    // e equals 0.5 - 0.5 cos(pi p): 0 at progress 0, 0.5 at 0.5 and 1 at 1. So m1, for set 1, is
    // full at the start and 0 at the end, and m2 the reverse. With blur 0.375 at progress 0, m1 =
    // 0.375 x 0.4 / 32 = 0.0046875.
    const float e = float(0.5 * std::sin(pi * double(progress) + 3.0 * pi / 2.0) + 0.5);
    const float m1 = float((1.0 - double(e)) * double(blur) * 0.4000000059604645 * 0.03125);
    const float m2 = e * blur * 0.4f * 0.03125f;
    // f is a x -32 x d / 100. With direction 50, d = 100 starts the first sample a whole smear
    // back (-32a). d = 50 centres it (-16a). If flip is 1, dA is 0 and set 1's smear starts at the
    // pixel.
    const float dA = float(flip == 1 ? 50 - int64_t(direction) : 50 + int64_t(direction));
    const float dB = float(50 + int64_t(direction));
    DirectionalPass1Uniforms u;
    u.resolution = {float(width), float(height)};
    u.blend = cubicBlend(progress);
    u.screenratio = r;
    u.a1 = {s * m1 / r, c * m1};
    u.a2 = {s * m2 / r, c * m2};
    u.f1 = {s * m1 * -32.0f * dA / 100.0f / r, c * m1 * -32.0f * dA / 100.0f};
    u.f2 = {s * m2 * -32.0f * dB / 100.0f / r, c * m2 * -32.0f * dB / 100.0f};
    return u;
}

DirectionalPass2Uniforms directionalPass2Uniforms(int32_t width, int32_t height, float blur,
                                                  float angleRadians, float pixelAspect,
                                                  float progress, float exposureValue) {
    const float r = screenRatio(width, height, pixelAspect);
    float s, c;
    smearDirection(angleRadians, s, c);
    const double p = progress;
    // g equals 0.5 - 0.5 cos(2 pi p): 0 at both ends and 1 at progress 0.5. With blur 0.5 at the
    // middle, m is about 0.5 x 0.24 / 64 = 0.001875.
    const double g = 0.5 * std::sin(2.0 * pi * p - pi / 2.0) + 0.5;
    const double h = std::sin(3.14 * p);
    const float m = float(h * g * g) * blur * 0.24f * 0.015625f;
    const double S = std::sin(pi * p);
    DirectionalPass2Uniforms u;
    u.resolution = {float(width), float(height)};
    u.screenratio = r;
    u.a = {s * m / r, c * m};
    // 64 samples of a, with the first sample at -32a, so the smear is centred on the pixel.
    u.f = {s * m * -64.0f * 0.5f / r, c * m * -64.0f * 0.5f};
    // The default exposure 0.25 gives 64 - 10 = 54 at progress 0.5, and the neutral 64 at both
    // ends.
    u.exposure = float(64.0 - double(exposureValue * 40.0f) * S * S);
    return u;
}
