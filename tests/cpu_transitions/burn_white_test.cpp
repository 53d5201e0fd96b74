// Burn White end to end: the built plug-in driven through the substitute host; every fault
// switch of the host; frame shapes (padded rows, single pixels, three rows, odd widths, bounds
// with an offset, frames wide enough for several column strips of the vertical blur in every
// band, all between guard pages), each giving the same pixels as tightly packed frames.
#include "burn_white_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

using namespace burnwhite;

namespace {

class BurnWhite : public ::testing::Test {
protected:
    Plugin plugin{pluginPath("Ombrix_Burn_White.prm")};
    void SetUp() override { ASSERT_TRUE(plugin.loaded()) << plugin.error(); }

    // Renders outgoing/incoming into `out` at numerator / denominator; returns the result.
    int32_t render(HostFrame& outgoing, HostFrame& incoming, HostFrame& out, int32_t numerator,
                   int32_t denominator = 100, const BurnWhiteParams& p = burnWhiteDefaults()) {
        Host host;
        giveParams(host, p);
        host.setFrames(&outgoing, &incoming, &out);
        host.setProgress(numerator, denominator);
        const int32_t result = plugin.call(selectorExecute, host);
        std::string why;
        EXPECT_TRUE(host.balanced(&why)) << why;
        EXPECT_TRUE(out.paddingIntact());
        return result;
    }
};

// The tests that hold on both roads run once per format.
class BurnWhiteRoads : public BurnWhite, public ::testing::WithParamInterface<PrPixelFormat> {};
INSTANTIATE_TEST_SUITE_P(Formats, BurnWhiteRoads,
                         ::testing::Values(PrPixelFormat(PixelFormatBgra8), PrPixelFormat(PixelFormatBgraFloat)),
                         [](const ::testing::TestParamInfo<PrPixelFormat>& info) {
                             return std::string(info.param == PixelFormatBgra8 ? "EightBit" : "Float");
                         });

// Colours within one step of 8-bit truncation (or float rounding) of the clip's; alpha the
// clip's on the float road and opaque on the 8-bit one.
void expectShows(const HostFrame& out, const HostFrame& clip, const char* what) {
    const bool eight = out.format() == PixelFormatBgra8;
    const float tolerance = eight ? 1.01f / 255.0f : 1e-6f;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            float got[4], want[4];
            out.get(x, y, got);
            clip.get(x, y, want);
            for (int c = 0; c < 3; ++c) ASSERT_NEAR(want[c], got[c], tolerance) << what << " " << x << "," << y;
            ASSERT_EQ(eight ? 1.0f : want[3], got[3]) << what << " " << x << "," << y;
        }
}

TEST_P(BurnWhiteRoads, TheEndsShowTheirClips) {
    const PrPixelFormat format = GetParam();
    Clips clips(48, 27, format);
    ASSERT_EQ(0, render(clips.outgoing, clips.incoming, clips.output, 0));
    expectShows(clips.output, clips.outgoing, format == PixelFormatBgra8 ? "8-bit, t = 0" : "float, t = 0");
    ASSERT_EQ(0, render(clips.outgoing, clips.incoming, clips.output, 100));
    expectShows(clips.output, clips.incoming, format == PixelFormatBgra8 ? "8-bit, t = 1" : "float, t = 1");
}

TEST_P(BurnWhiteRoads, TheMiddleBelongsToTheFirstHalf) {
    // A black outgoing clip stays black at the height of the burn; the incoming one glows.
    const PrPixelFormat format = GetParam();
    HostFrame black(40, 30, format), incoming(40, 30, format), out(40, 30, format);
    black.fillSolid(0, 0, 0, 1);
    paintSampleClip(incoming, 1);
    HostFrame allBlack(40, 30, format);
    allBlack.fillSolid(0, 0, 0, 1);
    ASSERT_EQ(0, render(black, incoming, out, 50));
    EXPECT_EQ(0.0f, out.maxDifference(allBlack)) << format;
    ASSERT_EQ(0, render(black, incoming, out, 51));
    EXPECT_GT(out.maxDifference(allBlack), 0.5f) << format;
}

