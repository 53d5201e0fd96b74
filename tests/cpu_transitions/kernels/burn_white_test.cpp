// Burn White in process: its chain of operations rebuilt here step by step from the
// framework's kernels, with the factors worked out from progress, record and aspect ratio as
// the render defines them, against the built plug-in (both roads, both halves, a non-square
// aspect ratio); and its own renderFrame, linked here, so that thread starts and the broker
// can fail at any point of the road.
#include "../burn_white_support.h"
#include "blend.h"
#include "box_blur.h"
#include "burn_white_render.h"
#include "convert.h"
#include "float_frame.h"
#include "pixel_ops.h"
#include "thread_starts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

using namespace burnwhite;
using namespace cpufx;

namespace {

// A packed picture of width × height pixels, four floats each, zero-filled, with rows 4 × width
// floats apart.
struct Picture {
    int width, height;
    std::vector<float> px;
    Picture(int w, int h) : width(w), height(h), px(size_t(w) * h * 4, 0.0f) {}
    float* data() { return px.data(); }
    int stride() const { return 4 * width; }
};

// Runs the worker for bands 0 to 3 in turn, on the calling thread.
void bands(const std::function<void(int)>& worker) {
    for (int b = 0; b < 4; ++b) worker(b);
}

// Two horizontal-then-vertical box passes ping-pong between temp and dst, so the result lands in
// dst and temp is left holding the third pass; src is only read.
void blur(const Picture& src, Picture& dst, Picture& temp, float vf, float hf) {
    const BoxBlurLengths n = boxBlurLengths(src.height, vf, hf, 0);
    const int w = src.width, h = src.height, s = src.stride();
    auto pass = [&](const Picture& from, Picture& to, bool horizontal, int length) {
        bands([&](int b) {
            (horizontal ? boxPassHorizontalBand : boxPassVerticalBand)(
                from.px.data(), s, to.data(), s, 4 * w, w, h, b, length);
        });
    };
    // The order is src to temp, temp to dst, dst to temp, temp to dst; swapping steps would read a
    // buffer before its pass had filled it.
    pass(src, temp, true, n.horizontal1);
    pass(temp, dst, false, n.vertical1);
    pass(dst, temp, true, n.horizontal2);
    pass(temp, dst, false, n.vertical2);
}

// The chain on float pictures: `source` is the clip of the half that t falls in.
Picture burnReference(const Picture& source, const BurnWhiteParams& p, float par, float t,
                      bool eightBitRoad) {
    // t = 0.5 still counts as the first half; u is the distance to the nearer end, so t = 0.62
    // gives u = 0.38.
    const bool second = t > 0.5f;
    const float u = second ? 1.0f - t : t;
    const float ub = u > 0.0f ? u : 0.0f;
    const int32_t colour = second ? p.color2 : p.color1;
    // e = 1 - sin(pi u + pi/2) = 1 - cos(pi u): 0 at the ends and 1 at the middle; t = 0.15 gives
    // e ≈ 0.109.
    const float e = float(1.0 - std::sin(2.0 * u * M_PI / 2.0 + M_PI / 2.0));
    // Each tint channel is its colour byte over 255, scaled by e: colour1's red byte 0xC0 = 192
    // gives 192/255 × e.
    const float r = float(((colour >> 16) & 0xFF) / 255.0f * double(e));
    const float g = float(((colour >> 8) & 0xFF) / 255.0f * double(e));
    const float b = float((colour & 0xFF) / 255.0f * double(e));
    // f = sin(pi u - pi/2) + 1 also equals 1 - cos(pi u), so the matte threshold 1 - f falls from
    // 1 at the ends to 0 at the middle.
    const float f = float(std::sin(M_PI * u - M_PI / 2.0) + 1.0);
    // spread and softener over 200 set the two blur strengths; the vertical factor is further
    // scaled by the pixel aspect ratio par.
    const float s = float(p.spread) / 200.0f, w = float(p.softener) / 200.0f;
    const int W = source.width, H = source.height, st = source.stride();
    Picture A(W, H), B(W, H), T(W, H), out(W, H);
    const float* S = source.px.data();
    // Thresholds the source's luma into B, in mode 0.
    bands([&](int k) { lumaThresholdBand(S, st, B.data(), st, W, H, k, 1.0f - f, 0); });
    // Both blur factors grow with 2 × ub: 0 at the ends, the full spread at the middle.
    blur(B, A, T, par * s * (2.0f * ub), s * (2.0f * ub));
    // The blurred matte is brightened by a gain of 2u × 0.8 into B, with the force-blacks flag
    // taken from the record.
    bands([&](int k) { exposureGainBand(A.data(), st, B.data(), st, W, H, k, 2.0f * u * 0.8f, p.forceBlacksToWhites); });
    Picture B2(W, H);
    // B is blurred again, with the softener, into B2; T serves as scratch once more.
    blur(B, B2, T, par * w * (2.0f * ub), w * (2.0f * ub));
    // A is free again because B now holds its result, so it takes the source brightened by 2u.
    bands([&](int k) { exposureGainBand(S, st, A.data(), st, W, H, k, 2.0f * u, 0); });
    const myColor c{1.0f, r, g, b};
    // Only the first half of the 8-bit road tints by multiplication; every other case tints by
    // luma, in place on A.
    if (eightBitRoad && !second) bands([&](int k) { multiplyTintBand(A.data(), st, A.data(), st, W, H, k, c); });
    else bands([&](int k) { lumaTintBand(A.data(), st, A.data(), st, W, H, k, c); });
    const RECT bounds = {0, 0, W, H};
    const float screen = blendCode(blendScreen, 1.0f);
    // The softened glow B2 is screened over the tinted source into T, then T is screened over the
    // source into out.
    bands([&](int k) { blendFramesBand(B2.data(), st, A.data(), st, T.data(), st, &bounds, k, screen); });
    bands([&](int k) { blendFramesBand(T.data(), st, S, st, out.data(), st, &bounds, k, screen); });
    return out;
}

// Reads each host pixel through get() into packed floats, so any row padding of the host frame is
// dropped.
Picture pictureOf(const HostFrame& frame) {
    Picture p(frame.width(), frame.height());
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) frame.get(x, y, &p.px[(size_t(y) * p.width + x) * 4]);
    return p;
}

