// The three blurs' derived values and uniform values against the worked numbers.
#include "directional_blur_uniforms.h"
#include "radial_blur_uniforms.h"
#include "zoom_blur_uniforms.h"

#include "cubic_blend.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <climits>
#include <cmath>

namespace {

// Built-in records of the three blurs, with their reserved words at -1 and a zero last word; every
// test copies one and changes single fields, so each worked number below starts from these words.
const ZoomBlurParams zoomDefaults = {0, 0, 25, 75, 50, 0, 25, 2, {-1, -1, -1}, 0};
const RadialBlurParams radialDefaults = {50, 0, 0, 50, 0, 25, {-1, -1, -1, -1}, 0};
const DirectionalBlurParams directionalDefaults = {50, 315, 50, 0, 25, {-1, -1, -1, -1}, 0};

// ---- Zoom Blur

ZoomPass1Uniforms zoomPass1At(const ZoomBlurParams& params, float progress) {
    // Derives the values from the record and hands the centre, z, b, m and the invert word to the
    // pass-1 uniforms; v.e does not reach pass 1 here.
    const ZoomValues v = zoomValues(params);
    return zoomPass1Uniforms(progress, v.cx, v.cy, v.z, v.b, v.m, v.invertClipB);
}

// The centre words map through (word + 50) / 100, so 0 gives 0.5 and -50, 50 give the corners 0
// and 1. m is (50 - direction) / 100: the default direction 50 gives 0, 1 gives 0.49 and -50 gives
// 1. z is the zoom amount over 100, 0.25 here, negated only while the direction is above 0.
TEST(ZoomBlurUniforms, DerivedValuesFollowTheDirectionSlider) {
    const ZoomValues v = zoomValues(zoomDefaults);
    EXPECT_FLOAT_EQ(0.5f, v.cx);
    EXPECT_FLOAT_EQ(0.5f, v.cy);
    EXPECT_FLOAT_EQ(-0.25f, v.z);
    EXPECT_FLOAT_EQ(0.75f, v.b);
    EXPECT_FLOAT_EQ(0.0f, v.m);
    EXPECT_FLOAT_EQ(0.25f, v.e);
    struct Case { int32_t direction; float z, m; } cases[] = {
        {0, 0.25f, 0.5f}, {-50, 0.25f, 1.0f}, {1, -0.25f, 0.49f}, {-1, 0.25f, 0.51f}};
    for (const Case& c : cases) {
        ZoomBlurParams p = zoomDefaults;
        p.zoomDirection = c.direction;
        EXPECT_FLOAT_EQ(c.z, zoomValues(p).z) << c.direction;
        EXPECT_FLOAT_EQ(c.m, zoomValues(p).m) << c.direction;
    }
    ZoomBlurParams corner = zoomDefaults;
    corner.centerX = -50;
    corner.centerY = 50;
    EXPECT_FLOAT_EQ(0.0f, zoomValues(corner).cx);
    EXPECT_FLOAT_EQ(1.0f, zoomValues(corner).cy);
}

// Clip A starts unzoomed and unblurred (factor 1, blur 0) and ends at factor 1 - 2/8.2 with blur
// 0.225. Clip B runs the other way, from factor 4 and blur 0.225 to rest at 1. With the defaults'
// m = 0 the blur centres stay at 1 and 0, and the rotation point stays at the centre (0.5, 0.5) at
// every progress.
TEST(ZoomBlurUniforms, EachClipIsAtRestAtItsOwnEnd) {
    const ZoomPass1Uniforms start = zoomPass1At(zoomDefaults, 0.0f);
    EXPECT_FLOAT_EQ(1.0f, start.zoomfactor1);
    EXPECT_FLOAT_EQ(0.0f, start.bluramount1);
    EXPECT_FLOAT_EQ(4.0f, start.zoomfactor2);
    EXPECT_FLOAT_EQ(0.225f, start.bluramount2);
    EXPECT_FLOAT_EQ(0.0f, start.blend);
    const ZoomPass1Uniforms end = zoomPass1At(zoomDefaults, 1.0f);
    EXPECT_FLOAT_EQ(float(1.0 - 2.0 / 8.2), end.zoomfactor1);
    EXPECT_FLOAT_EQ(0.225f, end.bluramount1);
    EXPECT_FLOAT_EQ(1.0f, end.zoomfactor2);
    EXPECT_FLOAT_EQ(0.0f, end.bluramount2);
    EXPECT_FLOAT_EQ(1.0f, end.blend);
    for (float t : {0.0f, 0.3f, 1.0f}) {
        const ZoomPass1Uniforms u = zoomPass1At(zoomDefaults, t);
        EXPECT_FLOAT_EQ(t, u.time);
        EXPECT_FLOAT_EQ(1.0f, u.centerofblur1);
        EXPECT_FLOAT_EQ(0.0f, u.centerofblur2);
        EXPECT_FLOAT_EQ(0.5f, u.rotationPointX);
        EXPECT_FLOAT_EQ(0.5f, u.rotationPointY);
    }
    // Middle: 1 + 0.25 (-2 / 4.7) and 1 + 0.25 (2 x 1.5 x 0.5); blend 0.5.
    const ZoomPass1Uniforms mid = zoomPass1At(zoomDefaults, 0.5f);
    EXPECT_FLOAT_EQ(float(1.0 - 0.5 / 4.7), mid.zoomfactor1);
    EXPECT_FLOAT_EQ(1.375f, mid.zoomfactor2);
    EXPECT_FLOAT_EQ(0.5f, mid.blend);
}

TEST(ZoomBlurUniforms, OnlyOneInvertsClipB) {
    ZoomBlurParams p = zoomDefaults;
    p.zoomDirection = 20;  // z = -0.25, m = 0.3: the mirrored centre differs
    for (int32_t invert : {0, 1, 2, -1}) {
        p.invertClipB = invert;
        const ZoomPass1Uniforms u = zoomPass1At(p, 0.0f);
        // Only the word 1 inverts. Words 0, 2 and -1 alike keep clip B zooming outward from factor
        // 4 about centre m, while clip A uses 1 - m: 0.3 against 0.7 here.
        if (invert == 1) {
            // Same zoom sign as clip A: shrinking (z8 = -2, q = 1 at the start's other end).
            EXPECT_FLOAT_EQ(float(1.0 - 2.0 / 8.2), u.zoomfactor2);
            // Inverted, clip B also takes clip A's blur centre.
            EXPECT_FLOAT_EQ(u.centerofblur1, u.centerofblur2);
        } else {
            EXPECT_FLOAT_EQ(4.0f, u.zoomfactor2) << invert;
            EXPECT_FLOAT_EQ(0.3f, u.centerofblur2) << invert;
            EXPECT_FLOAT_EQ(0.7f, u.centerofblur1) << invert;
        }
    }
}

// The arguments after the progress are the rotation point, passed straight through, then 0.75 and
// 0.25. Exposure falls from 32 at both ends to 27 at the middle, and the blur rises from 0 to
// 0.3375, which is 0.45 × 0.75.
TEST(ZoomBlurUniforms, SecondPassPeaksInTheMiddle) {
    for (float t : {0.0f, 1.0f}) {
        const ZoomPass2Uniforms u = zoomPass2Uniforms(t, 0.5f, 0.5f, 0.75f, 0.25f);
        EXPECT_NEAR(32.0f, u.exposure, 1e-5) << t;
        EXPECT_NEAR(0.0f, u.bluramount, 1e-6) << t;
    }
    const ZoomPass2Uniforms mid = zoomPass2Uniforms(0.5f, 0.2f, 0.7f, 0.75f, 0.25f);
    EXPECT_FLOAT_EQ(27.0f, mid.exposure);
    EXPECT_FLOAT_EQ(0.3375f, mid.bluramount);
    EXPECT_FLOAT_EQ(0.2f, mid.rotationPointX);
    EXPECT_FLOAT_EQ(0.7f, mid.rotationPointY);
}

// Border words 1, 2 and 3 pick repeat, mirrored repeat and clamp-to-border. Every other word,
// including 0, 4, 7, -1 and INT_MAX, falls back to clamp-to-edge, so an out-of-range stored word
// still yields a GL mode.
TEST(ZoomBlurUniforms, ImageBorderChoosesTheWrapMode) {
    const struct { int32_t word; int32_t mode; } cases[] = {
        {0, GL_CLAMP_TO_EDGE},      {1, GL_REPEAT},          {2, GL_MIRRORED_REPEAT},
        {3, GL_CLAMP_TO_BORDER},    {4, GL_CLAMP_TO_EDGE},   {7, GL_CLAMP_TO_EDGE},
        {-1, GL_CLAMP_TO_EDGE},     {INT_MAX, GL_CLAMP_TO_EDGE}};
    for (const auto& c : cases) EXPECT_EQ(c.mode, zoomWrapMode(c.word)) << c.word;
}

// ---- Radial Blur

RadialPass1Uniforms radialPass1At(const RadialBlurParams& params, float progress) {
    // Uses a fixed 1920 × 1080 frame, whose ratio 1.77778 is the expected distortion, and passes
    // 1.0 as the argument before the progress.
    const RadialValues v = radialValues(params);
    return radialPass1Uniforms(1920, 1080, v.b, v.cx, v.cy, v.direction, v.k, 1.0f, progress);
}

// With b = 0.5, clip A's rotation falls from 2.55 b at the start to 0 at the end while clip B's
// rises the other way; both are 1.275 b at the middle.
TEST(RadialBlurUniforms, SpinsHandOverFromOneClipToTheOther) {
    const float b = 0.5f;
    const struct { float t, r1, r2; } cases[] = {
        {0.0f, 2.55f * b, 0.0f}, {0.5f, 1.275f * b, 1.275f * b}, {1.0f, 0.0f, 2.55f * b}};
    for (const auto& c : cases) {
        const RadialPass1Uniforms u = radialPass1At(radialDefaults, c.t);
        EXPECT_NEAR(c.r1, u.d_rotation1, 1e-6) << c.t;
        EXPECT_NEAR(c.r2, u.d_rotation2, 1e-6) << c.t;
        EXPECT_FLOAT_EQ(c.t, u.blend);
        EXPECT_NEAR(1.77778f, u.distortion, 1e-5);
    }
    // A 100 × 50 frame with 0.5 as that argument gives distortion 1: the ratio 2 scaled by 0.5.
    const RadialPass1Uniforms half = radialPass1Uniforms(100, 50, 1.0f, 0.5f, 0.5f, 0, 1, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(1.0f, half.distortion);
}

// The share of d_rotation1 is (50 + direction) / 100 only while the reverse word is 0. Any other
// word, 2 included, turns it into (50 - direction) / 100, which is the share d_rotation2 always
// takes. Direction 20 gives 0.7 and 0.3 unreversed, and 0.3 and 0.3 reversed.
TEST(RadialBlurUniforms, DirectionAndReverseFlagPlaceTheStarts) {
    const struct { int32_t direction, reverse; float start1, start2; } cases[] = {
        // shares of d_rotation1 and d_rotation2
        {50, 0, 1.0f, 0.0f}, {50, 1, 0.0f, 0.0f},  {-50, 0, 0.0f, 1.0f},
        {-50, 1, 1.0f, 1.0f}, {0, 0, 0.5f, 0.5f},  {0, 1, 0.5f, 0.5f},
        {20, 2, 0.3f, 0.3f},  {20, 1, 0.3f, 0.3f}, {20, 0, 0.7f, 0.3f}};
    for (const auto& c : cases) {
        RadialBlurParams p = radialDefaults;
        p.blurDirection = c.direction;
        p.reverseClipB = c.reverse;
        const RadialPass1Uniforms u = radialPass1At(p, 0.5f);
        EXPECT_NEAR(c.start1 * u.d_rotation1, u.rotation_start1, 1e-6) << c.direction << " " << c.reverse;
        EXPECT_NEAR(c.start2 * u.d_rotation2, u.rotation_start2, 1e-6) << c.direction << " " << c.reverse;
    }
}

// At the ends the rotation and its start are 0 and the exposure is 36. In the middle the exposure
// falls to 30.5 and the start, 0.085, is half of d_rotation1, 0.17. The rotation point (0.3, 0.6)
// comes back unchanged, and distortion is 64 / 48 scaled by the 1.0 argument.
TEST(RadialBlurUniforms, SecondPassPeaksInTheMiddle) {
    for (float t : {0.0f, 1.0f}) {
        const RadialPass2Uniforms u = radialPass2Uniforms(64, 48, 0.5f, 0.5f, 0.5f, 1.0f, t, 0.25f);
        EXPECT_NEAR(0.0f, u.d_rotation1, 1e-7) << t;
        EXPECT_NEAR(0.0f, u.rotation_start1, 1e-7) << t;
        EXPECT_NEAR(36.0f, u.exposure, 1e-5) << t;
    }
    const RadialPass2Uniforms mid = radialPass2Uniforms(64, 48, 0.5f, 0.3f, 0.6f, 1.0f, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(0.17f, mid.d_rotation1);
    EXPECT_FLOAT_EQ(0.085f, mid.rotation_start1);
    EXPECT_FLOAT_EQ(30.5f, mid.exposure);
    EXPECT_FLOAT_EQ(0.3f, mid.rotationPointX);
    EXPECT_FLOAT_EQ(0.6f, mid.rotationPointY);
    EXPECT_FLOAT_EQ(float(64.0 / 48.0), mid.distortion);
}

// ---- Directional Blur

DirectionalPass1Uniforms directionalPass1At(const DirectionalBlurParams& params, float progress) {
    const DirectionalValues v = directionalValues(params);
    // Pass 1 gets three quarters of the blur amount, 0.375 with the defaults, while pass 2 below
    // gets the whole amount together with the exposure value.
    return directionalPass1Uniforms(1920, 1080, v.amount * 0.75f, v.angleRadians, v.direction,
                                    v.flip, 1.0f, progress);
}

DirectionalPass2Uniforms directionalPass2At(const DirectionalBlurParams& params, float progress) {
    const DirectionalValues v = directionalValues(params);
    return directionalPass2Uniforms(1920, 1080, v.amount, v.angleRadians, 1.0f, progress,
                                    v.exposureValue);
}

TEST(DirectionalBlurUniforms, DerivedValuesOfTheDefaults) {
    const DirectionalValues v = directionalValues(directionalDefaults);
    EXPECT_FLOAT_EQ(0.5f, v.amount);
    EXPECT_FLOAT_EQ(float(135.0 * M_PI / 180.0), v.angleRadians);
    EXPECT_EQ(50, v.direction);
    EXPECT_EQ(1, v.flip);
    EXPECT_FLOAT_EQ(0.25f, v.exposureValue);
    EXPECT_EQ(0, v.colour);
}

// At the start only set 1 moves: clip B's step a2 and offset f2 are zero. The step's x is divided
// by the screen ratio so the smear keeps its length on a wide frame.
TEST(DirectionalBlurUniforms, SmearsHandOverFromOneClipToTheOther) {
    const DirectionalPass1Uniforms start = directionalPass1At(directionalDefaults, 0.0f);
    EXPECT_EQ(0.0f, start.blend);
    EXPECT_FLOAT_EQ(1920.0f, start.resolution.x);
    EXPECT_FLOAT_EQ(1080.0f, start.resolution.y);
    EXPECT_NEAR(1.77778f, start.screenratio, 1e-5);
    EXPECT_NEAR(0.0f, start.a2.x, 1e-9);
    EXPECT_NEAR(0.0f, start.f2.y, 1e-9);
    // m1 = 0.375 x 0.4 / 32 along the 315-degree smear: (sin, cos) of -(3 pi / 4 + pi / 2).
    const float m1 = 0.375f * 0.4f / 32.0f;
    EXPECT_NEAR(0.70710678f * m1 / start.screenratio, start.a1.x, 1e-7);
    EXPECT_NEAR(-0.70710678f * m1, start.a1.y, 1e-7);
    // Direction 50, box cleared: dA = 0, so set 1 starts at the pixel.
    EXPECT_EQ(0.0f, start.f1.x);
    EXPECT_EQ(0.0f, start.f1.y);

    const DirectionalPass1Uniforms mid = directionalPass1At(directionalDefaults, 0.5f);
    EXPECT_FLOAT_EQ(0.5f, mid.blend);
    // At the middle both sets take the same step.
    EXPECT_NEAR(mid.a1.x, mid.a2.x, 1e-8);
    // dB = 100: set 2 starts 32 steps behind the pixel.
    EXPECT_NEAR(-32.0f * mid.a2.x, mid.f2.x, 1e-7);
    EXPECT_NEAR(-32.0f * mid.a2.y, mid.f2.y, 1e-7);

    const DirectionalPass1Uniforms end = directionalPass1At(directionalDefaults, 1.0f);
    EXPECT_FLOAT_EQ(1.0f, end.blend);
    // By the end set 1's step and offset are back at zero.
    EXPECT_NEAR(0.0f, end.a1.x, 1e-9);
    EXPECT_NEAR(0.0f, end.f1.y, 1e-9);
}

TEST(DirectionalBlurUniforms, ReverseFlagActsOnTheIncomingSet) {
    for (int32_t reverse : {0, 1, 2}) {
        DirectionalBlurParams p = directionalDefaults;
        p.blurDirection = 20;
        p.reverseClipB = reverse;
        const DirectionalPass1Uniforms u = directionalPass1At(p, 0.5f);
        const float dA = reverse == 0 ? 30.0f : 70.0f;  // 50 - 20 or, reversed, 50 + 20
        // Set 1 starts dA / 100 of 32 steps behind the pixel. Set 2's distance dB = 50 + 20 gives
        // 0.7 of 32 steps whatever the reverse word, so only set 1 reacts to the flag, and the
        // word 2 acts like 1.
        EXPECT_NEAR(-32.0f * dA / 100.0f * u.a1.y, u.f1.y, 1e-7) << reverse;
        EXPECT_NEAR(-32.0f * 0.7f * u.a2.y, u.f2.y, 1e-7) << reverse;
    }
}

// Exposure is 64 at both ends and dips to 54 at the middle. At the ends pass 2 neither steps nor
// offsets; in between its offset lies 32 steps back.
TEST(DirectionalBlurUniforms, SecondPassAndExposure) {
    const struct { float t; float exposure; bool still; } cases[] = {
        {0.0f, 64.0f, true}, {0.5f, 54.0f, false}, {1.0f, 64.0f, true}};
    for (const auto& c : cases) {
        const DirectionalPass2Uniforms u = directionalPass2At(directionalDefaults, c.t);
        EXPECT_NEAR(c.exposure, u.exposure, 1e-4) << c.t;
        if (c.still) {
            EXPECT_NEAR(0.0f, u.a.x, 1e-7) << c.t;
            EXPECT_NEAR(0.0f, u.f.y, 1e-6) << c.t;
        } else {
            EXPECT_NEAR(-32.0f * u.a.x, u.f.x, 1e-7);
        }
    }
    // With the amount and exposure words both 0, neither pass keeps any step or offset and
    // exposure stays at 64 throughout. The blend still follows the cubic curve rather than the
    // progress itself: 0.0625 at 0.25.
    DirectionalBlurParams still = directionalDefaults;
    still.blurAmount = 0;
    still.exposure = 0;
    for (float t : {0.0f, 0.25f, 0.5f}) {
        const DirectionalPass1Uniforms u1 = directionalPass1At(still, t);
        const DirectionalPass2Uniforms u2 = directionalPass2At(still, t);
        EXPECT_EQ(0.0f, std::fabs(u1.a1.x) + std::fabs(u1.a2.y) + std::fabs(u1.f1.x) + std::fabs(u1.f2.y));
        EXPECT_EQ(0.0f, std::fabs(u2.a.x) + std::fabs(u2.f.y));
        EXPECT_FLOAT_EQ(64.0f, u2.exposure);
        EXPECT_FLOAT_EQ(cubicBlend(t), u1.blend);
    }
}

// ---- All three: words at the ends of the int32 range

TEST(BlurUniforms, ExtremeWordsAreCombinedWithoutOverflow) {
    // The centre comes out as (INT_MAX + 50) / 100 and (INT_MIN + 50) / 100, and m as (50 + 2^31)
    // / 100, so none of these sums wraps.
    ZoomBlurParams z = zoomDefaults;
    z.centerX = INT_MAX;
    z.centerY = INT_MIN;
    z.zoomAmount = INT_MIN;
    z.zoomDirection = INT_MIN;
    const ZoomValues zv = zoomValues(z);
    EXPECT_FLOAT_EQ(float(2147483697.0 / 100.0), zv.cx);
    EXPECT_FLOAT_EQ(float(-2147483598.0 / 100.0), zv.cy);
    EXPECT_FLOAT_EQ(float(-2147483648.0 / 100.0), zv.z);  // zoomDirection below 0: sign kept
    EXPECT_FLOAT_EQ(float(2147483698.0 / 100.0), zv.m);
    z.zoomDirection = 1;  // negating INT_MIN
    EXPECT_FLOAT_EQ(float(2147483648.0 / 100.0), zoomValues(z).z);

    // With INT_MIN for the direction and reverse words, rv.direction reads INT_MAX and k is not 1.
    // Both rotation starts are (50 + 2^31) / 100 times their rotations, that is 50 minus the raw
    // direction without wrapping.
    RadialBlurParams r = radialDefaults;
    r.centerX = INT_MAX;
    r.blurDirection = INT_MIN;
    r.reverseClipB = INT_MIN;
    const RadialValues rv = radialValues(r);
    EXPECT_FLOAT_EQ(float(2147483697.0 / 100.0), rv.cx);
    EXPECT_EQ(INT_MAX, rv.direction);
    EXPECT_NE(1, rv.k);
    const RadialPass1Uniforms ru = radialPass1Uniforms(64, 48, 0.5f, 0.5f, 0.5f, rv.direction, rv.k, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(ru.d_rotation2 * float(2147483698.0) / 100.0f, ru.rotation_start2);
    EXPECT_FLOAT_EQ(ru.d_rotation1 * float(2147483698.0) / 100.0f, ru.rotation_start1);

    DirectionalBlurParams d = directionalDefaults;
    d.blurDirection = INT_MAX;
    d.reverseClipB = INT_MIN;
    const DirectionalValues dv = directionalValues(d);
    // With a nonzero reverse word flip is not 1, so set 1's distance equals set 2's and their
    // offsets agree.
    EXPECT_NE(1, dv.flip);
    const DirectionalPass1Uniforms du = directionalPass1Uniforms(64, 48, 0.5f, dv.angleRadians, dv.direction, dv.flip, 1.0f, 0.5f);
    EXPECT_GT(std::fabs(du.f1.y), 1000.0f * std::fabs(du.a1.y));  // 50 + INT_MAX, not wrapped
    EXPECT_EQ(du.f1.y, du.f2.y);
}

}  // namespace