TEST_P(BurnWhiteRoads, EachHalfTakesItsOwnColour) {
    // Renders that differ only in the colour of the other half are identical.
    struct Case { int numerator; bool usesColor1; };
    // At 0.5 itself the glow is white wherever the clip is not black, so the colours show
    // only on either side of it.
    const Case cases[] = {{30, true}, {45, true}, {55, false}, {75, false}};
    const PrPixelFormat format = GetParam();
    for (const Case& c : cases) {
        Clips a(32, 18, format), b(32, 18, format);
        BurnWhiteParams p = burnWhiteDefaults();
        p.color1 = 0xFF2000;
        p.color2 = 0x0020FF;
        ASSERT_EQ(0, render(a.outgoing, a.incoming, a.output, c.numerator, 100, p));
        BurnWhiteParams q = p;
        (c.usesColor1 ? q.color2 : q.color1) = 0x00FF00;
        ASSERT_EQ(0, render(b.outgoing, b.incoming, b.output, c.numerator, 100, q));
        EXPECT_EQ(0.0f, a.output.maxDifference(b.output)) << c.numerator;
        BurnWhiteParams r = p;
        (c.usesColor1 ? r.color1 : r.color2) = 0x00FF00;
        ASSERT_EQ(0, render(b.outgoing, b.incoming, b.output, c.numerator, 100, r));
        EXPECT_GT(a.output.maxDifference(b.output), 0.0f) << c.numerator;
    }
}

TEST_P(BurnWhiteRoads, TheGlowBrightensAndSpreads) {
    const PrPixelFormat format = GetParam();
    Clips clips(160, 90, format);
    ASSERT_EQ(0, render(clips.outgoing, clips.incoming, clips.output, 25));
    // Screen blends only brighten; the glow also lifts pixels too dark to pass the threshold
    // (1 - f = cos(pi / 4) at t = 0.25) themselves: it has spread.
    const float threshold = float(std::cos(M_PI / 4));
    int brighter = 0, spread = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x) {
            float got[4], src[4];
            clips.output.get(x, y, got);
            clips.outgoing.get(x, y, src);
            for (int c = 0; c < 3; ++c) ASSERT_GE(got[c], src[c] - 1.01f / 255.0f) << x << "," << y;
            brighter += got[2] > src[2] + 0.1f;
            const float l = 0.2126f * src[2] + 0.7152f * src[1] + 0.0722f * src[0];
            spread += l < threshold - 0.05f && got[2] > src[2] + 0.1f;
        }
    EXPECT_GT(brighter, 160 * 90 / 50) << format;
    EXPECT_GT(spread, 100) << format;
}

TEST_F(BurnWhite, EightBitOutputIsOpaqueAtEveryProgress) {
    Clips clips(37, 21, PixelFormatBgra8);
    clips.outgoing.fill([](int x, int y, float px[4]) { px[0] = px[1] = px[2] = (x % 5) / 4.0f; px[3] = 0; });
    for (int n = 0; n <= 20; ++n) {
        ASSERT_EQ(0, render(clips.outgoing, clips.incoming, clips.output, n, 20));
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 37; ++x) ASSERT_EQ(255, clips.output.row8(y)[4 * x + 3]) << n;
    }
}

TEST_F(BurnWhite, EmptyClipsGiveTheWholeTransitionToTheOther) {
    const PrPixelFormat f = PixelFormatBgraFloat;
    Clips ref(64, 36, f), got(64, 36, f);
    // Empty outgoing clip at t = 0: the incoming one at 0.51.
    paintEmptyClip(got.outgoing);
    ASSERT_EQ(0, render(got.outgoing, got.incoming, got.output, 0));
    ASSERT_EQ(0, render(ref.outgoing, ref.incoming, ref.output, 51));
    EXPECT_EQ(0.0f, got.output.maxDifference(ref.output));
    // Empty incoming clip at t = 1: the outgoing one at 0.5, the height of the burn.
    paintSampleClip(got.outgoing, 0);
    paintEmptyClip(got.incoming);
    ASSERT_EQ(0, render(got.outgoing, got.incoming, got.output, 100));
    ASSERT_EQ(0, render(ref.outgoing, ref.incoming, ref.output, 50));
    EXPECT_EQ(0.0f, got.output.maxDifference(ref.output));
    // An empty outgoing clip wins over an empty incoming one: both empty still renders.
    paintEmptyClip(got.outgoing);
    ASSERT_EQ(0, render(got.outgoing, got.incoming, got.output, 40));
}

