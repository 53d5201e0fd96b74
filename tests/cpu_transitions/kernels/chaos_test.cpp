// Chaos's table, its per-frame choices, its resamplers and its blend worker against their
// formulas, and the built plug-in against its chain rebuilt from them on both roads.
#include "../render_bed.h"
#include "in_process.h"
#include "blend.h"
#include "chaos_kernels.h"
#include "chaos_render.h"
#include "convert.h"
#include "cross_dissolve.h"
#include "float_frame.h"
#include "zoom_window_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace cpufx;
using namespace kerneltest;
using namespace renderbed;

namespace {

// Pins the table's first ten entries and entries 320 to 329 to four decimals, and its smallest and
// largest values.
TEST(ChaosTable, PinnedEntriesAndRange) {
    const float first[10] = {0.9748f, 0.5031f, 0.1142f, 0.8243f, 0.6072f, 0.6799f, 0.0733f, 0.7698f, 0.9376f, 0.0450f};
    const float last[10] = {0.2664f, 0.8411f, 0.5808f, 0.8473f, 0.2234f, 0.9083f, 0.2725f, 0.8548f, 0.9520f, 0.8389f};
    for (int n = 0; n < 10; ++n) {
        EXPECT_NEAR(first[n], chaosTable[n], 0.00005f) << n;
        EXPECT_NEAR(last[n], chaosTable[320 + n], 0.00005f) << n;
    }
    float lo = 1, hi = 0;
    // lo starts at 1 and hi at 0, so the first entry in 0..1 replaces both.
    for (float v : chaosTable) lo = std::fmin(lo, v), hi = std::fmax(hi, v);
    EXPECT_NEAR(0.0131f, lo, 0.00005f);
    EXPECT_NEAR(0.9922f, hi, 0.00005f);
    // The first frame's axis: the fraction of 1000 T[0] lies above the default threshold.
    EXPECT_FLOAT_EQ(0.97483462f, chaosTable[0]);
    const float scaled = 1000.0f * chaosTable[0];
    EXPECT_NEAR(0.83459473f, scaled - floorFloat(scaled), 1e-4f);
    EXPECT_TRUE(chaosFrame(ChaosParams{32, 0, 35, 1, 16}, 0.0f).alongX);
}

TEST(ChaosFrame, ProgressRemappedAroundTheCentre) {
    // c is the centre word mapped to 0..1, as the case notes show: 0.5 leaves t alone, 1 halves
    // it, and 0 maps t to 0.5 + t/2; c = 0.25 with t = 0.25 lands on 0.5.
    struct Case { float c, t, expected; };
    const Case cases[] = {
        {0.5f, 0.0f, 0.0f}, {0.5f, 0.3f, 0.3f}, {0.5f, 1.0f, 1.0f},  // centre 0: unchanged
        {1.0f, 0.4f, 0.2f}, {1.0f, 1.0f, 0.5f},                        // centre 50: t / 2
        {0.0f, 0.0f, 0.5f}, {0.0f, 0.6f, 0.8f}, {0.0f, 1.0f, 1.0f},    // centre -50: 0.5 + t / 2
        {0.25f, 0.25f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.expected, remapProgress(c.t, c.c)) << c.c << " " << c.t;
}

TEST(ChaosFrame, AmountsAxisAndMixFromTheTable) {
    // Pattern 3 at t = 0.5 with the default centre: i = 150, q = T[153], t' = 0.5.
    const ChaosParams p{60, 0, 35, 3, 16};
    const ChaosFrame f = chaosFrame(p, 0.5f);
    const float* T = chaosTable;
    // The index is 300 × 0.5 = 150; the pattern offsets the entry read, so q = T[150 + 3].
    ASSERT_EQ(150, f.tableIndex);
    // The incoming and outgoing amounts are both 0.25 + q/2, and the overlay amount is 0.5 + q/2.
    EXPECT_FLOAT_EQ(0.25f + T[153] / 2.0f, f.incomingAmount);
    EXPECT_FLOAT_EQ(0.25f + T[153] / 2.0f, f.outgoingAmount);
    EXPECT_FLOAT_EQ(0.5f + 0.5f * T[153], f.overlayAmount);
    const float v = T[160];
    // The overlay goes on the incoming side when T[160] is 0.5 or more.
    EXPECT_EQ(!(v < 0.5f), f.overlayIncoming);
    // Below 0.5, the mix weight is 0.14v - 0.07 + 2v held to 0..1; otherwise it is 1 - T[162] ×
    // T[161].
    const float w = v < 0.5f ? std::fmin(1.0f, std::fmax(0.0f, 0.14f * v - 0.07f + v + v))
                             : 1.0f - T[162] * T[161];
    EXPECT_FLOAT_EQ(w, f.mixWeight);
    // hVsV 100 always zooms along y; hVsV 0 along x unless the fraction is exactly 0.
    for (int n = 0; n <= 100; ++n) {
        const float t = n / 100.0f;
        EXPECT_FALSE(chaosFrame(ChaosParams{32, 0, 100, 1, 16}, t).alongX) << t;
        const float s = 1000.0f * T[int(300.0f * t)];
        EXPECT_EQ(s - floorFloat(s) > 0.0f, chaosFrame(ChaosParams{32, 0, 0, 1, 16}, t).alongX) << t;
    }
}

TEST(ChaosFrame, WordsOutsideTheirRangesActAsTheirNearestEnd) {
    struct Case { ChaosParams raw, held; float t; };
    const Case cases[] = {
        {{32, 0, 35, 25, 16}, {32, 0, 35, 20, 16}, 1.0f},   // would read T[334]
        {{32, 0, 35, -10, 16}, {32, 0, 35, 1, 16}, 0.0f},   // would read T[-10]
        {{-60, 0, 35, 1, 16}, {0, 0, 35, 1, 16}, 0.5f},
        {{500, 0, 35, 1, 16}, {100, 0, 35, 1, 16}, 0.5f},
        {{32, 0, 35, 1, 1000}, {32, 0, 35, 1, 100}, 0.5f},
        {{32, 0, 35, 1, -5}, {32, 0, 35, 1, 0}, 0.5f},
    };
    for (const Case& c : cases) {
        const ChaosFrame a = chaosFrame(c.raw, c.t), b = chaosFrame(c.held, c.t);
        EXPECT_EQ(b.tableIndex, a.tableIndex);
        EXPECT_EQ(b.incomingAmount, a.incomingAmount);
        EXPECT_EQ(b.outgoingAmount, a.outgoingAmount);
        EXPECT_EQ(b.rgbSplit, a.rgbSplit);
        EXPECT_EQ(b.mixWeight, a.mixWeight);
        EXPECT_EQ(b.overlayAmount, a.overlayAmount);
        // Even a first word of -60 leaves the incoming amount at or above 0.
        EXPECT_GE(a.incomingAmount, 0.0f);
    }
}

// The window starts of the formulas, for in-range words, at every table position.
TEST(ChaosResample, WindowStartsAreThoseOfTheFormulas) {
    for (int length : {1, 5, 37, 1080}) {
        for (int split : {0, 16, 100}) {
            for (float amount : {0.0f, 0.5f, 1.0f, 100.0f / 60.0f}) {
                for (int i = 0; i <= 300; ++i) {
                    const float* T = chaosTable + i;
                    // s = split / 100; m is the mean of the three entries after i, and g =
                    // floor(100m(1 - s)) is the shift that all channels share.
                    const float s = float(split) / 100.0f;
                    const float m = (T[1] + T[2] + T[3]) / 3.0f;
                    const float g = std::floor((100.0f * m) * (1.0f - s));
                    int o[4];
                    // Each channel adds floor(100 s T[j]) to g and subtracts 50; with split 0 that
                    // term is 0, so all three offsets equal g - 50 and the windows coincide.
                    for (int j = 1; j <= 3; ++j) o[j] = int(std::floor((100.0f * s) * T[j]) + g - 50);
                    // The window shrinks as amount × T[i + 6] grows: amount 0 keeps n = length, so
                    // the step is 1.
                    int n = int(float(length) / (amount * T[6] + 1.0f));
                    if (n < 1) n = 1;  // a window of at least one sample on the smallest frames
                    const ChaosWindow w = chaosWindow(length, amount, i, split);
                    // o[1] sets the red window, o[2] the blue and o[3] the green.
                    ASSERT_EQ(formulaStart(length, n, o[1]), w.red) << length << " " << split << " " << i;
                    ASSERT_EQ(formulaStart(length, n, o[2]), w.blue) << length << " " << split << " " << i;
                    ASSERT_EQ(formulaStart(length, n, o[3]), w.green) << length << " " << split << " " << i;
                    ASSERT_EQ(float(n) / float(length), w.step);
                    if (split == 0) {
                        ASSERT_TRUE(w.red == w.blue && w.blue == w.green);
                    }
                }
            }
        }
    }
}

TEST(ChaosResample, AmountZeroCopiesAndAlphaNeverMoves) {
    Frame src(9, 11, 2);
    src.randomize(3);
    for (int i : {0, 77, 300})
        for (int split : {0, 16, 100}) {
            // The zoomed frame uses amount 1.5; only its alpha is compared.
            Frame y(9, 11, 1), x(9, 11, 1), zoomed(9, 11);
            const RECT bounds = {0, 0, 9, 11};
            allBands([&](int b) {
                chaosResampleYBand(src.data.data(), src.stride, y.data.data(), y.stride, &bounds, b, 0.0f, i, split);
                chaosResampleXBand(src.data.data(), src.stride, x.data.data(), x.stride, &bounds, b, 0.0f, i, split);
                chaosResampleYBand(src.data.data(), src.stride, zoomed.data.data(), zoomed.stride, &bounds, b, 1.5f, i, split);
            });
            // At amount 0 both resamplers return the source bit for bit.
            for (int r = 0; r < 11; ++r)
                for (int c = 0; c < 9; ++c)
                    for (int ch = 0; ch < 4; ++ch) {
                        ASSERT_EQ(src.px(c, r)[ch], y.px(c, r)[ch]);
                        ASSERT_EQ(src.px(c, r)[ch], x.px(c, r)[ch]);
                    }
            for (int r = 0; r < 11; ++r)
                for (int c = 0; c < 9; ++c) ASSERT_EQ(src.px(c, r)[3], zoomed.px(c, r)[3]);
        }
}

TEST(ChaosResample, EachChannelFollowsItsOwnWindow) {
    // Every source row holds its own number in all channels: output row y of each channel
    // names the source row it came from.
    const int rows = 40, i = 12, split = 100;
    const float amount = 1.2f;
    Frame src(4, rows), dst(4, rows);
    const RECT bounds = {0, 0, 4, rows};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c)
            for (int ch = 0; ch < 4; ++ch) src.px(c, r)[ch] = float(r);
    allBands([&](int b) {
        chaosResampleYBand(src.data.data(), src.stride, dst.data.data(), dst.stride, &bounds, b, amount, i, split);
    });
    const ChaosWindow w = chaosWindow(rows, amount, i, split);
    // The same window length that chaosWindow uses at i = 12: 40 / (1.2 × T[18] + 1), truncated.
    const int n = int(float(rows) / (amount * chaosTable[i + 6] + 1.0f));
    const std::vector<int> red = formulaSamples(rows, n, w.red), green = formulaSamples(rows, n, w.green),
                           blue = formulaSamples(rows, n, w.blue);
    // With split 100 at i = 12 the three windows differ, so a mix-up between channels would show.
    ASSERT_FALSE(red == green && green == blue);  // the split shows at this position
    for (int y = 0; y < rows; ++y) {
        // Channel 0 follows the blue window, channel 1 the green and channel 2 the red, while
        // alpha stays on row y.
        EXPECT_EQ(float(blue[y]), dst.px(2, y)[0]) << y;
        EXPECT_EQ(float(green[y]), dst.px(2, y)[1]) << y;
        EXPECT_EQ(float(red[y]), dst.px(2, y)[2]) << y;
        EXPECT_EQ(float(y), dst.px(2, y)[3]) << y;
    }
}

TEST(ChaosBlend, OverlayKeepsBaseAlphaAndMayWriteItsBase) {
    Frame layer(6, 5), base(6, 5), out(6, 5);
    layer.randomize(1);
    base.randomize(2);
    const RECT bounds = {0, 0, 6, 5};
    allBands([&](int b) {
        chaosBlendBand(layer.data.data(), layer.stride, base.data.data(), base.stride, out.data.data(), out.stride, &bounds, b, 70.9f);
    });
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const float* l = layer.px(x, y);
            const float* bs = base.px(x, y);
            for (int c = 0; c < 3; ++c) {
                const float b = bs[c];
                // Where the base is above 0.5, the layer is screened against 2(base - 0.5);
                // otherwise it is multiplied by 2 × base. The result is held to 0..1, and alpha is
                // the base's.
                const float v = b > 0.5f ? 1.0f - (1.0f - l[c]) * (1.0f - 2.0f * (b - 0.5f)) : l[c] * 2.0f * b;
                EXPECT_EQ(clampUnit(v), out.px(x, y)[c]);
            }
            EXPECT_EQ(bs[3], out.px(x, y)[3]);
        }
    // In place, as Chaos runs it: the same picture.
    allBands([&](int b) {
        chaosBlendBand(layer.data.data(), layer.stride, base.data.data(), base.stride, base.data.data(), base.stride, &bounds, b, 70.9f);
    });
    EXPECT_EQ(out.data, base.data);
    // Screen keeps the base alpha here; every other mode blends as the framework's worker.
    Frame layer2(6, 5), base2(6, 5), ours(6, 5), reference(6, 5);
    layer2.randomize(3);
    base2.randomize(4);
    // Colour channels match blendFramesBand for every code; alpha differs only for code 41, where
    // it stays the base's.
    for (float code : {41.0f, 25.0f, 50.0f, 90.0f}) {
        allBands([&](int b) {
            chaosBlendBand(layer2.data.data(), layer2.stride, base2.data.data(), base2.stride, ours.data.data(), ours.stride, &bounds, b, code);
            blendFramesBand(layer2.data.data(), layer2.stride, base2.data.data(), base2.stride, reference.data.data(), reference.stride, &bounds, b, code);
        });
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                for (int c = 0; c < 3; ++c) ASSERT_EQ(reference.px(x, y)[c], ours.px(x, y)[c]) << code;
                ASSERT_EQ(code == 41.0f ? base2.px(x, y)[3] : reference.px(x, y)[3], ours.px(x, y)[3]) << code;
            }
    }
}