TEST(BurnWhiteReference, ThePluginRunsTheChainStepForStep) {
    Plugin plugin(pluginPath("Ombrix_Burn_White.prm"));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    BurnWhiteParams p = burnWhiteDefaults();
    p.color1 = 0xC08040;
    p.color2 = 0x2060E0;
    p.forceBlacksToWhites = 1;
    struct Case { int numerator; uint32_t aspectNum, aspectDen; };
    // Progress 15, 40 and 50 fall in the first half, 62 and 90 in the second; 2:1 and 10:11 give
    // non-square aspect ratios.
    const Case cases[] = {{15, 1, 1}, {40, 2, 1}, {50, 1, 1}, {62, 10, 11}, {90, 1, 1}};
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (const Case& c : cases) {
            Clips clips(53, 31, format);
            clips.output.aspectNum = c.aspectNum;
            clips.output.aspectDen = c.aspectDen;
            Host host;
            giveParams(host, p);
            clips.attach(host);
            host.setProgress(c.numerator, 100);
            ASSERT_EQ(0, plugin.call(selectorExecute, host));

            const float t = float(c.numerator) / 100.0f;
            const HostFrame& clip = t > 0.5f ? clips.incoming : clips.outgoing;
            Picture source(53, 31);
            // The 8-bit reference starts from the clip's converted rows, copied one row at a time
            // through row8().
            if (format == PixelFormatBgra8) {
                // The 8-bit road starts from the converted clip: every pixel opaque.
                std::vector<uint32_t> words(53 * 31);
                for (int y = 0; y < 31; ++y) std::memcpy(&words[size_t(y) * 53], clip.row8(y), 53 * 4);
                convert8To32fRows(words.data(), 53, source.data(), source.stride(), 53, 31);
            } else {
                source = pictureOf(clip);
            }
            const Picture want = burnReference(source, p, float(c.aspectNum) / float(c.aspectDen), t,
                                               format == PixelFormatBgra8);
            // The reference goes back through the same 8-bit conversion and must match the
            // plug-in's bytes exactly, row by row.
            if (format == PixelFormatBgra8) {
                std::vector<uint32_t> bytes(53 * 31);
                convert32fTo8Rows(want.px.data(), want.stride(), bytes.data(), 53, 53, 31);
                for (int y = 0; y < 31; ++y)
                    ASSERT_EQ(0, std::memcmp(&bytes[size_t(y) * 53], clips.output.row8(y), 53 * 4))
                        << "row " << y << " t " << t;
            } else {
                const Picture got = pictureOf(clips.output);
                // The float output must equal the reference bit for bit.
                ASSERT_EQ(want.px, got.px) << "t " << t;
            }
        }
}

// Calls the renderFrame linked into this test, passing the host's record handle.
int32_t renderOnce(Host& host) { return burn_white::renderFrame(host.recordHandle()); }