TEST_F(BurnWhite, TheGlowAlsoShowsOverTransparentParts) {
    // A grey clip, transparent but for one pixel (so not empty), at the height of the burn:
    // the glow is white and opaque, its luma 1 filling the alpha: 1 x (1 - a) + a.
    const PrPixelFormat f = PixelFormatBgraFloat;
    for (float alpha : {0.0f, 0.25f, 0.5f}) {
        HostFrame outgoing(12, 8, f), incoming(12, 8, f), out(12, 8, f);
        outgoing.fillSolid(0.5f, 0.5f, 0.5f, alpha);
        outgoing.rowF(0)[3] = 1.0f;
        paintSampleClip(incoming, 1);
        ASSERT_EQ(0, render(outgoing, incoming, out, 50));
        HostFrame white(12, 8, f);
        white.fillSolid(1, 1, 1, 1);
        EXPECT_EQ(0.0f, out.maxDifference(white)) << alpha;
        // At the start the clip's own alpha stands.
        ASSERT_EQ(0, render(outgoing, incoming, out, 0));
        float px[4];
        out.get(5, 5, px);
        EXPECT_EQ(alpha, px[3]);
    }
}

TEST_F(BurnWhite, PastNinetyEightPercentOfAnEmptyOutgoingClipTheBlursStop) {
    // There the remapped distance u falls below 0; the blurs then copy, whatever the spread,
    // and the picture comes out close to the incoming clip.
    const PrPixelFormat f = PixelFormatBgraFloat;
    for (int n : {97, 98, 99, 100}) {
        Clips a(50, 40, f), b(50, 40, f);
        paintEmptyClip(a.outgoing);
        paintEmptyClip(b.outgoing);
        ASSERT_EQ(0, render(a.outgoing, a.incoming, a.output, n));
        BurnWhiteParams noBlur = burnWhiteDefaults();
        noBlur.spread = 0;
        noBlur.softener = 0;
        ASSERT_EQ(0, render(b.outgoing, b.incoming, b.output, n, 100, noBlur));
        if (n > 98) {
            EXPECT_EQ(0.0f, a.output.maxDifference(b.output)) << n;
        }
        float worst = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x) {
                float px[4];
                a.output.get(x, y, px);
                for (float v : px) ASSERT_TRUE(std::isfinite(v) && v >= -0.05f && v <= 1.0f) << n;
                float src[4];
                a.incoming.get(x, y, src);
                for (int c = 0; c < 3; ++c) worst = std::max(worst, std::fabs(px[c] - src[c]));
            }
        EXPECT_LT(worst, 0.05f) << n;
    }
}

TEST_P(BurnWhiteRoads, ProgressOutsideTheTransitionRendersItsNearerEnd) {
    struct Case { int32_t numerator, denominator, sameAsNumerator; };
    const Case cases[] = {{0, 0, 0}, {7, 0, 100}, {-7, 0, 0}, {150, 100, 100}, {-20, 100, 0},
                          {2147483647, 1, 100}, {-2147483647 - 1, 1, 0}};
    const PrPixelFormat format = GetParam();
    for (const Case& c : cases) {
        Clips got(30, 20, format), want(30, 20, format);
        ASSERT_EQ(0, render(got.outgoing, got.incoming, got.output, c.numerator, c.denominator));
        ASSERT_EQ(0, render(want.outgoing, want.incoming, want.output, c.sameAsNumerator, 100));
        EXPECT_EQ(want.output.packedBytes(), got.output.packedBytes())
            << c.numerator << "/" << c.denominator;
    }
}

TEST_F(BurnWhite, AnAspectRatioWithoutDenominatorStillRendersInsideTheFrame) {
    // 1/0 makes the vertical blur as long as an int allows, 0/0 makes it not a number (taken
    // as no blur): both render, within the frame, to finite pixels, and in bounded time.
    for (uint32_t numerator : {1u, 0u})
        for (int progress : {0, 30, 50}) {
            Clips clips(40, 24, PixelFormatBgraFloat);
            clips.output.aspectNum = numerator;
            clips.output.aspectDen = 0;
            ASSERT_EQ(0, render(clips.outgoing, clips.incoming, clips.output, progress));
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 40; ++x) {
                    float px[4];
                    clips.output.get(x, y, px);
                    for (float v : px) ASSERT_TRUE(std::isfinite(v)) << numerator << " " << progress;
                }
        }
}

