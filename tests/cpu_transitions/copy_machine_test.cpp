// Copy Machine end to end: the built plug-in driven through the substitute host, on odd-sized
// padded frames between guard pages.
#include "copy_machine_params.h"
#include "cpu_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace cputest;

namespace {

const char* const library = "Ombrix_Copy_Machine.prm";

CopyMachineParams zeroLengths() {
    CopyMachineParams p = copyMachineDefaults;
    p.head = p.tail = p.lineThickness = 0;
    return p;
}

struct Direction {
    uint8_t bits;
    bool alongX;       // the line travels along x
    bool towardsHigh;  // ... towards higher coordinates (it enters by the low edge)
};
const Direction directions[] = {{0x02, true, false}, {0x08, true, true}, {0x01, false, false}, {0x00, false, true}};

class CopyMachine : public testing::Test {
protected:
    Plugin plugin{pluginPath(library)};
    void SetUp() override { ASSERT_TRUE(plugin.loaded()) << plugin.error(); }

    int32_t render(HostFrame& outgoing, HostFrame& incoming, HostFrame& out, int32_t numerator,
                   const CopyMachineParams& p = copyMachineDefaults, uint8_t bits = 0) {
        return cputest::render(plugin, p, outgoing, incoming, out, numerator, 100, bits);
    }
};

// The clip as the chain sees it: on the float road transparent pixels take the subcolour
// (here 0); the 8-bit road makes every pixel opaque.
void prepared(const HostFrame& clip, int x, int y, float px[4]) {
    clip.get(x, y, px);
    if (clip.format() == PixelFormatBgra8) px[3] = 1.0f;
    else if (px[3] == 0.0f) px[0] = px[1] = px[2] = 0.0f;
}

float differenceAt(const HostFrame& out, const HostFrame& clip, int x, int y) {
    float got[4], want[4];
    out.get(x, y, got);
    prepared(clip, x, y, want);
    float d = 0.0f;
    for (int c = 0; c < 4; ++c) d = std::max(d, std::fabs(got[c] - want[c]));
    return d;
}

class CopyMachineRoads : public CopyMachine, public testing::WithParamInterface<PrPixelFormat> {};
INSTANTIATE_TEST_SUITE_P(Formats, CopyMachineRoads,
                         testing::Values(PrPixelFormat(PixelFormatBgra8), PrPixelFormat(PixelFormatBgraFloat)),
                         [](const testing::TestParamInfo<PrPixelFormat>& info) {
                             return std::string(info.param == PixelFormatBgra8 ? "EightBit" : "Float");
                         });

// At t = 0 the wipe shows only the outgoing clip and at t = 1 only the incoming one, but the
// glow ramp, stretched by up to 1.5 across the line, reaches into the frame by up to half its
// length at the edge the line enters by (the head ramp, leading) or leaves by (the tail ramp).
TEST_P(CopyMachineRoads, TheEndsShowTheirClipsBeyondTheGlowInEveryDirection) {
    const PrPixelFormat format = GetParam();
    const int width = 41, height = 29;  // head 2, tail 9, line 0 pixels
    const float tolerance = format == PixelFormatBgra8 ? 1.01f / 255.0f : 1e-6f;
    for (const Direction& d : directions)
        for (int end = 0; end < 2; ++end) {
            // Overruns fault at t = 0, underruns at t = 1.
            const GuardEdge edge = end ? GuardEdge::start : GuardEdge::end;
            const int pixelBytes = int(bytesPerPixel(format));
            HostFrame outgoing(width, height, format, width * pixelBytes + 3 * pixelBytes, edge);
            HostFrame incoming(width, height, format, 0, edge), out(width, height, format, width * pixelBytes + 8, edge);
            paintSampleClip(outgoing, 0);
            paintSampleClip(incoming, 1);
            ASSERT_EQ(0, render(outgoing, incoming, out, end ? 100 : 0, copyMachineDefaults, d.bits));
            const HostFrame& clip = end ? incoming : outgoing;
            // The edge the glow reaches in by: the entry edge at t = 0, the other at t = 1.
            const bool lowEdge = d.towardsHigh != bool(end);
            const int reach = end ? 9 / 2 + 1 : 2 / 2 + 1;
            const int n = d.alongX ? width : height;
            float nearest = 0.0f;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const int u = d.alongX ? x : y;
                    const int fromEdge = lowEdge ? u : n - 1 - u;
                    const float diff = differenceAt(out, clip, x, y);
                    if (fromEdge >= reach)
                        ASSERT_LE(diff, tolerance) << "bits " << int(d.bits) << " t " << end << " at " << x << "," << y;
                    else
                        nearest = std::max(nearest, diff);
                }
            EXPECT_GT(nearest, 0.005f) << "bits " << int(d.bits) << " t " << end << ": no glow at the edge";
        }
}

