// Chaos end to end through the built plug-in: the same progress, the same picture; the axis
// threshold; words from records the dialog did not edit; the answer to another format.
#include "chaos_params.h"
#include "render_bed.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace renderbed;

namespace {

const ChaosParams defaults{32, 0, 35, 1, 16};

class Chaos : public ::testing::Test {
protected:
    Plugin plugin{pluginPath("Ombrix_Chaos.prm")};
    void SetUp() override { ASSERT_TRUE(plugin.loaded()) << plugin.error(); }
    int32_t renderAt(Clips& clips, const ChaosParams& p, int numerator, int denominator = 100) {
        return render(plugin, p, clips, numerator, denominator);
    }
};

TEST_F(Chaos, TheSameProgressGivesTheSamePicture) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        Clips a(31, 19, format), b(31, 19, format);
        ASSERT_EQ(0, renderAt(a, defaults, 42));
        ASSERT_EQ(0, renderAt(b, defaults, 42));
        EXPECT_EQ(a.output.packedBytes(), b.output.packedBytes()) << formatName(format);
        ASSERT_EQ(0, renderAt(b, defaults, 43));
        EXPECT_NE(a.output.packedBytes(), b.output.packedBytes()) << formatName(format);
    }
}

TEST_F(Chaos, HVsV100ZoomsOnlyAlongY) {
    // Clips that change only from column to column: a zoom along y leaves them as they are, so
    // every frame equals the frame without any zoom; with hVsV 0 the x zoom shows.
    const PrPixelFormat format = PixelFormatBgraFloat;
    Clips a(29, 13, format), b(29, 13, format);
    for (Clips* c : {&a, &b}) {
        c->outgoing.fill([](int x, int, float px[4]) { px[0] = x / 28.0f; px[1] = 0.5f; px[2] = 1 - x / 28.0f; px[3] = 1; });
        c->incoming.fill([](int x, int, float px[4]) { px[0] = (x % 3) / 2.0f; px[1] = x / 28.0f; px[2] = 0.2f; px[3] = 1; });
    }
    int xFrames = 0;
    for (int n = 0; n <= 100; n += 20) {
        ASSERT_EQ(0, renderAt(a, ChaosParams{100, 0, 100, 1, 50}, n));
        ASSERT_EQ(0, renderAt(b, ChaosParams{0, 0, 100, 1, 50}, n));
        EXPECT_EQ(a.output.packedBytes(), b.output.packedBytes()) << n;
        ASSERT_EQ(0, renderAt(a, ChaosParams{100, 0, 0, 1, 50}, n));
        xFrames += a.output.packedBytes() != b.output.packedBytes();
    }
    EXPECT_GE(xFrames, 5);
}

TEST_F(Chaos, WordsOutsideTheDialogRangesReadOnlyInsideTableAndFrame) {
    // Frames packed tightly against guard pages at either edge: a read past the first or last
    // pixel ends the test program. Each record renders as the record with its words held.
    struct Case { ChaosParams raw, held; int numerator; PrPixelFormat format; GuardEdge edge; };
    const PrPixelFormat eight = PixelFormatBgra8, flt = PixelFormatBgraFloat;
    const Case cases[] = {
        {{32, 0, 35, 25, 16}, {32, 0, 35, 20, 16}, 100, flt, GuardEdge::end},
        {{32, 0, 35, -10, 16}, {32, 0, 35, 1, 16}, 0, eight, GuardEdge::end},
        {{-60, 0, 35, 1, 16}, {0, 0, 35, 1, 16}, 50, flt, GuardEdge::start},
        {{INT_MIN, 0, 0, 1, 16}, {0, 0, 0, 1, 16}, 70, eight, GuardEdge::start},
        {{100000, 0, 35, 1, 16}, {100, 0, 35, 1, 16}, 30, flt, GuardEdge::end},
        {{32, 0, 35, 1, 1000}, {32, 0, 35, 1, 100}, 60, eight, GuardEdge::end},
        {{100, 0, 100, 1, -1000}, {100, 0, 100, 1, 0}, 90, flt, GuardEdge::start},
    };
    for (const Case& c : cases) {
        Clips raw(7, 5, c.format, 0, c.edge), held(7, 5, c.format);
        ASSERT_EQ(0, renderAt(raw, c.raw, c.numerator));
        ASSERT_EQ(0, renderAt(held, c.held, c.numerator));
        EXPECT_EQ(held.output.packedBytes(), raw.output.packedBytes()) << c.raw.pattern << " " << c.raw.chaos;
    }
}

TEST_F(Chaos, AnotherFormatIsRefused) {
    Clips odd(9, 7, PrPixelFormat(0x32315559));
    EXPECT_EQ(100, renderAt(odd, defaults, 50));
}

}  // namespace