TEST_F(BurnWhite, AnUnsupportedFormatIsLeftUntouched) {
    for (PrPixelFormat format : {PrPixelFormat(PixelFormatUnknown), PrPixelFormat(0x41524742), PrPixelFormat(0)}) {
        HostFrame outgoing(8, 6, format), incoming(8, 6, format), out(8, 6, format);
        out.fillSolid(0.2f, 0.4f, 0.6f, 0.8f);
        const std::vector<uint8_t> before = out.packedBytes();
        Host host;
        giveParams(host);
        host.setFrames(&outgoing, &incoming, &out);
        host.setProgress(40, 100);
        EXPECT_EQ(100, plugin.call(selectorExecute, host)) << format;
        EXPECT_EQ(before, out.packedBytes());
        EXPECT_EQ(0, host.counters().framesCreated) << "no work frames for a frame it cannot render";
        std::string why;
        EXPECT_TRUE(host.balanced(&why)) << why;
    }
}

TEST_F(BurnWhite, WithoutAParameterRecordNothingIsRendered) {
    Clips clips(8, 6, PixelFormatBgraFloat);
    const std::vector<uint8_t> before = clips.output.packedBytes();
    Host host;
    clips.attach(host);
    host.setProgress(40, 100);
    EXPECT_EQ(100, plugin.call(selectorExecute, host));
    EXPECT_EQ(before, clips.output.packedBytes());
    EXPECT_EQ(0, host.counters().framesCreated);
}

TEST_P(BurnWhiteRoads, TheAspectRatioStretchesTheVerticalBlur) {
    // A single bright dot: with pixels twice as tall the glow reaches further down than across.
    const PrPixelFormat format = GetParam();
    HostFrame outgoing(61, 61, format), incoming(61, 61, format), out(61, 61, format);
    outgoing.fill([](int x, int y, float px[4]) {
        const bool dot = std::abs(x - 30) <= 1 && std::abs(y - 30) <= 1;
        px[0] = px[1] = px[2] = dot ? 1.0f : 0.05f;
        px[3] = 1;
    });
    out.aspectNum = 2;
    out.aspectDen = 1;
    ASSERT_EQ(0, render(outgoing, incoming, out, 40));
    float across[4], down[4];
    out.get(30 + 8, 30, across);
    out.get(30, 30 + 8, down);
    EXPECT_GT(down[1], across[1] + 0.01f) << format;
}

// Every fault switch of the substitute host: the render ends with 100, the output frame is
// untouched, every work frame made is handed back and every suite fetched is dropped.
TEST(BurnWhiteFaults, EachFaultEndsTheRenderWith100AndHandsEverythingBack) {
    struct Case {
        const char* what;
        std::function<void(HostFaults&)> set;
        int32_t result;
        int framesMade;
    };
    const Case cases[] = {
        {"no broker", [](HostFaults& f) { f.noBroker = true; }, 100, 0},
        {"no PPix suite", [](HostFaults& f) { f.missingSuites.insert(PPIX_SUITE_NAME); }, 100, 0},
        {"no creator suite", [](HostFaults& f) { f.missingSuites.insert(PPIX_CREATOR_SUITE_NAME); }, 100, 0},
        {"frame 1 fails", [](HostFaults& f) { f.createFrameFailAt = 1; }, 100, 3},
        {"frame 2 fails", [](HostFaults& f) { f.createFrameFailAt = 2; }, 100, 3},
        {"frame 3 fails", [](HostFaults& f) { f.createFrameFailAt = 3; }, 100, 3},
        {"frame 4 fails", [](HostFaults& f) { f.createFrameFailAt = 4; }, 100, 3},
        {"frames 2 on fail", [](HostFaults& f) { f.createFrameFailAt = 2; f.createFrameFailAfter = true; }, 100, 1},
        {"frame 5 would fail", [](HostFaults& f) { f.createFrameFailAt = 5; }, 0, 4},
        {"app info suite missing", [](HostFaults& f) { f.missingSuites.insert(APP_INFO_SUITE_NAME); }, 0, 4},
    };
    Plugin plugin(pluginPath("Ombrix_Burn_White.prm"));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (const Case& c : cases) {
            Host host;
            giveParams(host);
            Clips clips(17, 11, format);
            clips.attach(host);
            host.setProgress(35, 100);
            const std::vector<uint8_t> before = clips.output.packedBytes();
            c.set(host.faults);
            EXPECT_EQ(c.result, plugin.call(selectorExecute, host)) << c.what;
            if (c.result != 0) {
                EXPECT_EQ(before, clips.output.packedBytes()) << c.what;
            }
            const HostCounters& n = host.counters();
            EXPECT_EQ(c.framesMade, n.framesCreated) << c.what;
            EXPECT_EQ(0, host.liveCreatedFrames()) << c.what;
            std::string why;
            EXPECT_TRUE(host.balanced(&why)) << c.what << ": " << why;
        }
}

