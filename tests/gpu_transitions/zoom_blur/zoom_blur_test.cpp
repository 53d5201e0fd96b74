// Zoom Blur: its uniform formulas against the worked numbers, what its defaults file loads,
// and its frames through the built library (the ends at the strongest settings, a sweep,
// the image-border modes and the clip-B flag). Host versions 63x.
#include "defaults_folder.h"
#include "gpu_bed.h"
#include "cubic_blend.h"
#include "zoom_blur_uniforms.h"
#include "gl_entry_points.h"

#include <gtest/gtest.h>

#include <climits>

using namespace gpufx;
using namespace gpubed;
using subhost::HostFrame;

namespace {

const ZoomBlurParams defaults = {0, 0, 25, 75, 50, 0, 25, 2, {-1, -1, -1}, 0};

ZoomPass1Uniforms pass1At(const ZoomBlurParams& params, float progress) {
    const ZoomValues v = zoomValues(params);
    return zoomPass1Uniforms(progress, v.cx, v.cy, v.z, v.b, v.m, v.invertClipB);
}

TEST(ZoomBlurUniforms, DerivedValuesFollowTheDirectionSlider) {
    const ZoomValues v = zoomValues(defaults);
    EXPECT_FLOAT_EQ(0.5f, v.cx);
    EXPECT_FLOAT_EQ(0.5f, v.cy);
    EXPECT_FLOAT_EQ(-0.25f, v.z);
    EXPECT_FLOAT_EQ(0.75f, v.b);
    EXPECT_FLOAT_EQ(0.0f, v.m);
    EXPECT_FLOAT_EQ(0.25f, v.e);
    struct Case { int32_t direction; float z, m; } cases[] = {
        {0, 0.25f, 0.5f}, {-50, 0.25f, 1.0f}, {1, -0.25f, 0.49f}, {-1, 0.25f, 0.51f}};
    for (const Case& c : cases) {
        ZoomBlurParams p = defaults;
        p.zoomDirection = c.direction;
        EXPECT_FLOAT_EQ(c.z, zoomValues(p).z) << c.direction;
        EXPECT_FLOAT_EQ(c.m, zoomValues(p).m) << c.direction;
    }
    ZoomBlurParams corner = defaults;
    corner.centerX = -50;
    corner.centerY = 50;
    EXPECT_FLOAT_EQ(0.0f, zoomValues(corner).cx);
    EXPECT_FLOAT_EQ(1.0f, zoomValues(corner).cy);
}

TEST(ZoomBlurUniforms, EachClipIsAtRestAtItsOwnEnd) {
    const ZoomPass1Uniforms start = pass1At(defaults, 0.0f);
    EXPECT_FLOAT_EQ(1.0f, start.zoomfactor1);
    EXPECT_FLOAT_EQ(0.0f, start.bluramount1);
    EXPECT_FLOAT_EQ(4.0f, start.zoomfactor2);
    EXPECT_FLOAT_EQ(0.225f, start.bluramount2);
    EXPECT_FLOAT_EQ(0.0f, start.blend);
    const ZoomPass1Uniforms end = pass1At(defaults, 1.0f);
    EXPECT_FLOAT_EQ(float(1.0 - 2.0 / 8.2), end.zoomfactor1);
    EXPECT_FLOAT_EQ(0.225f, end.bluramount1);
    EXPECT_FLOAT_EQ(1.0f, end.zoomfactor2);
    EXPECT_FLOAT_EQ(0.0f, end.bluramount2);
    EXPECT_FLOAT_EQ(1.0f, end.blend);
    for (float t : {0.0f, 0.3f, 1.0f}) {
        const ZoomPass1Uniforms u = pass1At(defaults, t);
        EXPECT_FLOAT_EQ(t, u.time);
        EXPECT_FLOAT_EQ(1.0f, u.centerofblur1);
        EXPECT_FLOAT_EQ(0.0f, u.centerofblur2);
        EXPECT_FLOAT_EQ(0.5f, u.rotationPointX);
        EXPECT_FLOAT_EQ(0.5f, u.rotationPointY);
        EXPECT_EQ(cubicBlend(t), u.blend);
    }
    // Middle: 1 + 0.25 (-2 / 4.7) and 1 + 0.25 (2 x 1.5 x 0.5); blend 0.5.
    const ZoomPass1Uniforms mid = pass1At(defaults, 0.5f);
    EXPECT_FLOAT_EQ(float(1.0 - 0.5 / 4.7), mid.zoomfactor1);
    EXPECT_FLOAT_EQ(1.375f, mid.zoomfactor2);
    EXPECT_FLOAT_EQ(0.5f, mid.blend);
}

TEST(ZoomBlurUniforms, OnlyOneInvertsClipB) {
    ZoomBlurParams p = defaults;
    p.zoomDirection = 20;  // z = -0.25, m = 0.3: the mirrored centre differs
    for (int32_t invert : {0, 1, 2, -1}) {
        p.invertClipB = invert;
        const ZoomPass1Uniforms u = pass1At(p, 0.0f);
        if (invert == 1) {
            // The same zoom sign as clip A: shrinking (z8 = -2, q = 1).
            EXPECT_FLOAT_EQ(float(1.0 - 2.0 / 8.2), u.zoomfactor2);
            EXPECT_FLOAT_EQ(u.centerofblur1, u.centerofblur2);
        } else {
            EXPECT_FLOAT_EQ(4.0f, u.zoomfactor2) << invert;
            EXPECT_FLOAT_EQ(0.3f, u.centerofblur2) << invert;
            EXPECT_FLOAT_EQ(0.7f, u.centerofblur1) << invert;
        }
    }
}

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

TEST(ZoomBlurUniforms, ImageBorderChoosesTheWrapMode) {
    const struct { int32_t word; int32_t mode; } cases[] = {
        {0, GL_CLAMP_TO_EDGE},   {1, GL_REPEAT},        {2, GL_MIRRORED_REPEAT},
        {3, GL_CLAMP_TO_BORDER}, {4, GL_CLAMP_TO_EDGE}, {7, GL_CLAMP_TO_EDGE},
        {-1, GL_CLAMP_TO_EDGE},  {INT_MAX, GL_CLAMP_TO_EDGE}};
    for (const auto& c : cases) EXPECT_EQ(c.mode, zoomWrapMode(c.word)) << c.word;
}

TEST(ZoomBlurUniforms, ExtremeWordsAreCombinedWithoutOverflow) {
    ZoomBlurParams z = defaults;
    z.centerX = INT_MAX;
    z.centerY = INT_MIN;
    z.zoomAmount = INT_MIN;
    z.zoomDirection = INT_MIN;
    const ZoomValues v = zoomValues(z);
    EXPECT_FLOAT_EQ(float(2147483697.0 / 100.0), v.cx);
    EXPECT_FLOAT_EQ(float(-2147483598.0 / 100.0), v.cy);
    EXPECT_FLOAT_EQ(float(-2147483648.0 / 100.0), v.z);  // zoomDirection below 0: sign kept
    EXPECT_FLOAT_EQ(float(2147483698.0 / 100.0), v.m);
    z.zoomDirection = 1;  // negates INT_MIN
    EXPECT_FLOAT_EQ(float(2147483648.0 / 100.0), zoomValues(z).z);
}

// A defaults file holding the built-in values with one word changed; what that word becomes.
TEST(ZoomBlurRecord, DefaultsFileWordsPassTheirRanges) {
    const struct { int word; int32_t stored, loaded; } cases[] = {
        {0, 51, 0},  {0, -51, 0}, {0, -50, -50}, {4, 51, 50}, {4, -51, 50}, {4, -50, -50},
        {7, 4, 2},   {7, 3, 3},   {2, -1, 25},   {6, INT_MIN, 25},
    };
    int minor = 0;
    for (const auto& c : cases)
        EXPECT_EQ(c.loaded, loadedWord(630, ++minor, c.word, c.stored)) << "word " << c.word << " = " << c.stored;
}

// Every value word at the far end of its slider, where the ends are hardest to keep.
TEST(ZoomBlurFrame, StrongestSettingsKeepTheEndsAndMoveTheMiddle) {
    expectEndsKeptAndMiddleMoved({50, -50, 100, 100, -50, 1, 100, 3});
}

TEST(ZoomBlurFrame, SweepHasNoJump) {
    GpuHost g;
    Frames f(64, 36, PixelFormatBgra8);
    // One frame of 48 never moves the picture by more than a few percent on average.
    EXPECT_LT(largestSweepStep(g, f, 48), 0.06f);
}

// At progress 0.75 with the incoming clip shrunk (zoom towards, 100 %), no streaks and no
// flash, the left edge of the output shows what lies left of the incoming clip. Both clips
// run from red 0 at the left edge to 1 at the right.
void leftEdgeAfterZoom(int32_t imageBorder, float& red, float& alpha) {
    GpuHost g;
    g.setWords({0, 0, 100, 0, -50, 0, 0, imageBorder});
    Frames f(61, 21, PixelFormatBgra8);
    auto ramp = [](int x, int, float p[4]) { p[0] = 0.2f, p[1] = 0.2f, p[2] = (x + 0.5f) / 61, p[3] = 1.0f; };
    f.outgoing.fill(ramp);
    f.incoming.fill(ramp);
    EXPECT_EQ(0, g.render(f, 3, 4));
    float p[4];
    f.output.get(0, 10, p);
    red = p[2], alpha = p[3];
}

TEST(ZoomBlurFrame, ImageBorderDecidesWhatLiesBeyondTheEdge) {
    float edgeRed, edgeAlpha;
    leftEdgeAfterZoom(0, edgeRed, edgeAlpha);
    EXPECT_LT(edgeRed, 0.06f);
    EXPECT_GT(edgeAlpha, 0.98f);
    const struct { int32_t word; float redLow, redHigh, alphaLow, alphaHigh; } cases[] = {
        {1, 0.6f, 1.0f, 0.98f, 1.0f},    // repeated: the right side of the picture
        {2, 0.07f, 0.25f, 0.98f, 1.0f},  // mirrored: the columns next to the edge again
        {3, 0.0f, 1.0f, 0.0f, 0.2f},     // transparent: only the outgoing clip's share covers it
    };
    for (const auto& c : cases) {
        float red, alpha;
        leftEdgeAfterZoom(c.word, red, alpha);
        EXPECT_GE(red, c.redLow) << c.word;
        EXPECT_LE(red, c.redHigh) << c.word;
        EXPECT_GE(alpha, c.alphaLow) << c.word;
        EXPECT_LE(alpha, c.alphaHigh) << c.word;
    }
    // Words beyond the list (a record handed back by a host) repeat the edge pixels.
    for (int32_t word : {4, 7, -1, INT_MAX}) {
        float red, alpha;
        leftEdgeAfterZoom(word, red, alpha);
        EXPECT_NEAR(edgeRed, red, 0.5f / 255) << word;
        EXPECT_NEAR(edgeAlpha, alpha, 0.5f / 255) << word;
    }
}

// The flag moves only the incoming clip's set: it changes the middle, not the ends, and any
// value but 1 renders like 0.
TEST(ZoomBlurFrame, InvertFlagActsOnTheIncomingClipOnly) {
    expectIncomingClipFlag({{4, 20}}, 5, 0, 4);  // direction 20: the mirrored centre differs
}

}  // namespace
