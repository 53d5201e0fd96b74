// Chaos end to end through the built plug-in: against its chain rebuilt from the kernels on
// both roads, its table-driven choices, words from records the dialog did not edit, and the
// host's failures.
#include "blend.h"
#include "chaos_operations.h"
#include "convert.h"
#include "cross_dissolve.h"
#include "render_bed.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>

using namespace renderbed;

namespace {

// Lays the record's bytes out as the five 32-bit words the host is given as parameters, in the
// record's field order.
std::vector<int32_t> wordsOf(const ChaosParams& p) {
    std::vector<int32_t> w(5);
    std::memcpy(w.data(), &p, sizeof p);
    return w;
}

// The record most cases start from; the other cases change one or a few of its five words.
const ChaosParams defaults{32, 0, 35, 1, 16};

class Chaos : public ::testing::Test {
protected:
    Plugin plugin{pluginPath("Ombrix_Chaos.prm")};
    // Each test stops at once if the built plug-in did not load, reporting the loader's error.
    void SetUp() override { ASSERT_TRUE(plugin.loaded()) << plugin.error(); }
    // Progress is numerator over denominator; with the default denominator of 100 the numerator
    // reads as a percentage, so 37 means t = 0.37.
    int32_t renderAt(Clips& clips, const ChaosParams& p, int numerator, int denominator = 100) {
        return render(plugin, clips, Render{wordsOf(p), numerator, denominator});
    }
};

// The chain of one frame on packed float pictures, from the per-frame choices.
std::vector<float> chaosReference(const HostFrame& outgoing, const HostFrame& incoming,
                                  const ChaosParams& p, float t) {
    // s is the row stride in floats of a packed frame, four floats a pixel, the same for source
    // and destination.
    const int W = outgoing.width(), H = outgoing.height(), s = 4 * W;
    const RECT bounds = {0, 0, W, H};
    const std::vector<float> out = floatsOf(outgoing), in = floatsOf(incoming);
    std::vector<float> m(out.size()), n(out.size()), mixed(out.size());
    // The per-frame choices come from the same function the plug-in uses, so the reference only
    // repeats the kernel order: resample, overlay, dissolve.
    const ChaosFrame f = chaosFrame(p, t);
    const auto resample = f.alongX ? chaosResampleXBand : chaosResampleYBand;
    // Both clips are zoomed along the chosen axis into m (outgoing) and n (incoming), each by its
    // own amount but with the same table index and split.
    for (int b = 0; b < 4; ++b) {
        resample(in.data(), s, n.data(), s, &bounds, b, f.incomingAmount, f.tableIndex, f.rgbSplit);
        resample(out.data(), s, m.data(), s, &bounds, b, f.outgoingAmount, f.tableIndex, f.rgbSplit);
    }
    // The unzoomed clip is overlaid onto its own zoomed copy in place: base is both the blend's
    // lower source and its destination.
    const float* layer = f.overlayIncoming ? in.data() : out.data();
    float* base = f.overlayIncoming ? n.data() : m.data();
    for (int b = 0; b < 4; ++b)
        chaosBlendBand(layer, s, base, s, base, s, &bounds, b, blendCode(blendOverlay, f.overlayAmount));
    // The two zoomed pictures are dissolved pixel by pixel with the frame's mix weight.
    for (size_t i = 0; i < mixed.size(); i += 4) crossDissolvePixel(&m[i], &n[i], &mixed[i], f.mixWeight);
    return mixed;
}

void expectReference(const HostFrame& got, const std::vector<float>& want, const char* what) {
    const int W = got.width(), H = got.height();
    // Float output must match the reference exactly; 8-bit output is held against the reference
    // run through the float-to-8-bit row converter, row by row so the padding is left out.
    if (got.format() == PixelFormatBgraFloat) {
        ASSERT_EQ(want, floatsOf(got)) << what;
        return;
    }
    std::vector<uint32_t> bytes(size_t(W) * H);
    convert32fTo8Rows(want.data(), 4 * W, bytes.data(), W, W, H);
    for (int y = 0; y < H; ++y)
        ASSERT_EQ(0, std::memcmp(&bytes[size_t(y) * W], got.row8(y), size_t(4) * W)) << what << " row " << y;
}

TEST_F(Chaos, BothRoadsRenderTheChainOfTheirKernels) {
    struct Case { const char* what; ChaosParams p; int numerator; };
    const Case cases[] = {
        {"defaults, first frame", defaults, 0},
        {"defaults, t = 0.37", defaults, 37},
        {"defaults, last frame", defaults, 100},
        {"no chaos", {0, 0, 35, 1, 16}, 50},
        {"full split, centre 50", {100, 50, 35, 7, 100}, 80},
        {"always vertical, pattern 20", {60, 0, 100, 20, 40}, 100},
        {"no split, centre -50", {100, -50, 0, 3, 0}, 25},
    };
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (const Case& c : cases) {
            // Width 23 with padded rows: 104 bytes a row for 8-bit (12 of padding), 400 for float
            // (32 of padding), which render checks stay untouched.
            Clips clips(23, 17, format, format == PixelFormatBgra8 ? 23 * 4 + 12 : 23 * 16 + 32);
            ASSERT_EQ(0, renderAt(clips, c.p, c.numerator)) << c.what;
            expectReference(clips.output, chaosReference(clips.outgoing, clips.incoming, c.p, c.numerator / 100.0f), c.what);
        }
    // The first frame is the table's: the incoming clip over its own zoom, mixed in almost fully.
    const ChaosFrame first = chaosFrame(defaults, 0.0f);
    EXPECT_TRUE(first.alongX);
    EXPECT_TRUE(first.overlayIncoming);
    EXPECT_GT(first.mixWeight, 0.95f);
}

// Two renders at the same progress must agree byte for byte; one step on, at 43, the picture must
// change.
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
    // Six frames, 0 to 100 in steps of 20; at least five must show the x zoom, so one frame may
    // coincide with the unzoomed picture.
    for (int n = 0; n <= 100; n += 20) {
        ASSERT_EQ(0, renderAt(a, ChaosParams{100, 0, 100, 1, 50}, n));
        // b renders with no chaos at all, the picture both zooms are held against.
        ASSERT_EQ(0, renderAt(b, ChaosParams{0, 0, 100, 1, 50}, n));
        EXPECT_EQ(a.output.packedBytes(), b.output.packedBytes()) << n;
        // a is rendered again with the third word 0, the setting that lets the x zoom show.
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
        // Only the raw render uses packed rows against a guard page; the held one uses ordinary
        // frames, so any stray read shows as a crash rather than a difference.
        Clips raw(7, 5, c.format, 0, c.edge), held(7, 5, c.format);
        ASSERT_EQ(0, renderAt(raw, c.raw, c.numerator));
        ASSERT_EQ(0, renderAt(held, c.held, c.numerator));
        EXPECT_EQ(held.output.packedBytes(), raw.output.packedBytes()) << c.raw.pattern << " " << c.raw.chaos;
    }
}