// With head, tail and line at 0 nothing is drawn: the picture is the hard wipe, the incoming
// clip on the side the line has passed.
TEST_F(CopyMachine, DirectionBitsChooseAxisAndSideInTheirOrder) {
    const int width = 23, height = 17;
    struct Case { uint8_t bits; bool alongX, towardsHigh; };
    const Case cases[] = {{0x02, true, false}, {0x08, true, true}, {0x01, false, false},
                          {0x00, false, true}, {0x0A, true, false}, {0x04, false, true}};
    for (const Case& c : cases) {
        HostFrame outgoing(width, height, PixelFormatBgraFloat), incoming(width, height, PixelFormatBgraFloat);
        HostFrame out(width, height, PixelFormatBgraFloat, width * 16 + 32);
        outgoing.fill([](int x, int y, float* q) { q[0] = 0.1f; q[1] = 0.02f * x; q[2] = 0.03f * y; q[3] = 1.0f; });
        incoming.fill([](int x, int y, float* q) { q[0] = 0.9f; q[1] = 0.5f; q[2] = 0.01f * (x + y); q[3] = 0.5f; });
        ASSERT_EQ(0, render(outgoing, incoming, out, 30, zeroLengths(), c.bits));
        const int n = c.alongX ? width : height;
        // 30 % of the way: the line has passed 30 % of the frame from the edge it entered by.
        const int passed = c.towardsHigh ? int(float(n) * 0.3f) : n - int(float(n) * (1.0f - 0.3f));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int u = c.alongX ? x : y;
                const int fromEntry = c.towardsHigh ? u : n - 1 - u;
                const HostFrame& want = fromEntry < passed ? incoming : outgoing;
                ASSERT_LE(differenceAt(out, want, x, y), 1e-6f) << "bits " << int(c.bits) << " at " << x << "," << y;
            }
    }
}

TEST_F(CopyMachine, TheWidestLineIsSolidWhite) {
    const int width = 77, height = 9;  // 250 x 77 / 760 = 25 pixels
    CopyMachineParams p = zeroLengths();
    p.lineThickness = 250;
    HostFrame outgoing(width, height, PixelFormatBgraFloat), incoming(width, height, PixelFormatBgraFloat);
    HostFrame out(width, height, PixelFormatBgraFloat);
    outgoing.fillSolid(0.2f, 0.3f, 0.4f, 1.0f);
    incoming.fillSolid(0.5f, 0.1f, 0.2f, 1.0f);
    ASSERT_EQ(0, render(outgoing, incoming, out, 50, p, 0x08));
    // P = trunc((77 + 25) x 0.5) = 51: the line covers columns 26 .. 50.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float px[4];
            out.get(x, y, px);
            const bool white = px[0] == 1.0f && px[1] == 1.0f && px[2] == 1.0f && px[3] == 1.0f;
            EXPECT_EQ(x >= 26 && x <= 50, white) << x << "," << y;
        }
}

TEST_F(CopyMachine, TransparentPartsTakeTheSubcolourOnTheFloatRoad) {
    const int width = 15, height = 11;
    CopyMachineParams p = zeroLengths();
    p.alphaSubcolor = int32_t(0xAB0000FF);  // blue; the high byte is not a colour
    HostFrame outgoing(width, height, PixelFormatBgraFloat), incoming(width, height, PixelFormatBgraFloat);
    HostFrame out(width, height, PixelFormatBgraFloat);
    outgoing.fill([](int x, int, float* q) { q[0] = 0.3f; q[1] = 0.6f; q[2] = 0.9f; q[3] = x < 5 ? 0.0f : 0.8f; });
    incoming.fillSolid(0.5f, 0.5f, 0.5f, 1.0f);
    ASSERT_EQ(0, render(outgoing, incoming, out, 0, p, 0x08));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float px[4];
            out.get(x, y, px);
            const float want[4] = {x < 5 ? 1.0f : 0.3f, x < 5 ? 0.0f : 0.6f, x < 5 ? 0.0f : 0.9f, x < 5 ? 0.0f : 0.8f};
            for (int c = 0; c < 4; ++c) ASSERT_NEAR(want[c], px[c], 1e-6f) << x << "," << y << " channel " << c;
        }
}

