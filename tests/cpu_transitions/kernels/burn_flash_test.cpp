// The own kernels and curves of Burn Alpha, Flash and Blur to Color against their formulas.
#include "blur_to_color_kernels.h"
#include "burn_alpha_kernels.h"
#include "flash_kernels.h"

#include "blend.h"
#include "float_frame.h"
#include "window_ramp.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

using namespace cpufx;

namespace {

// Quiet NaN fed into the screen tint and the three-round lengths, where the expected results show
// it coming out as 0 in a tinted channel and as length 1 in every blur round.
const float nan = std::numeric_limits<float>::quiet_NaN();

// One row of pixels, four floats each, with a float of padding after it.
struct Row {
    // Pixels packed four floats each in blue, green, red, alpha order (the expected pixels below
    // put red in channel 2), then one padding float of -7.
    std::vector<float> data;
    // The trailing -7 sits just past the last pixel, so a worker that writes beyond width × 4
    // floats changes it and the padding checks fail.
    explicit Row(std::initializer_list<std::array<float, 4>> pixels) {
        for (const auto& p : pixels) data.insert(data.end(), p.begin(), p.end());
        data.push_back(-7.0f);
    }
    // Integer division drops the padding float: three pixels make 13 floats, and 13 / 4 = 3.
    int width() const { return int(data.size() / 4); }
    // Points at the pixel's first float; x is not checked against width().
    const float* px(int x) const { return &data[size_t(4 * x)]; }
};

// Runs a source-to-destination worker over one row, all four bands.
template <class Worker, class... Args>
Row runRow(const Row& src, Worker worker, Args... args) {
    // The copy gives out the same size as src; every float is then set to -7, so any value a
    // worker leaves unwritten shows up as -7.
    Row out = src;
    for (float& v : out.data) v = -7.0f;
    // Each band runs separately on the same buffers with height 1; the src and out counts both
    // include the padding float.
    for (int band = 0; band < 4; ++band)
        worker(src.data.data(), int(src.data.size()), out.data.data(), int(out.data.size()),
               src.width(), 1, band, args...);
    return out;
}

// A tolerance of 0 makes EXPECT_NEAR demand exact equality.
void expectPixel(const float* want, const float* got, const char* what, float tolerance = 0.0f) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(want[c], got[c], tolerance) << what << " channel " << c;
}

// ---- Burn Alpha ----

TEST(BurnAlphaKernels, TheMatteDecidesAlphaToo) {
    // Luma 0.5 (grey), above and below thresholds; source alpha has no say.
    const Row src({{{0.5f, 0.5f, 0.5f, 0.0f}}, {{0.5f, 0.5f, 0.5f, 1.0f}}, {{0.0f, 0.0f, 0.0f, 1.0f}}});
    // Threshold 0.25, mode 0: both greys are lit and come out opaque white, even where the source
    // alpha is 0, while black stays fully clear.
    const Row lit = runRow(src, burnMatteBand, 0.25f, 0);
    const float white[4] = {1, 1, 1, 1}, clear[4] = {0, 0, 0, 0};
    expectPixel(white, lit.px(0), "lit, alpha 0 in the source");
    expectPixel(white, lit.px(1), "lit");
    expectPixel(clear, lit.px(2), "black below 0.25");
    // The padding after the third pixel is untouched, so the worker writes only the pixels'
    // floats.
    EXPECT_EQ(-7.0f, lit.data.back()) << "padding";
    // A threshold of 2 lies above the luma of any colour in 0..1, so no pixel is lit.
    const Row none = runRow(src, burnMatteBand, 2.0f, 0);
    for (int x = 0; x < 3; ++x) expectPixel(clear, none.px(x), "threshold 2");
    // Mode 1 paints the unlit pixels grey, still transparent.
    const Row grey = runRow(src, burnMatteBand, 0.5f, 1);
    // g = 1 - sin(pi/4) ≈ 0.2929; at threshold 0.5 the grey of luma 0.5 counts as unlit and takes
    // this grey with alpha 0.
    const float g = float(1.0 - std::sin(M_PI / 4));
    const float greyClear[4] = {g, g, g, 0};
    expectPixel(greyClear, grey.px(1), "mode 1", 1e-6f);
}