// The default words in order, shared by the chain cases, the first-frame checks and the fault
// test.
const ChaosParams defaults{32, 0, 35, 1, 16};

// The chain of one frame on packed float pictures, from the per-frame choices.
std::vector<float> chaosReference(const HostFrame& outgoing, const HostFrame& incoming,
                                  const ChaosParams& p, float t) {
    // Both clips become packed floats, and all work buffers share the stride 4 × W.
    const int W = outgoing.width(), H = outgoing.height(), s = 4 * W;
    const RECT bounds = {0, 0, W, H};
    const std::vector<float> out = floatsOf(outgoing), in = floatsOf(incoming);
    std::vector<float> m(out.size()), n(out.size()), mixed(out.size());
    const ChaosFrame f = chaosFrame(p, t);
    // One axis serves the whole frame; the incoming resample goes to n and the outgoing to m, with
    // the same index and split and each side's own amount.
    const auto resample = f.alongX ? chaosResampleXBand : chaosResampleYBand;
    for (int b = 0; b < 4; ++b) {
        resample(in.data(), s, n.data(), s, &bounds, b, f.incomingAmount, f.tableIndex, f.rgbSplit);
        resample(out.data(), s, m.data(), s, &bounds, b, f.outgoingAmount, f.tableIndex, f.rgbSplit);
    }
    // The overlay lays the unzoomed clip of the chosen side over that side's resample, in place,
    // as the in-place check above allows.
    const float* layer = f.overlayIncoming ? in.data() : out.data();
    float* base = f.overlayIncoming ? n.data() : m.data();
    for (int b = 0; b < 4; ++b)
        chaosBlendBand(layer, s, base, s, base, s, &bounds, b, blendCode(blendOverlay, f.overlayAmount));
    // The outgoing resample m and the incoming resample n are cross-dissolved pixel by pixel with
    // the frame's mix weight.
    for (size_t i = 0; i < mixed.size(); i += 4) crossDissolvePixel(&m[i], &n[i], &mixed[i], f.mixWeight);
    return mixed;
}