TEST_F(CopyMachine, RecordWordsFarOutsideTheirRangesStillGiveADefinedPicture) {
    // Products of these words and the width overflow 32 bits.
    const int width = 33, height = 7;
    for (int32_t word : {INT_MAX, INT_MIN, 100000000}) {
        CopyMachineParams p = copyMachineDefaults;
        p.head = p.tail = p.lineThickness = word;
        for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
            HostFrame outgoing(width, height, format), incoming(width, height, format), out(width, height, format);
            paintSampleClip(outgoing, 0);
            paintSampleClip(incoming, 1);
            for (int numerator : {50}) {
                ASSERT_EQ(0, render(outgoing, incoming, out, numerator, p, 0x01)) << word;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        float px[4];
                        out.get(x, y, px);
                        for (int c = 0; c < 4; ++c)
                            ASSERT_TRUE(px[c] >= 0.0f && px[c] <= 1.0f) << word << " " << numerator << " at " << x << "," << y;
                    }
            }
        }
    }
}

TEST_F(CopyMachine, AnUnsupportedFormatIsLeftUntouched) {
    const PrPixelFormat other = 0x32315559;  // not a format the transition renders
    HostFrame outgoing(9, 5, other), incoming(9, 5, other), out(9, 5, other);
    out.fill([](int x, int y, float* q) { q[0] = 0.1f * x; q[1] = 0.1f * y; q[2] = 0.5f; q[3] = 1.0f; });
    const std::vector<uint8_t> before = out.packedBytes();
    EXPECT_EQ(0, render(outgoing, incoming, out, 40));
    EXPECT_EQ(before, out.packedBytes());
}

// Each suite request of a render, failed in turn: 100 with every work frame handed back,
// except at the end, where the frames are left to the host: the picture is complete, but a
// render that could not hand its frames back still reports the failure.
TEST_F(CopyMachine, ASuiteLostAnywhereInTheRenderEndsItCleanly) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (int lostBroker = 0; lostBroker < 2; ++lostBroker) {
            const std::string suite = lostBroker ? "" : PPIX_SUITE_NAME;
            int total = 0;
            {
                Host host;
                giveParams(host, copyMachineDefaults);
                Clips clips(11, 6, format);
                clips.attach(host);
                FlakyBroker flaky(host, suite, 0);
                ASSERT_EQ(0, plugin.call(selectorExecute, host));
                total = lostBroker ? flaky.brokerRequests() : flaky.fetches();
            }
            for (int failAt = 1; failAt <= total; ++failAt) {
                Host host;
                giveParams(host, copyMachineDefaults);
                Clips clips(11, 6, format);
                clips.attach(host);
                host.setProgress(40, 100);
                FlakyBroker flaky(host, suite, failAt);
                const int32_t result = plugin.call(selectorExecute, host);
                const std::string where = (lostBroker ? "broker request " : "PPix fetch ") +
                                          std::to_string(failAt) + " of " + std::to_string(total);
                const bool atDisposal = failAt == total;
                EXPECT_EQ(100, result) << where;
                const HostCounters n = host.counters();
                if (atDisposal) {
                    EXPECT_EQ(3, host.liveCreatedFrames()) << where;
                } else {
                    EXPECT_EQ(n.framesCreated, n.framesDisposed) << where;
                }
                for (const auto& f : n.fetched)
                    EXPECT_EQ(f.second, n.dropped.count(f.first) ? n.dropped.at(f.first) : 0) << where << " " << f.first;
            }
        }
}

TEST_F(CopyMachine, FirstSetupMakesTheDefaultRecord) {
    Host host;
    ASSERT_EQ(0, plugin.call(selectorSetup, host));
    ASSERT_NE(nullptr, host.params());
    EXPECT_EQ(24, host.handleSize(host.record()->paramsHandle));
    const std::vector<int32_t> want = {14, 48, 70, 12, 0x00FF00, 0};
    EXPECT_EQ(want, std::vector<int32_t>(host.params(), host.params() + 6));
}

}  // namespace