TEST_F(Chaos, FailuresEndWith100AndHandEverythingBack) {
    struct Case {
        const char* what;
        std::function<void(HostFaults&)> set;
        int framesMade;
    };
    // Each case sets one host fault; framesMade is how many frames the host must have created
    // before the plug-in gave up.
    const Case cases[] = {
        {"no broker", [](HostFaults& f) { f.noBroker = true; }, 0},
        {"no PPix suite", [](HostFaults& f) { f.missingSuites.insert(PPIX_SUITE_NAME); }, 0},
        {"no creator suite", [](HostFaults& f) { f.missingSuites.insert(PPIX_CREATOR_SUITE_NAME); }, 0},
        {"frame 1 fails", [](HostFaults& f) { f.createFrameFailAt = 1; }, 3},
        {"frame 4 fails", [](HostFaults& f) { f.createFrameFailAt = 4; }, 3},
        {"frames 2 on fail", [](HostFaults& f) { f.createFrameFailAt = 2; f.createFrameFailAfter = true; }, 1},
    };
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (const Case& c : cases) {
            Host host;
            host.giveParams(wordsOf(defaults).data(), 5);
            Clips clips(9, 7, format);
            host.setFrames(&clips.outgoing, &clips.incoming, &clips.output);
            host.setProgress(35, 100);
            // A copy of the output before the call, to show a failed render leaves it untouched.
            const std::vector<uint8_t> before = clips.output.packedBytes();
            c.set(host.faults);
            // Every failure still returns 100, and balanced checks that every suite and frame
            // acquired was released.
            EXPECT_EQ(100, plugin.call(selectorExecute, host)) << c.what;
            EXPECT_EQ(before, clips.output.packedBytes()) << c.what;
            EXPECT_EQ(c.framesMade, host.counters().framesCreated) << c.what;
            std::string why;
            EXPECT_TRUE(host.balanced(&why)) << c.what << ": " << why;
        }
    // Before the first setup there is no record to render with; a format of neither kind.
    Host host;
    Clips clips(9, 7, PixelFormatBgraFloat);
    host.setFrames(&clips.outgoing, &clips.incoming, &clips.output);
    EXPECT_EQ(100, plugin.call(selectorExecute, host));
    // A pixel format that is neither 8-bit nor float must also end with 100.
    Clips odd(9, 7, PrPixelFormat(0x12345678));
    EXPECT_EQ(100, renderAt(odd, defaults, 50));
}

}  // namespace