TEST(BurnAlphaKernels, ScreenTintLiftsTowardsTheColourWithinTheUnitRange) {
    const Row src({{{0.25f, 0.5f, 0.75f, 0.3f}}, {{1.5f, -0.5f, nan, 1.0f}}});
    const RECT bounds = {0, 0, 2, 1};
    // A stride of 8 floats spans both pixels, so the padding float lies outside the bounds.
    auto screenTintRow = [&](float r, float g, float b) {
        Row out = src;
        for (int band = 0; band < 4; ++band)
            screenTintBand(src.data.data(), 8, out.data.data(), 8, &bounds, band, r, g, b);
        return out;
    };
    const Row black = screenTintRow(0.0f, 0.0f, 0.0f);
    // Screening with black is the identity: 1 - (1 - a)(1 - 0) = a.
    expectPixel(src.px(0), black.px(0), "black tint", 1e-7f);
    // Out-of-range channels are held to 0..1: 1.5 gives 1, -0.5 gives 0 and NaN gives 0.
    const float clamped[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    expectPixel(clamped, black.px(1), "held to 0..1");
    const Row tinted = screenTintRow(1.0f, 0.5f, 0.0f);  // red, half green
    // Screen per channel is 1 - (1 - a)(1 - c): blue 0.25 with tint 0 stays 0.25, green is 1 - 0.5
    // × 0.5 = 0.75, red is 1 - 0.25 × 0 = 1, and alpha is unchanged.
    const float want[4] = {0.25f, 0.75f, 1.0f, 0.3f};
    expectPixel(want, tinted.px(0), "screened");
}

TEST(BurnAlphaKernels, ModeSixMixesTowardsTheProductButNotAlpha) {
    const float layer[4] = {0.8f, 0.4f, 1.0f, 0.5f}, base[4] = {0.5f, 1.0f, 0.25f, 0.6f};
    for (float a : {1.0f, 0.5f, 0.0f}) {
        float out[4];
        // Mode 6 at a = 0.5, channel 0: 0.8 × 0.5 × 0.5 + 0.5 × 0.8 = 0.6, halfway from the layer
        // to the product.
        burnAlphaBlendPixel(6, a, layer, base, out);
        for (int c = 0; c < 3; ++c)
            EXPECT_FLOAT_EQ(layer[c] * base[c] * a + (1 - a) * layer[c], out[c]) << a;
        // Alpha is layer × base = 0.5 × 0.6 = 0.3 for each of the amounts 1, 0.5 and 0.
        EXPECT_FLOAT_EQ(0.3f, out[3]) << "alpha multiplied whatever the amount " << a;
    }
    // Every other mode is the framework's, mode 5 the plain multiply with the base alpha.
    for (int mode : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 1234}) {
        // Every other mode, including the out-of-range 1234, gives exactly the framework's
        // blendPixel result at amount 0.7.
        float want[4], got[4];
        blendPixel(mode, 0.7f, layer, base, want);
        burnAlphaBlendPixel(mode, 0.7f, layer, base, got);
        expectPixel(want, got, "framework mode");
    }
    // Through the worker: the code decodes to mode 6, amount 1.
    const Row l({{{0.8f, 0.4f, 1.0f, 0.5f}}}), b({{{0.5f, 1.0f, 0.25f, 0.6f}}});
    Row out = l;
    const RECT bounds = {0, 0, 1, 1};
    // Four bands on one pixel with a row stride of 4; blendCode packs mode 6 and amount 1 into the
    // float that the worker decodes.
    for (int band = 0; band < 4; ++band)
        burnAlphaBlendBand(l.data.data(), 4, b.data.data(), 4, out.data.data(), 4, &bounds, band,
                           blendCode(6, 1.0f));
    // At amount 1, mode 6 is the plain product: 0.8 × 0.5, 0.4 × 1, 1 × 0.25, and alpha 0.5 × 0.6.
    const float product[4] = {0.4f, 0.4f, 0.25f, 0.3f};
    expectPixel(product, out.px(0), "worker", 1e-7f);
}

