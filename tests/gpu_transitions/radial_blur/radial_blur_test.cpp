// Radial Blur: its uniform formulas against the worked numbers, what its defaults file
// loads, and its frames through the built library (the ends at the strongest settings, a
// sweep, the clip-B flag and the unfiltered float path). Host versions 64x.
#include "defaults_folder.h"
#include "gpu_bed.h"
#include "radial_blur_uniforms.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace gpubed;
using subhost::HostFrame;

namespace {

const RadialBlurParams defaults = {50, 0, 0, 50, 0, 25, {-1, -1, -1, -1}, 0};

RadialPass1Uniforms pass1At(const RadialBlurParams& params, float progress) {
    const RadialValues v = radialValues(params);
    return radialPass1Uniforms(1920, 1080, v.b, v.cx, v.cy, v.direction, v.k, 1.0f, progress);
}

TEST(RadialBlurUniforms, SpinsHandOverFromTheIncomingSetToTheOutgoingOne) {
    const float b = 0.5f;
    const struct { float t, r1, r2; } cases[] = {
        {0.0f, 2.55f * b, 0.0f}, {0.5f, 1.275f * b, 1.275f * b}, {1.0f, 0.0f, 2.55f * b}};
    for (const auto& c : cases) {
        const RadialPass1Uniforms u = pass1At(defaults, c.t);
        EXPECT_NEAR(c.r1, u.d_rotation1, 1e-6) << c.t;
        EXPECT_NEAR(c.r2, u.d_rotation2, 1e-6) << c.t;
        EXPECT_FLOAT_EQ(c.t, u.blend);
        EXPECT_NEAR(1.77778f, u.distortion, 1e-5);
        EXPECT_FLOAT_EQ(0.5f, u.rotationPointX);
    }
    const RadialPass1Uniforms half = radialPass1Uniforms(100, 50, 1.0f, 0.5f, 0.5f, 0, 1, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(1.0f, half.distortion);
}

TEST(RadialBlurUniforms, DirectionAndReverseFlagPlaceTheStarts) {
    const struct { int32_t direction, reverse; float start1, start2; } cases[] = {
        // shares of d_rotation1 and d_rotation2
        {50, 0, 1.0f, 0.0f},  {50, 1, 0.0f, 0.0f},  {-50, 0, 0.0f, 1.0f},
        {-50, 1, 1.0f, 1.0f}, {0, 0, 0.5f, 0.5f},   {0, 1, 0.5f, 0.5f},
        {20, 2, 0.3f, 0.3f},  {20, 1, 0.3f, 0.3f},  {20, 0, 0.7f, 0.3f}};
    for (const auto& c : cases) {
        RadialBlurParams p = defaults;
        p.blurDirection = c.direction;
        p.reverseClipB = c.reverse;
        const RadialPass1Uniforms u = pass1At(p, 0.5f);
        EXPECT_NEAR(c.start1 * u.d_rotation1, u.rotation_start1, 1e-6) << c.direction << " " << c.reverse;
        EXPECT_NEAR(c.start2 * u.d_rotation2, u.rotation_start2, 1e-6) << c.direction << " " << c.reverse;
    }
}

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

TEST(RadialBlurUniforms, ExtremeWordsAreCombinedWithoutOverflow) {
    RadialBlurParams r = defaults;
    r.centerX = INT_MAX;
    r.blurDirection = INT_MIN;
    r.reverseClipB = INT_MIN;
    const RadialValues v = radialValues(r);
    EXPECT_FLOAT_EQ(float(2147483697.0 / 100.0), v.cx);
    EXPECT_EQ(INT_MAX, v.direction);  // -INT_MIN, which as a float is the same number
    EXPECT_NE(1, v.k);
    const RadialPass1Uniforms u = radialPass1Uniforms(64, 48, 0.5f, 0.5f, 0.5f, v.direction, v.k, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(u.d_rotation2 * float(2147483698.0) / 100.0f, u.rotation_start2);
    EXPECT_FLOAT_EQ(u.d_rotation1 * float(2147483698.0) / 100.0f, u.rotation_start1);
}

// A defaults file holding the built-in values with one word changed; what that word becomes.
TEST(RadialBlurRecord, DefaultsFileWordsPassTheirRanges) {
    const struct { int word; int32_t stored, loaded; } cases[] = {
        {1, 51, 0}, {1, -51, 0}, {2, -50, -50}, {3, 51, 50}, {3, -50, -50},
        {4, 2, 0},  {5, 101, 25}, {0, -1, 50},  {3, INT_MAX, 50},
    };
    int minor = 0;
    for (const auto& c : cases)
        EXPECT_EQ(c.loaded, loadedWord(640, ++minor, c.word, c.stored)) << "word " << c.word << " = " << c.stored;
}

// Every value word at the far end of its slider, where the ends are hardest to keep.
TEST(RadialBlurFrame, StrongestSettingsKeepTheEndsAndMoveTheMiddle) {
    expectEndsKeptAndMiddleMoved({100, -50, 50, -50, 1, 100});
}

TEST(RadialBlurFrame, SweepHasNoJump) {
    GpuHost g;
    Frames f(64, 36, PixelFormatBgra8);
    EXPECT_LT(largestSweepStep(g, f, 48), 0.06f);
}

// The flag moves only the incoming clip's set (set 1): it changes the middle, not the ends,
// and any value but 0 renders like 1.
TEST(RadialBlurFrame, ReverseFlagActsOnTheIncomingClipOnly) {
    expectIncomingClipFlag({{3, 20}}, 4, 1, 4);  // direction 20: both flag values start a spin
}

// Mean difference between neighbouring pixels along the rows: how rough a picture is.
float roughness(const HostFrame& f) {
    double sum = 0;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 1; x < f.width(); ++x) {
            float p[4], q[4];
            f.get(x - 1, y, p), f.get(x, y, q);
            for (int c = 0; c < 3; ++c) sum += std::fabs(p[c] - q[c]);
        }
    return float(sum / (3.0 * (f.width() - 1) * f.height()));
}

// The float format samples its clips without filtering; the spin must come out as smooth as
// the filtered 8-bit one, and look the same.
TEST(RadialBlurFrame, UnfilteredFloatSpinIsAsSmoothAsTheFilteredOne) {
    GpuHost g;
    Frames eight(96, 54, PixelFormatBgra8), flt(96, 54, PixelFormatBgraFloat);
    EXPECT_EQ(0, g.render(eight, 3, 8));
    EXPECT_EQ(0, g.render(flt, 3, 8));
    EXPECT_LT(meanDifference(eight.output, flt.output), 0.02f);
    EXPECT_LT(roughness(flt.output), 1.4f * roughness(eight.output));
}

}  // namespace