// A clean render at 30% whose thread starts are counted; the ThreadStarts guard is given no start
// to refuse.
int countThreadStarts(PrPixelFormat format) {
    Host host;
    giveParams(host);
    Clips clips(12, 9, format);
    clips.attach(host);
    host.setProgress(30, 100);
    ThreadStarts threads;
    EXPECT_EQ(0, renderOnce(host));
    return ThreadStarts::starts();
}

TEST(BurnWhiteRender, AThreadThatCannotStartEndsTheRenderWith100) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        const int total = countThreadStarts(format);
        // Threshold, 2 x 4 blur passes, 2 exposures, a tint, 2 blends (and 2 scans in float).
        EXPECT_EQ(4 * (format == PixelFormatBgraFloat ? 16 : 14), total);
        // Every third start from the first is refused in turn: 1, 4, 7 and so on up to the total.
        for (int failAt = 1; failAt <= total; failAt += 3) {
            Host host;
            giveParams(host);
            Clips clips(12, 9, format);
            clips.attach(host);
            host.setProgress(30, 100);
            ThreadStarts threads(failAt);
            int32_t result = 0;
            // The refused start must surface as result 100, not as an exception.
            EXPECT_NO_THROW(result = renderOnce(host));
            EXPECT_EQ(100, result) << "start " << failAt;
            // The refused start is counted as a start but never finishes; every other thread that
            // started has finished.
            EXPECT_EQ(ThreadStarts::starts() - 1, ThreadStarts::finished());
            std::string why;
            // Wherever the render stopped, every fetch must be released and no created frame left
            // alive.
            EXPECT_TRUE(host.balanced(&why)) << "start " << failAt << ": " << why;
            EXPECT_EQ(0, host.liveCreatedFrames());
        }
    }
}

// Each suite request of a render, failed in turn: the render ends with 100 and hands back
// every work frame, except when the request that fails is the one for handing them back.
TEST(BurnWhiteRender, ASuiteLostMidRenderEndsItWithEverythingHandedBack) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        // Two clean runs count the PPix suite fetches and all broker requests; failAt 0 makes
        // FlakyBroker fail nothing.
        int ppixFetches = 0, requests = 0;
        {
            Host host;
            giveParams(host);
            Clips clips(8, 6, format);
            clips.attach(host);
            FlakyBroker flaky(host, PPIX_SUITE_NAME, 0);
            ASSERT_EQ(0, renderOnce(host));
            ppixFetches = flaky.fetches();
        }
        {
            Host host;
            giveParams(host);
            Clips clips(8, 6, format);
            clips.attach(host);
            // An empty suite name makes FlakyBroker count every broker request.
            FlakyBroker flaky(host, "", 0);
            ASSERT_EQ(0, renderOnce(host));
            requests = flaky.brokerRequests();
        }
        EXPECT_GT(ppixFetches, 10);
        for (int lostBroker = 0; lostBroker < 2; ++lostBroker) {
            // When lostBroker is 0, each PPix fetch fails in turn; when it is 1, each broker
            // request fails in turn.
            const int total = lostBroker ? requests : ppixFetches;
            for (int failAt = 1; failAt <= total; ++failAt) {
                Host host;
                giveParams(host);
                Clips clips(8, 6, format);
                clips.attach(host);
                // The output bytes from before the render show whether the render wrote the
                // picture.
                const std::vector<uint8_t> before = clips.output.packedBytes();
                FlakyBroker flaky(host, lostBroker ? "" : PPIX_SUITE_NAME, failAt);
                ThreadStarts threads;
                const int32_t result = renderOnce(host);
                // The last request of the clean run is the one that hands the work frames back, so
                // failing it still leaves a finished picture and result 0.
                const bool atDisposal = failAt == total;
                const std::string where = std::string(lostBroker ? "broker request " : "PPix fetch ") +
                                          std::to_string(failAt) + " of " + std::to_string(total);
                EXPECT_EQ(atDisposal ? 0 : 100, result) << where;
                EXPECT_EQ(ThreadStarts::starts(), ThreadStarts::finished()) << where;
                const auto& n = host.counters();
                if (atDisposal) {
                    // The work frames are left to the host; the picture is complete.
                    EXPECT_EQ(4, host.liveCreatedFrames()) << where;
                    EXPECT_NE(before, clips.output.packedBytes()) << where;
                } else {
                    EXPECT_EQ(n.framesCreated, n.framesDisposed) << where;
                }
                // For each suite, the number of drops must equal the number of fetches.
                for (const auto& f : n.fetched)
                    EXPECT_EQ(f.second, n.dropped.count(f.first) ? n.dropped.at(f.first) : 0)
                        << where << " " << f.first;
            }
        }
    }
}

}  // namespace
