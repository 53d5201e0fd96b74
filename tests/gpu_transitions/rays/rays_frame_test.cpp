// Rays frames through the built library: the wipe runs from the side the dial points to, its
// edge throws light strongest in the middle of the transition, and a sweep has no jump.
#include "gpu_bed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace gpubed;
using subhost::HostFrame;

namespace {

// Share of a frame's pixels (in a column band at `x0`..`x1`) closer to the incoming clip
// than to the outgoing one.
float incomingShare(const Frames& f, int x0, int x1) {
    int n = 0, in = 0;
    for (int y = 0; y < f.output.height(); ++y)
        for (int x = x0; x < x1; ++x) {
            float o[4], a[4], b[4];
            f.output.get(x, y, o), f.outgoing.get(x, y, a), f.incoming.get(x, y, b);
            float da = 0, db = 0;
            for (int c = 0; c < 4; ++c) da += std::fabs(o[c] - a[c]), db += std::fabs(o[c] - b[c]);
            ++n;
            if (db < da) ++in;
        }
    return float(in) / n;
}

TEST(RaysLook, WipeRunsFromTheSideTheDialPointsTo) {
    GpuHost g;
    for (int angle : {90, 270}) {
        g.host.params()[0] = angle;
        Frames f(64, 36, PixelFormatBgra8);
        ASSERT_EQ(0, g.render(f, 24, 48));  // half way: one side passed, the other not
        const float left = incomingShare(f, 0, 16), right = incomingShare(f, 48, 64);
        if (angle == 90) {
            EXPECT_GT(right, 0.9f);
            EXPECT_LT(left, 0.1f);
        } else {
            EXPECT_GT(left, 0.9f);
            EXPECT_LT(right, 0.1f);
        }
    }
}

// Light the passes add over a plain grey crossing (outgoing and incoming alike, so only the
// light differs from it).
float addedLight(GpuHost& g, int part) {
    Frames f(64, 36, PixelFormatBgra8);
    f.outgoing.fillSolid(0.3f, 0.3f, 0.3f, 1.0f);
    f.incoming.fillSolid(0.3f, 0.3f, 0.3f, 1.0f);
    EXPECT_EQ(0, g.render(f, part, 48));
    return meanDifference(f.output, f.incoming);
}

TEST(RaysLook, LightIsStrongestInTheMiddleAndGoneAtTheEnds) {
    GpuHost g;
    const float start = addedLight(g, 0), early = addedLight(g, 16), middle = addedLight(g, 24),
                end = addedLight(g, 48);
    EXPECT_EQ(0.0f, start);
    EXPECT_EQ(0.0f, end);
    EXPECT_GT(middle, 0.02f);
    EXPECT_GT(middle, early);
    // In the glow colour: the default dark blue makes the light bluer than it is red.
    Frames f(64, 36, PixelFormatBgra8);
    f.outgoing.fillSolid(0.3f, 0.3f, 0.3f, 1.0f);
    f.incoming.fillSolid(0.3f, 0.3f, 0.3f, 1.0f);
    ASSERT_EQ(0, g.render(f, 24, 48));
    double blue = 0, red = 0;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 64; ++x) {
            float p[4];
            f.output.get(x, y, p);
            blue += p[0], red += p[2];
        }
    EXPECT_GT(blue, red * 1.02);
}

TEST(RaysLook, SweepHasNoJump) {
    GpuHost g;
    Frames f(80, 45, PixelFormatBgra8);
    const float largest = largestSweepStep(g, f, 48);
    // The wipe crosses the picture mostly in the middle third, on the eased blend.
    EXPECT_LT(largest, 0.12f);
}

}  // namespace
