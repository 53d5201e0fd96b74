// Glass's derived values and uniform values against worked numbers.
#include "glass_uniforms.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// The built-in record: 64 x 36 blocks, strength 40, angle 270, feather 50 and mode 0, then four -1
// words and a final 0. Each expectation in DerivedValues follows from these numbers.
const GlassParams defaults = {64, 36, 40, 270, 50, 0, {-1, -1, -1, -1}, 0};

TEST(GlassUniforms, DerivedValues) {
    const GlassValues v = glassValues(defaults);
    EXPECT_EQ(64.0f, v.blocksX);
    EXPECT_EQ(36.0f, v.blocksY);
    // The strength is divided by 5, so 40 / 5 = 8.
    EXPECT_EQ(8.0f, v.strengthFactor);
    // The feather is divided by 50, so 50 / 50 = 1.
    EXPECT_EQ(1.0f, v.featherBase);
    EXPECT_EQ(270.0f, v.angleValue);
    EXPECT_EQ(0, v.mode);
    // Words a host may hand over unchecked convert without overflow.
    GlassParams odd = defaults;
    odd.glassStrength = INT_MIN;
    odd.wipeFeather = INT_MAX;
    const GlassValues w = glassValues(odd);
    // The expected values are worked in float, which is why INT_MIN / 5 comes out as a large
    // finite factor instead of wrapping around as integer arithmetic would.
    EXPECT_FLOAT_EQ(float(INT_MIN) / 5.0f, w.strengthFactor);
    EXPECT_FLOAT_EQ(float(INT_MAX) / 50.0f, w.featherBase);
}

// time, blend, scalex, supertime at the ends and in the middle, for the defaults.
TEST(GlassUniforms, ProgressAlongTheTransition) {
    // At progress 0.5 the swell sin(eased * pi) reaches 1. That gives a scale of 8 * 1 + 1 = 9 and
    // a supertime of 1 - (1 - 1)^4 = 1. At both ends the swell is 0, so the scale is 1 and the
    // supertime is 0.
    struct Case { float progress, time, scale, supertime; } cases[] = {
        {0.0f, 0.0f, 1.0f, 0.0f},
        {0.5f, 0.5f, 9.0f, 1.0f},
        {1.0f, 1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const GlassPassUniforms second = glassPassUniforms(false, c.progress, 1920, 1080, 64, 36, 1.0f, 8.0f);
        const GlassPassUniforms third = glassPassUniforms(true, c.progress, 1920, 1080, 64, 36, 1.0f, 8.0f);
        for (const GlassPassUniforms* u : {&second, &third}) {
            EXPECT_NEAR(c.time, u->time, 1e-7) << c.progress;
            // The blend follows the eased time exactly, in both passes.
            EXPECT_EQ(u->time, u->blend);
            EXPECT_NEAR(c.scale, u->scalex, 1e-6) << c.progress;
            EXPECT_EQ(u->scalex, u->scaley);
            EXPECT_EQ(64.0f, u->windowsx);
            EXPECT_EQ(36.0f, u->windowsy);
            EXPECT_EQ(1920.0f, u->resolution.x);
            EXPECT_EQ(1080.0f, u->resolution.y);
        }
        // Supertime is checked only on the third pass.
        EXPECT_NEAR(c.supertime, third.supertime, 1e-6) << c.progress;
    }
    // Exactly the clips' values at the ends: the shaders rely on 0 and 1.
    EXPECT_EQ(0.0f, glassEasedTime(0.0f));
    EXPECT_EQ(1.0f, glassEasedTime(1.0f));
    // A quarter of the way: eased time sin(-pi / 4) / 2 + 1/2, swell sin(eased pi).
    const float eased = glassEasedTime(0.25f);
    // sin(-pi / 4) / 2 + 1/2 = 0.5 - 0.35355, which is about 0.14645.
    EXPECT_NEAR(0.5 - 0.5 * std::sqrt(0.5), eased, 1e-6);
    const double swell = std::sin(double(eased) * M_PI);
    const GlassPassUniforms u = glassPassUniforms(true, 0.25f, 64, 36, 64, 36, 1.0f, 8.0f);
    // The swell is sin(0.14645 * pi), about 0.444, so scalex is about 8 * 0.444 + 1 = 4.55. The 64
    // x 36 resolution does not enter into it.
    EXPECT_NEAR(8.0 * swell + 1.0, u.scalex, 1e-5);
    // 1 - (1 - 0.444)^4 = 1 - 0.0956, which is about 0.904.
    EXPECT_NEAR(1.0 - std::pow(1.0 - swell, 4), u.supertime, 1e-6);
}

TEST(GlassUniforms, BorderOfTheTwoGlassPasses) {
    // The second pass adds 0.001 to the feather value passed in, and the third pass uses it as it
    // is. A feather of 0 therefore gives the second pass 0.001 and the third pass exactly 0.
    EXPECT_FLOAT_EQ(1.001f, glassPassUniforms(false, 0.3f, 64, 36, 1, 1, 1.0f, 8.0f).border);
    EXPECT_EQ(1.0f, glassPassUniforms(true, 0.3f, 64, 36, 1, 1, 1.0f, 8.0f).border);
    EXPECT_FLOAT_EQ(0.001f, glassPassUniforms(false, 0.3f, 64, 36, 1, 1, 0.0f, 8.0f).border);
    EXPECT_EQ(0.0f, glassPassUniforms(true, 0.3f, 64, 36, 1, 1, 0.0f, 8.0f).border);
}

// A 1920 x 1080 frame with square pixels: the worked end points of both angles.
TEST(GlassUniforms, MaskEndPoints) {
    // With square pixels, screenratio = 1920 / 1080 = 1.77778 = r. At 270 the mask runs from (-r,
    // 0.5) to (r + 1, 0.5). At 90 it runs the other way. At 0 it runs vertically from (0.5, r + 1)
    // to (0.5, -r).
    struct Case { float angle; float bx, by, ex, ey; } cases[] = {
        {270.0f, -1.77778f, 0.5f, 2.77778f, 0.5f},
        {0.0f, 0.5f, 2.77778f, 0.5f, -1.77778f},
        {90.0f, 2.77778f, 0.5f, -1.77778f, 0.5f},
    };
    for (const Case& c : cases) {
        const GlassMaskAngleUniforms u = glassMaskAngleUniforms(1920, 1080, 1.0f, c.angle);
        EXPECT_NEAR(1.77778f, u.screenratio, 1e-5);
        EXPECT_EQ(1.0f, u.aspectratio);
        EXPECT_EQ(1920.0f, u.resolution.x);
        EXPECT_NEAR(c.bx, u.beginpoint.x, 1e-5) << c.angle;
        EXPECT_NEAR(c.by, u.beginpoint.y, 1e-5) << c.angle;
        EXPECT_NEAR(c.ex, u.endpoint.x, 1e-5) << c.angle;
        EXPECT_NEAR(c.ey, u.endpoint.y, 1e-5) << c.angle;
    }
    const GlassMaskCenterUniforms centre = glassMaskCenterUniforms(720, 576, 16.0f / 15.0f, 2);
    // Width times pixel aspect over height: 720 * 16/15 / 576 = 768 / 576, which is about 1.333.
    // The mode word 2 reaches centerwipe unchanged.
    EXPECT_FLOAT_EQ(720.0f * (16.0f / 15.0f) / 576.0f, centre.screenratio);
    EXPECT_EQ(2, centre.centerwipe);
    EXPECT_EQ(576.0f, centre.resolution.y);
}

}  // namespace
