// Chroma Leaks' derived values and uniform values against worked numbers.
#include "chroma_leaks_uniforms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The default record: angle 90 followed by the other four parameter words, the reserved words at
// -1, and a last word of 0.
const ChromaLeaksParams defaults = {90, 50, 50, 12, 80, {-1, -1, -1, -1}, 0};

// The derived values fit a = -pi/2 - angle in radians: 90 degrees gives -pi and 0 degrees gives
// -pi/2.
TEST(ChromaLeaksUniforms, DerivedValuesOfTheDefaults) {
    const LeakValues v = leakValues(defaults);
    EXPECT_FLOAT_EQ(float(-M_PI), v.a);
    EXPECT_FLOAT_EQ(2.5f, v.expo);
    EXPECT_FLOAT_EQ(0.5f, v.dist);
    EXPECT_FLOAT_EQ(0.12f, v.thick);
    EXPECT_FLOAT_EQ(0.8f, v.mix);
    ChromaLeaksParams p = defaults;
    p.angle = 0;
    EXPECT_FLOAT_EQ(float(-M_PI / 2), leakValues(p).a);
}

// With a pixel aspect of 1, screenratio = 1920 / 1080 = 1.77778. At t = 0.5 the pass-1 blur vector
// along x is -0.225 / 1.77778 = -0.12656, which is the y value of the angle-0 test divided by the
// ratio. Pass 2 gives -0.1 / 1.77778 = -0.05625.
TEST(ChromaLeaksUniforms, DefaultsAtTheMiddleOfAFullHdFrame) {
    const LeakValues v = leakValues(defaults);
    const Pass1Uniforms u = pass1Uniforms(false, 0.5f, 1920, 1080, 1.0f, v.dist, v.thick, v.expo, v.a);
    EXPECT_FLOAT_EQ(0.5f, u.time);
    EXPECT_FLOAT_EQ(1.6f, u.glowexpansion.x);
    EXPECT_FLOAT_EQ(1.6f, u.glowexpansion.y);
    EXPECT_FLOAT_EQ(0.5f, u.threshold);
    EXPECT_FLOAT_EQ(0.5f, u.smooth);
    EXPECT_FLOAT_EQ(21.25f, u.exposure.x);
    EXPECT_FLOAT_EQ(21.25f, u.exposure.y);
    // bluramount1 is compared exactly rather than with a tolerance.
    EXPECT_EQ(0.0f, u.bluramount1);
    EXPECT_NEAR(1.77778f, u.screenratio, 1e-5);
    EXPECT_NEAR(-0.12656f, u.angledbluramount.x, 1e-5);
    EXPECT_NEAR(0.0f, u.angledbluramount.y, 1e-6);
    EXPECT_FLOAT_EQ(0.5f, u.blend);

    const Pass2Uniforms q = pass2Uniforms(false, 0.5f, 1920, 1080, 1.0f, v.dist, v.mix, v.expo, v.a);
    EXPECT_NEAR(0.38719f, q.smoother.x, 1e-5);
    EXPECT_NEAR(0.69469f, q.smoother.y, 1e-5);
    EXPECT_FLOAT_EQ(0.5f, q.blend);
    EXPECT_NEAR(1.77778f, q.screenratio, 1e-5);
    EXPECT_NEAR(-0.05625f, q.angledbluramount1.x, 1e-6);
    EXPECT_NEAR(0.0f, q.angledbluramount1.y, 1e-6);
}

// The pass-1 blend fits 4t^3 below the middle: 0.25 gives 0.0625 and 0.4 gives 0.256. Above the
// middle it fits 1 - 4(1 - t)^3: 0.6 gives 0.744. The pass-2 blend fits the same curve on u = 2t -
// 0.5 clamped to 0..1, so 0.4 gives u = 0.3 and a blend of 0.108, while 0.25 and 0.75 clamp to 0
// and 1.
TEST(ChromaLeaksUniforms, ProgressAlongTheTransition) {
    const LeakValues v = leakValues(defaults);
    struct Case { float t; float exposure, blend1, blend2; } cases[] = {
        {0.0f, 36.0f, 0.0f, 0.0f},
        {0.25f, 28.625f, 0.0625f, 0.0f},
        {0.75f, 28.625f, 0.9375f, 1.0f},
        {1.0f, 36.0f, 1.0f, 1.0f},
        {0.4f, 0, 0.256f, 0.108f},  // pass 2: u = 0.3, 4 u^3
        {0.6f, 0, 0.744f, 0.892f},  // u = 0.7, 1 - 4 (0.3)^3
    };
    for (const Case& c : cases) {
        const Pass1Uniforms u = pass1Uniforms(false, c.t, 1920, 1080, 1.0f, v.dist, v.thick, v.expo, v.a);
        const Pass2Uniforms q = pass2Uniforms(false, c.t, 1920, 1080, 1.0f, v.dist, v.mix, v.expo, v.a);
        // An exposure of 0 marks a row that checks only the blends.
        if (c.exposure) { EXPECT_NEAR(c.exposure, u.exposure.x, 1e-5) << c.t; }
        EXPECT_NEAR(c.blend1, u.blend, 1e-6) << c.t;
        EXPECT_NEAR(c.blend2, q.blend, 1e-6) << c.t;
        // At both ends of the transition the blur vectors vanish.
        if (c.t == 0.0f || c.t == 1.0f) {
            EXPECT_NEAR(0.0f, u.angledbluramount.x, 1e-7) << c.t;
            EXPECT_NEAR(0.0f, u.angledbluramount.y, 1e-7) << c.t;
            EXPECT_NEAR(0.0f, q.angledbluramount1.x, 1e-7) << c.t;
        }
    }
    // Both halves of the eased blends meet in the middle.
    EXPECT_NEAR(pass2Uniforms(false, 0.4999999f, 8, 8, 1, 0, 0, 0, 0).blend,
                pass2Uniforms(false, 0.5f, 8, 8, 1, 0, 0, 0, 0).blend, 1e-5);
}