TEST(BurnAlphaCurves, ThresholdsAndTintAcrossTheTransition) {
    // One expected step: progress t, the road flag, whether t falls in the second half, both
    // thresholds and the red tint.
    struct Case {
        float t;
        bool floatRoad;
        bool second;
        float first, secondThreshold, red;  // tint red of colour1 0xFF0000 / colour2 0x800000
    };
    // On the float road at t = 0.75, the first threshold is 2(1 - cos(pi/4)) ≈ 0.586 and the
    // second is 0.25 + 1.5(1 - cos(pi/4)) ≈ 0.689; red from colour2 is 128/255 × (1 - cos(pi ×
    // 0.586)) / 2 ≈ 0.318.
    const Case cases[] = {
        {0.0f, false, false, 0.0f, 0.0f, 0.0f},  // nothing burnt, no tint
        {0.5f, false, false, 2.0f, 2.0f, 0.0f},  // all burnt: k(1) = 0
        {1.0f, false, true, 0.0f, 0.0f, 0.0f},
        {0.0f, true, false, 0.0f, 0.25f, 0.0f},
        {0.5f, true, false, 1.0f, 1.75f, 1.0f},  // the first half weighs by u: full colour1
        {0.75f, true, true, float(2 * (1 - std::cos(M_PI / 4))), 0.25f + 1.5f * float(1 - std::cos(M_PI / 4)),
         float(128 / 255.0 * (1 - std::cos(2 * M_PI * 2 * (1 - std::cos(M_PI / 4)) / 2)) / 2)},
    };
    for (const Case& c : cases) {
        const BurnAlphaStep s = burnAlphaStep(c.t, 0xFF0000, 0x800000, c.floatRoad);
        EXPECT_EQ(c.second, s.second) << c.t;
        EXPECT_NEAR(c.first, s.firstThreshold, 1e-6f) << c.t << " " << c.floatRoad;
        EXPECT_NEAR(c.secondThreshold, s.secondThreshold, 1e-6f) << c.t << " " << c.floatRoad;
        EXPECT_NEAR(c.red, s.red, 1e-6f) << c.t << " " << c.floatRoad;
        // Neither colour has a green byte, so green stays 0 in every case.
        EXPECT_EQ(0.0f, s.green);
    }
    // Just past the middle the second half starts with no tint at all.
    EXPECT_NEAR(0.0f, burnAlphaStep(0.5001f, 0xFFFFFF, 0xFFFFFF, true).red, 1e-5f);
}

TEST(BurnAlphaCurves, OneRoundIsTheLongerRound) {
    // Each case holds a frame height, the vertical and horizontal factors, the half-scale flag and
    // the expected lengths.
    struct Case { int height; float v, h; int halfScale; OneRoundLengths n; };
    // Every expected length is odd, and a factor of 0 gives 1: 1080 × 0.12 gives 129 each way, the
    // half-scale flag makes the horizontal length 259, and 21 rows give 3.
    const Case cases[] = {{1080, 0.12f, 0.12f, 0, {129, 129}}, {1080, 0.0f, 0.12f, 1, {259, 1}},
                          {21, 0.12f, 0.12f, 0, {3, 3}}, {1080, 0.0f, 0.0f, 0, {1, 1}}};
    for (const Case& c : cases) {
        const OneRoundLengths n = boxBlurOneRoundLengths(c.height, c.v, c.h, c.halfScale);
        EXPECT_EQ(c.n.horizontal, n.horizontal) << c.height << " " << c.h;
        EXPECT_EQ(c.n.vertical, n.vertical) << c.height << " " << c.v;
    }
}

// ---- Flash ----