void expectReference(const HostFrame& got, const std::vector<float>& want, const char* what) {
    const int W = got.width(), H = got.height();
    if (got.format() == PixelFormatBgraFloat) {
        // The float output must equal the reference exactly.
        ASSERT_EQ(want, floatsOf(got)) << what;
        return;
    }
    std::vector<uint32_t> bytes(size_t(W) * H);
    // The 8-bit output is checked after the same float-to-8-bit conversion, row by row, so the
    // output's row padding is skipped.
    convert32fTo8Rows(want.data(), 4 * W, bytes.data(), W, W, H);
    for (int y = 0; y < H; ++y)
        ASSERT_EQ(0, std::memcmp(&bytes[size_t(y) * W], got.row8(y), size_t(4) * W)) << what << " row " << y;
}

TEST(ChaosChain, BothRoadsRenderTheChainOfTheirKernels) {
    LOAD_PLUGIN(plugin, "Ombrix_Chaos.prm");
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
            // Rows carry 12 extra bytes in 8-bit and 32 in float, so the plug-in has to follow the
            // row stride rather than the width.
            Clips clips(23, 17, format, format == PixelFormatBgra8 ? 23 * 4 + 12 : 23 * 16 + 32);
            ASSERT_EQ(0, render(plugin, c.p, clips, c.numerator)) << c.what;
            expectReference(clips.output, chaosReference(clips.outgoing, clips.incoming, c.p, c.numerator / 100.0f), c.what);
        }
    // The first frame is the table's: the incoming clip over its own zoom, mixed in almost fully.
    const ChaosFrame first = chaosFrame(defaults, 0.0f);
    // Frame 0 zooms along x, overlays the incoming clip, and mixes with a weight above 0.95.
    EXPECT_TRUE(first.alongX);
    EXPECT_TRUE(first.overlayIncoming);
    EXPECT_GT(first.mixWeight, 0.95f);
}

TEST(ChaosRender, EveryFaultOnTheFloatRoadEndsWith100) {
    // The two resamples run on threads of their own beside the render: 2 + 3 x 4 band starts.
    {
        InProcess r(chaos::renderFrame, defaults, PixelFormatBgraFloat, 45);
        ThreadStarts threads;
        ASSERT_EQ(0, r.render());
        // Two resample threads plus 3 × 4 band starts.
        EXPECT_EQ(2 + 12, ThreadStarts::starts());
    }
    // The lambda builds a fresh float render with the same arguments for each fault run.
    expectEveryFaultRefused([] { return InProcess(chaos::renderFrame, defaults, PixelFormatBgraFloat, 45); });
}

}  // namespace