// emptyOutgoing mirrors progress: 0.2 becomes t = 0.8. Exposure and blur follow s1 and w1 at 0.8,
// while the pass-1 blend 1 - 4(0.2)^3 equals the falling half at t = 0.8.
TEST(ChromaLeaksUniforms, EmptyOutgoingClipAtProgressPointTwo) {
    const LeakChain chain = leakChain(true, false);
    EXPECT_EQ(LeakChain::emptyOutgoing, chain);
    const float t = leakTime(chain, 0.2f);
    EXPECT_FLOAT_EQ(0.8f, t);
    const LeakValues v = leakValues(defaults);
    // One-source first pass: s1 = sin(0.4 pi), w1 = 0.5 sin(0.3 pi) + 0.5.
    const double s1 = std::sin(M_PI * 0.8 / 2), w1 = 0.5 * std::sin(M_PI * 0.8 - M_PI / 2) + 0.5;
    const Pass1Uniforms u = pass1Uniforms(true, t, 1920, 1080, 1.0f, v.dist, v.thick, v.expo, v.a);
    EXPECT_NEAR(36.0 - 14.75 * s1 * s1, u.exposure.x, 1e-4);
    const double r = 1920.0 / 1080.0;
    EXPECT_NEAR(-0.3 * 0.5 * s1 * w1 * w1 / r, u.angledbluramount.x, 1e-6);
    EXPECT_NEAR(1 - 4 * 0.2 * 0.2 * 0.2, u.blend, 1e-6);
    // The second pass always sees a pixel aspect of 1.
    const Pass2Uniforms q = pass2Uniforms(true, t, 1920, 1080, 1.0f, v.dist, v.mix, v.expo, v.a);
    // Both passes are given a pixel aspect of 1.0 here, so the screen ratio is the plain 1920 /
    // 1080.
    EXPECT_NEAR(r, q.screenratio, 1e-6);
    EXPECT_NEAR(-0.2 * 0.5 * s1 * w1 * w1 / r, q.angledbluramount1.x, 1e-6);
    EXPECT_FLOAT_EQ(1.0f, q.blend);  // T = 0.8 lies past the ramp
}

// A true first argument gives emptyOutgoing whatever the second argument is. Only emptyOutgoing
// changes the time, to 1 - t.
TEST(ChromaLeaksUniforms, ChainCases) {
    EXPECT_EQ(LeakChain::emptyOutgoing, leakChain(true, true));
    EXPECT_EQ(LeakChain::emptyIncoming, leakChain(false, true));
    EXPECT_EQ(LeakChain::bothClips, leakChain(false, false));
    EXPECT_FLOAT_EQ(0.3f, leakTime(LeakChain::emptyIncoming, 0.3f));
    EXPECT_FLOAT_EQ(0.3f, leakTime(LeakChain::bothClips, 0.3f));
    EXPECT_FLOAT_EQ(0.7f, leakTime(LeakChain::emptyOutgoing, 0.3f));
}

// 720 x 576 with a pixel aspect of 16/15 gives a screen ratio of 768 / 576 = 1.3333. At angle 0
// the whole blur of -0.225 lies along y and is not divided by that ratio.
TEST(ChromaLeaksUniforms, PixelAspectAndAngleShapeTheBlurVector) {
    ChromaLeaksParams p = defaults;
    p.angle = 0;  // a = -pi / 2: straight along the rows' normal
    const LeakValues v = leakValues(p);
    const Pass1Uniforms u = pass1Uniforms(false, 0.5f, 720, 576, 16.0f / 15.0f, v.dist, v.thick, v.expo, v.a);
    EXPECT_NEAR(720 * (16.0 / 15.0) / 576, u.screenratio, 1e-6);
    EXPECT_NEAR(0.0f, u.angledbluramount.x, 1e-6);
    EXPECT_NEAR(-0.225f, u.angledbluramount.y, 1e-6);
}

}  // namespace
