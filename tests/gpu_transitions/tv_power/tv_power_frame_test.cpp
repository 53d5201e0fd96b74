// TV Power frames through the built library: which clip plays when one or both are empty,
// the look of the power-off (a bright line, then a dot, then nothing) and a sweep without
// jumps.
#include "gpu_bed.h"
#include "sample_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace gpubed;
using subhost::HostFrame;

namespace {

// Opaque pixels of a frame, and the mean brightness of its rows around the middle and far
// from it.
struct Shape {
    int visible = 0;
    float middleRows = 0, outerRows = 0, middleColumns = 0, outerColumns = 0;
};

Shape shapeOf(const HostFrame& f) {
    Shape s;
    const int w = f.width(), h = f.height();
    int nMid = 0, nOut = 0, cMid = 0, cOut = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float p[4];
            f.get(x, y, p);
            const float light = (p[0] + p[1] + p[2]) / 3 * p[3];
            if (p[3] > 0.02f) ++s.visible;
            if (std::abs(y - h / 2) <= 1) s.middleRows += light, ++nMid;
            else if (std::abs(y - h / 2) > h / 4) s.outerRows += light, ++nOut;
            if (std::abs(y - h / 2) <= 1) {
                if (std::abs(x - w / 2) <= 2) s.middleColumns += light, ++cMid;
                else if (std::abs(x - w / 2) > w / 4) s.outerColumns += light, ++cOut;
            }
        }
    s.middleRows /= nMid, s.outerRows /= nOut, s.middleColumns /= cMid, s.outerColumns /= cOut;
    return s;
}

TEST(TvPowerLook, PowersOffToALineThenADotThenNothingAndBackOn) {
    GpuHost g;
    Frames f(96, 54, PixelFormatBgra8);
    // p 0.21: time 0.42, the picture is a bright line across the middle.
    ASSERT_EQ(0, g.render(f, 10, 48));
    Shape line = shapeOf(f.output);
    EXPECT_GT(line.middleRows, 0.4f);
    EXPECT_LT(line.outerRows, 0.05f);
    // p 0.3: time 0.6, a dot in the middle.
    ASSERT_EQ(0, g.render(f, 14, 48));
    Shape dot = shapeOf(f.output);
    EXPECT_GT(dot.middleColumns, 0.3f);
    EXPECT_LT(dot.outerColumns, 0.1f);
    // p 0.5: time 1, the set is off: nothing shows.
    ASSERT_EQ(0, g.render(f, 24, 48));
    EXPECT_EQ(0, shapeOf(f.output).visible);
    // p 0.75: time 0.25, the incoming clip powering on, half squeezed: an opaque band around
    // the middle, nothing at the top and bottom.
    ASSERT_EQ(0, g.render(f, 36, 48));
    Shape on = shapeOf(f.output);
    EXPECT_GT(on.visible, 96 * 54 / 10);
    EXPECT_LT(on.visible, 96 * 54 * 8 / 10);
}

TEST(TvPowerLook, SweepHasNoJump) {
    GpuHost g;
    Frames f(80, 45, PixelFormatBgra8);
    const float largest = largestSweepStep(g, f, 48);
    // The quickest change is the picture collapsing into its line (about 0.13 per frame
    // here); nothing else comes near it, and the two clips meet at the middle with nothing
    // showing.
    EXPECT_LT(largest, 0.16f);
}

// One empty clip hands the whole transition to the other; with both empty the incoming one
// plays, as the rules say.
TEST(TvPowerLook, EmptyClipsHandTheTransitionToTheOther) {
    GpuHost g;
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        Frames f(40, 22, format);
        subhost::paintEmptyClip(f.outgoing);
        // Only the incoming clip: at 0 its time is 1 (nothing), at 1 it shows as it is.
        ASSERT_EQ(0, g.render(f, 0, 48));
        EXPECT_EQ(0, shapeOf(f.output).visible);
        ASSERT_EQ(0, g.render(f, 48, 48));
        EXPECT_LE(maxSteps(f.output, f.incoming), 1.0f);
        // At the middle its time is 0.25: part of it already shows.
        ASSERT_EQ(0, g.render(f, 24, 48));
        EXPECT_GT(shapeOf(f.output).visible, 0);

        subhost::paintSampleClip(f.outgoing, 0);
        subhost::paintEmptyClip(f.incoming);
        // Only the outgoing clip: time = progress, from the clip to nothing.
        ASSERT_EQ(0, g.render(f, 0, 48));
        EXPECT_LE(maxSteps(f.output, f.outgoing), 1.0f);
        ASSERT_EQ(0, g.render(f, 48, 48));
        EXPECT_EQ(0, shapeOf(f.output).visible);

        subhost::paintEmptyClip(f.outgoing);
        // Both empty: the incoming clip plays, and shows (as the empty clip it is) at 1.
        ASSERT_EQ(0, g.render(f, 48, 48));
        EXPECT_LE(maxSteps(f.output, f.incoming), 1.0f);
        std::string why;
        EXPECT_TRUE(g.host.balanced(&why)) << why;
    }
}

}  // namespace