TEST(FlashKernels, TheReducedBlendFamily) {
    const float layer[4] = {0.5f, 0.25f, 1.0f, 0.2f}, base[4] = {0.5f, 0.5f, 0.0f, 0.4f};
    // Modes 0 to 3 at amount 0.6 match the framework's blendPixel exactly.
    for (int mode : {0, 1, 2, 3}) {
        float want[4], got[4];
        blendPixel(mode, 0.6f, layer, base, want);
        flashBlendPixel(mode, 0.6f, layer, base, got);
        expectPixel(want, got, "modes 0-3 as the framework's");
    }
    struct Case { int mode; float out[4]; };
    // At amount 1, screen gives 1 - 0.5 × 0.5 = 0.75, 1 - 0.75 × 0.5 = 0.625 and 1 - 0 × 1 = 1;
    // modes 5 and 6 give the product; alpha stays the base's 0.4 in all three.
    const Case cases[] = {
        {4, {0.75f, 0.625f, 1.0f, 0.4f}},  // screen keeps the base alpha (no luma rule)
        {5, {0.25f, 0.125f, 0.0f, 0.4f}},
        {6, {0.25f, 0.125f, 0.0f, 0.4f}},
        {7, {0.0f, 0.0f, 1.0f, 1.0f}},  // everything past 6 is opaque red
        {10, {0.0f, 0.0f, 1.0f, 1.0f}},
        {1234, {0.0f, 0.0f, 1.0f, 1.0f}},
        {-1, {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        float got[4];
        // Amount 1, so each mode's formula shows undiluted.
        flashBlendPixel(c.mode, 1.0f, layer, base, got);
        expectPixel(c.out, got, ("mode " + std::to_string(c.mode)).c_str());
    }
    // The worker decodes mode and amount from the code.
    const Row l({{{0.5f, 0.25f, 1.0f, 0.2f}}}), b({{{0.5f, 0.5f, 0.0f, 0.4f}}});
    Row out = l;
    const RECT bounds = {0, 0, 1, 1};
    // blendCode(blendScreen, 1) passed through the band worker must reproduce the pixel of the
    // mode 4 case.
    for (int band = 0; band < 4; ++band)
        flashBlendBand(l.data.data(), 4, b.data.data(), 4, out.data.data(), 4, &bounds, band,
                       blendCode(blendScreen, 1.0f));
    expectPixel(cases[0].out, out.px(0), "worker, screen");
}

TEST(FlashCurves, StrengthRisesToTheMiddleAndFallsSymmetrically) {
    // twoU is 0 at both ends and 1 at the middle; t = 0.5 itself still counts as the first half.
    EXPECT_EQ(0.0f, flashStep(0.0f).twoU);
    EXPECT_EQ(1.0f, flashStep(0.5f).twoU);
    EXPECT_FALSE(flashStep(0.5f).second);
    EXPECT_TRUE(flashStep(0.5001f).second);
    EXPECT_EQ(0.0f, flashStep(1.0f).twoU);
    // t and 1 - t give the same strength, within 1e-6.
    for (float t : {0.1f, 0.25f, 0.4f}) EXPECT_NEAR(flashStep(t).twoU, flashStep(1.0f - t).twoU, 1e-6f);
    // An empty outgoing clip carries t to 1.01: the blurs stop, the rest sees u itself.
    const FlashStep past = flashStep(1.01f);
    EXPECT_NEAR(-0.02f, past.twoU, 1e-6f);
    EXPECT_EQ(0.0f, past.twoBlurU);
}

// ---- Blur to Color ----

TEST(BlurToColorCurves, WindowsCentredOnTheMiddle) {
    struct Case { float t, length, at; };
    // A window of length L is centred on 0.5: for L = 0.75 it runs from 0.125 to 0.875, so t =
    // 0.3125 gives (0.3125 - 0.125) / 0.75 = 0.25; length 1 is the identity, and length 0 jumps at
    // 0.5, with 0.5 itself giving 0.
    const Case cases[] = {
        {0.0f, 0.75f, 0.0f},  {0.125f, 0.75f, 0.0f}, {0.5f, 0.75f, 0.5f}, {0.875f, 0.75f, 1.0f},
        {1.0f, 0.75f, 1.0f},  {0.3125f, 0.75f, 0.25f}, {0.0f, 1.0f, 0.0f}, {0.25f, 1.0f, 0.25f},
        {1.0f, 1.0f, 1.0f},   {0.39f, 0.2f, 0.0f},   {0.61f, 0.2f, 1.0f}, {0.5f, 0.0f, 0.0f},
        {0.2f, 0.0f, 0.0f},   {0.8f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.at, windowRamp(c.t, c.length), 1e-6f) << c.t << " " << c.length;
}

TEST(BlurToColorCurves, StepsAtTheEndsTheMiddleAndWithoutWindows) {
    struct Case { float t; int blurLength, dipLength; bool second; float blur, blurAt, dipAt; };
    // At t = 0.25 the blur window of length 0.75 gives (0.25 - 0.125) / 0.75 = 1/6 and the dip
    // window of length 1 gives 0.25; t = 0.75 mirrors this in the second half. The second
    // argument, 20, gives blur 0.1 unless the blur length is 0.
    const Case cases[] = {
        {0.0f, 75, 100, false, 0.1f, 0.0f, 0.0f},
        {1.0f, 75, 100, true, 0.1f, 0.0f, 0.0f},   // swapped: the incoming clip plain
        {0.5f, 75, 100, false, 0.1f, 0.5f, 0.5f},  // the middle still takes the outgoing clip
        {0.25f, 75, 100, false, 0.1f, 1.0f / 6.0f, 0.25f},
        {0.75f, 75, 100, true, 0.1f, 1.0f / 6.0f, 0.25f},
        {0.5f, 0, 0, false, 0.0f, 0.0f, 0.0f},     // lengths 0: no blur, no colour
        {0.7f, 0, 0, true, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const BlurToColorStep s = blurToColorStep(c.t, 20, c.blurLength, c.dipLength);
        EXPECT_EQ(c.second, s.second) << c.t;
        EXPECT_NEAR(c.blur, s.blur, 1e-7f) << c.t;
        EXPECT_NEAR(c.blurAt, s.blurAt, 1e-6f) << c.t;
        EXPECT_NEAR(c.dipAt, s.dipAt, 1e-6f) << c.t;
    }
}

TEST(BlurToColorCurves, ThreeRoundsOfAnEighthAQuarterAndAHalf) {
    struct Case { int height; float v, h; int halfScale; ThreeRoundLengths n; };
    // 1080 × 0.1 = 108; the expected 27, 55 and 109 are 2k + 1 for k = 13, 27 and 54, an eighth, a
    // quarter and a half of 108 rounded down. Zero, negative and NaN factors give 1 in every
    // round.
    const Case cases[] = {
        // The defaults at the middle on 1080 rows: b = 0.1, n = 108.
        {1080, 0.1f, 0.1f, 0, {{27, 55, 109}, {27, 55, 109}}},
        {1080, 0.0f, 0.1f, 1, {{55, 109, 217}, {1, 1, 1}}},
        {20, 1.0f, 0.5f, 0, {{3, 5, 11}, {5, 11, 21}}},
        {1080, 0.0f, 0.0f, 0, {{1, 1, 1}, {1, 1, 1}}},
        {1080, -1.0f, nan, 0, {{1, 1, 1}, {1, 1, 1}}},
    };
    for (const Case& c : cases) {
        const ThreeRoundLengths n = boxBlurThreeRoundsLengths(c.height, c.v, c.h, c.halfScale);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.n.horizontal[i], n.horizontal[i]) << c.height << " " << c.h << " round " << i;
            EXPECT_EQ(c.n.vertical[i], n.vertical[i]) << c.height << " " << c.v << " round " << i;
        }
    }
}

TEST(BlurToColorKernels, MixToColourKeepsAtZeroAndPaintsAtOne) {
    const Row src({{{0.2f, 0.4f, 0.6f, 0.0f}}, {{1.0f, 0.3f, 0.7f, 0.5f}}});
    // The colour's fields are alpha, red, green, blue, so a fully painted pixel comes out in blue,
    // green, red, alpha order as {0.3, 0.1, 0.8, 1}.
    const myColor colour = {1.0f, 0.8f, 0.1f, 0.3f};  // alpha, red, green, blue
    const Row kept = runRow(src, mixToColorBand, colour, 0.0f);
    // Weight 0 must reproduce every source float exactly, including the -7 padding that runRow
    // wrote.
    EXPECT_EQ(src.data, kept.data) << "weight 0 copies exactly, padding untouched";
    const Row painted = runRow(src, mixToColorBand, colour, 1.0f);
    const float plain[4] = {0.3f, 0.1f, 0.8f, 1.0f};
    expectPixel(plain, painted.px(0), "weight 1");
    expectPixel(plain, painted.px(1), "weight 1");
    const Row half = runRow(src, mixToColorBand, colour, 0.5f);
    // Weight 0.5 on pixel 0: (0.2 + 0.3) / 2 = 0.25, (0.4 + 0.1) / 2 = 0.25, (0.6 + 0.8) / 2 =
    // 0.7, (0 + 1) / 2 = 0.5.
    const float mid[4] = {0.25f, 0.25f, 0.7f, 0.5f};
    expectPixel(mid, half.px(0), "weight 0.5", 1e-7f);
}

TEST(BlurToColorCurves, OnlyTheColourBitsOfTheDipColourCount) {
    // Words with different top bytes must decode like the same word with its top byte cleared, and
    // every channel must land in 0..1.
    for (int32_t word : {int32_t(0xFF00FF00u), int32_t(0x0000FF00), int32_t(0x80FF0080u), int32_t(0xFFFFFFFFu)}) {
        const DipColour got = dipColour(word), want = dipColour(word & 0xFFFFFF);
        EXPECT_EQ(want.red, got.red) << std::hex << word;
        EXPECT_EQ(want.green, got.green);
        EXPECT_EQ(want.blue, got.blue);
        for (float v : {got.red, got.green, got.blue}) EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << std::hex << word;
    }
    // 0x00FF8000 gives red 255/255 = 1, green 128/255 and blue 0.
    const DipColour c = dipColour(0x00FF8000);
    EXPECT_EQ(1.0f, c.red);
    EXPECT_EQ(128 / 255.0f, c.green);
    EXPECT_EQ(0.0f, c.blue);
}

}  // namespace
