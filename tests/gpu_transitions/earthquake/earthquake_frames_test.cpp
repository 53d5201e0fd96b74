// Earthquake frames through the built library: the load rules at the worked numbers, the ends
// at the strongest settings, a shake that is still at both ends and strongest in the middle,
// and a sweep without a jump.
#include "ends_and_sweep.h"
#include "gpu_bed.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace gpubed;

namespace {

TEST(EarthquakeRecord, DefaultsFileWordsOutsideTheirRanges) {
    const struct { int word; int32_t stored, loaded; } cases[] = {
        {0, 101, 25}, {0, 100, 100}, {0, -1, 25}, {3, 0, 0}, {3, 1000, 25},
        {4, -51, 0}, {4, 51, 0}, {4, -50, -50}, {4, 50, 50}, {4, int32_t(0x80000000), 0}};
    int minor = 0;
    for (const auto& c : cases)
        EXPECT_EQ(c.loaded, loadedWord(1601, ++minor, c.word, c.stored)) << c.word << " " << c.stored;
}

TEST(EarthquakeLook, EndsKeptAtTheStrongestShake) {
    expectEndsKeptAndMiddleMoved({100, 100, 100, 100, 50, -1, -1, -1, -1});
    expectEndsKeptAndMiddleMoved({100, 100, 100, 100, -50, -1, -1, -1, -1});
}

// How far the shaken frame lies from the plain cross of the clips (every wiggle at 0).
float shakeAt(GpuHost& shaking, GpuHost& still, int part) {
    Frames a(61, 35, PixelFormatBgra8), b(61, 35, PixelFormatBgra8);
    EXPECT_EQ(0, shaking.render(a, part, 48));
    EXPECT_EQ(0, still.render(b, part, 48));
    return meanDifference(a.output, b.output);
}

TEST(EarthquakeLook, ShakeIsStrongestInTheMiddle) {
    GpuHost shaking, still;
    still.setWords({0, 0, 0, 0, 0, -1, -1, -1, -1});
    const float start = shakeAt(shaking, still, 0), early = shakeAt(shaking, still, 3),
                middle = shakeAt(shaking, still, 24), end = shakeAt(shaking, still, 48);
    EXPECT_EQ(0.0f, start);
    EXPECT_EQ(0.0f, end);
    EXPECT_GT(middle, 0.03f);
    EXPECT_GT(middle, 2 * early);
}

TEST(EarthquakeLook, SweepHasNoJump) {
    GpuHost g;
    Frames f(80, 45, PixelFormatBgra8);
    const SweepMeasure m = sweep(g, f, 48);
    EXPECT_LT(m.largestStep, 0.08f);
    EXPECT_LT(m.firstFrame, 0.02f);
    EXPECT_LT(m.lastFrame, 0.02f);
}

}  // namespace