struct Shape {
    int width, height;
};

// Renders on packed frames and on frames with `rowPadding` extra bytes a row (work frames
// padded too) whose guard page sits at `edge`, and expects the same pixels.
void compareWithPacked(Plugin& plugin, Shape s, PrPixelFormat format, int rowPadding,
                       GuardEdge edge, int numerator) {
    const int packedRow = s.width * int(bytesPerPixel(format));
    Clips packed(s.width, s.height, format);
    Clips padded(s.width, s.height, format, packedRow + rowPadding, edge);
    std::vector<uint8_t> results[2];
    for (int run = 0; run < 2; ++run) {
        Clips& c = run ? padded : packed;
        Host host;
        giveParams(host);
        c.attach(host);
        host.setProgress(numerator, 100);
        if (run) host.setCreatedFramePadding(rowPadding);
        ASSERT_EQ(0, plugin.call(selectorExecute, host));
        std::string why;
        EXPECT_TRUE(host.balanced(&why)) << why;
        EXPECT_TRUE(c.output.paddingIntact());
        results[run] = c.output.packedBytes();
    }
    EXPECT_EQ(results[0], results[1]) << s.width << "x" << s.height << " format " << format
                                      << " padding " << rowPadding << " t " << numerator;
}

// Per format and guard edge (the end one catches overruns, the start one underruns).
class PaddedFrames : public ::testing::TestWithParam<std::tuple<PrPixelFormat, GuardEdge>> {};
INSTANTIATE_TEST_SUITE_P(
    Shapes, PaddedFrames,
    ::testing::Combine(::testing::Values(PrPixelFormat(PixelFormatBgra8), PrPixelFormat(PixelFormatBgraFloat)),
                       ::testing::Values(GuardEdge::end, GuardEdge::start)),
    [](const ::testing::TestParamInfo<std::tuple<PrPixelFormat, GuardEdge>>& info) {
        return std::string(std::get<0>(info.param) == PixelFormatBgra8 ? "EightBit" : "Float") +
               (std::get<1>(info.param) == GuardEdge::end ? "GuardAtEnd" : "GuardAtStart");
    });

TEST_P(PaddedFrames, SmallOddAndPaddedFramesMatchPackedOnes) {
    Plugin plugin(pluginPath("Ombrix_Burn_White.prm"));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    // Each shape in one half of the transition, the halves taking turns.
    const Shape shapes[] = {{1, 1}, {2, 1}, {1, 3}, {3, 3}, {7, 5}, {9, 1}, {31, 17}};
    int numerator = 25;
    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        compareWithPacked(plugin, s, std::get<0>(GetParam()), 36, std::get<1>(GetParam()), numerator);
        numerator = 100 - numerator;
    }
}

TEST(BurnWhiteFrames, BoundsWithAnOffsetStillSpanFromTheOrigin) {
    Plugin plugin(pluginPath("Ombrix_Burn_White.prm"));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        Clips plain(20, 12, format), offset(20, 12, format);
        for (int run = 0; run < 2; ++run) {
            Clips& c = run ? offset : plain;
            Host host;
            giveParams(host);
            c.attach(host);
            host.setProgress(45, 100);
            if (run) host.setBounds(RECT{3, 2, 20, 12});
            ASSERT_EQ(0, plugin.call(selectorExecute, host));
            std::string why;
            EXPECT_TRUE(host.balanced(&why)) << why;
        }
        EXPECT_EQ(plain.output.packedBytes(), offset.output.packedBytes()) << format;
    }
}

// The vertical blur carries 256 columns at a time: a frame more than four times that wide
// has several strips in every band, a tall one long columns. Big frames belong to the
// benchmark; these reach the same code on few pixels.
TEST(BurnWhiteFrames, WideAndTallFramesStayInside) {
    Plugin plugin(pluginPath("Ombrix_Burn_White.prm"));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (Shape s : {Shape{1100, 3}, Shape{3, 700}})
            compareWithPacked(plugin, s, format, 64, GuardEdge::end, 40);
}

}  // namespace
