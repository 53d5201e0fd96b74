// The operations that the transitions after Burn White share: the alpha subcolour, the cross
// dissolve with both workers, and the length every blur factor turns into.
#include "alpha_subcolor.h"
#include "blur_length.h"
#include "cross_dissolve.h"
#include "float_frame.h"
#include "kernel_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace cpufx;

namespace {

using namespace kerneltest;

// The fifth argument is four times the width (8 at 382 for a width of 2).
void runAlphaSubcolor(Frame& in, Frame& out, int32_t color) {
    allBands([&](int b) {
        alphaSubcolorBand(in.data.data(), in.stride, out.data.data(), out.stride, in.width * 4,
                          in.width, in.height, b, color);
    });
}

TEST(AlphaSubcolor, OnlyAnAlphaThatComparesEqualToZeroTakesTheColour) {
    struct Case { float alpha; bool coloured; };
    // Only 0 and -0 compare equal to zero; tiny, negative and NaN alphas are left as they are.
    const Case cases[] = {{0.0f, true}, {-0.0f, true}, {0.0001f, false}, {1e-30f, false},
                          {notANumber, false}, {1.0f, false}, {-0.5f, false}};
    Frame in(int(sizeof cases / sizeof cases[0]), 1), out(in.width, 1);
    for (int x = 0; x < in.width; ++x) in.set(x, 0, 0.9f, 0.8f, 0.7f, cases[x].alpha);
    runAlphaSubcolor(in, out, 0x00FF8000);  // red 1, green 128/255, blue 0
    for (int x = 0; x < in.width; ++x) {
        const float* p = out.px(x, 0);
        SCOPED_TRACE(cases[x].alpha);
        if (cases[x].coloured) {
            EXPECT_EQ(0.0f, p[channelB]);
            EXPECT_EQ(128.0f / 255.0f, p[channelG]);
            EXPECT_EQ(1.0f, p[channelR]);
            EXPECT_EQ(0.0f, p[channelA]);
            // The alpha written is +0, even where the input alpha was -0.
            EXPECT_FALSE(std::signbit(p[channelA]));
        } else {
            // 16 bytes are the four floats of one pixel.
            EXPECT_EQ(0, std::memcmp(in.px(x, 0), p, 16));  // NaN copied bit for bit too
        }
    }
}

TEST(AlphaSubcolor, TheTopByteOfTheColourWordIsIgnored) {
    Frame in(3, 2), plain(3, 2), topSet(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) in.set(x, y, 0.5f, 0.5f, 0.5f, x == 1 ? 1.0f : 0.0f);
    runAlphaSubcolor(in, plain, 0x00123456);
    runAlphaSubcolor(in, topSet, int32_t(0xFF123456u));
    EXPECT_EQ(plain.data, topSet.data);
    // Red comes from bits 16 to 23 of the word: 0x12 / 255.
    EXPECT_EQ(0x12 / 255.0f, plain.px(0, 0)[channelR]);
}

TEST(AlphaSubcolor, CoversEveryRowAndLeavesRowPaddingAlone) {
    for (int height : {1, 3, 5, 10}) {
        Frame in(5, height, 7), out(5, height, 7);
        for (float& v : in.data) v = 0.0f;  // transparent black everywhere, padding included
        runAlphaSubcolor(in, out, 0x00FFFFFF);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < 5; ++x) EXPECT_EQ(1.0f, out.px(x, y)[channelR]) << height << " row " << y;
            // The floats past the 20 that hold five pixels keep the -7 the output frame starts
            // with.
            for (int i = 20; i < out.stride; ++i) EXPECT_EQ(-7.0f, out.data[size_t(y) * out.stride + i]);
        }
    }
    // Three rows: bands 0 to 2 are empty, band 3 does them all.
    Frame in(2, 3), out(2, 3);
    for (float& v : in.data) v = 0.0f;
    for (int b = 0; b < 3; ++b)
        alphaSubcolorBand(in.data.data(), in.stride, out.data.data(), out.stride, 8, 2, 3, b, 0xFFFFFF);
    // Nothing was written, pixels included.
    for (float v : out.data) EXPECT_EQ(-7.0f, v);
    alphaSubcolorBand(in.data.data(), in.stride, out.data.data(), out.stride, 8, 2, 3, 3, 0xFFFFFF);
    for (int y = 0; y < 3; ++y) EXPECT_EQ(1.0f, out.px(1, y)[channelB]);
}

void runDissolve(CrossDissolveWorker worker, Frame& a, Frame& b, Frame& out, float weight) {
    const RECT bounds = {0, 0, a.width, a.height};
    allBands([&](int band) {
        worker(a.data.data(), a.stride, b.data.data(), b.stride, out.data.data(), out.stride,
               &bounds, band, weight);
    });
}

TEST(CrossDissolve, LinearWorkerMixesEveryChannelTransparentPixelsIncluded) {
    // Three pixels fill 12 floats a row; index 12 is the first padding float, checked at 407.
    Frame a(3, 5, 4), b(3, 5, 4), out(3, 5, 4);
    a.randomize(1);
    b.randomize(2);
    // A transparent-black pixel, to show that the linear worker mixes it like any other.
    a.set(0, 0, 0, 0, 0, 0);
    runDissolve(linearCrossfadeBand, a, b, out, 0.0f);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(0, std::memcmp(a.px(0, y), out.px(0, y), 48)) << y;
    runDissolve(linearCrossfadeBand, a, b, out, 1.0f);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(0, std::memcmp(b.px(0, y), out.px(0, y), 48)) << y;
    runDissolve(linearCrossfadeBand, a, b, out, 0.25f);
    // Weight 0.25 gives a * 0.75 + b * 0.25, compared exactly.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(a.px(0, 0)[c] * 0.75f + b.px(0, 0)[c] * 0.25f, out.px(0, 0)[c]);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(-7.0f, out.data[size_t(y) * out.stride + 12]) << "padding";
}

TEST(CrossDissolve, TransparentBlackLendsNoColourInTheStretchWorker) {
    struct Case { float first[4], second[4], weight, expected[4]; };
    // In the last two cases, a -0 first pixel still counts as transparent black, so the colour is
    // the second's 1 and the alpha is 0 * 0.5 + 1 * 0.5 = 0.5. An alpha of 0.5 instead mixes
    // everything: 0.5 for the colour and 0.75 for the alpha.
    const Case cases[] = {
        // weight 0: a transparent-black first pixel takes the second's colour with alpha 0
        {{0, 0, 0, 0}, {0.2f, 0.4f, 0.6f, 1}, 0, {0.2f, 0.4f, 0.6f, 0}},
        {{0.1f, 0.2f, 0.3f, 0.5f}, {0.2f, 0.4f, 0.6f, 1}, 0, {0.1f, 0.2f, 0.3f, 0.5f}},
        // weight 1: a transparent-black second pixel keeps the first's colour, alpha 0
        {{0.1f, 0.2f, 0.3f, 0.5f}, {0, 0, 0, 0}, 1, {0.1f, 0.2f, 0.3f, 0}},
        {{0.1f, 0.2f, 0.3f, 0.5f}, {0.2f, 0.4f, 0.6f, 1}, 1, {0.2f, 0.4f, 0.6f, 1}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, 0.5f, {0, 0, 0, 0}},
        {{-0.0f, 0, 0, 0}, {1, 1, 1, 1}, 0.5f, {1, 1, 1, 0.5f}},   // -0 counts as 0
        {{0, 0, 0, 0.5f}, {1, 1, 1, 1}, 0.5f, {0.5f, 0.5f, 0.5f, 0.75f}},  // not transparent black
    };
    for (const Case& c : cases) {
        float out[4];
        crossDissolvePixel(c.first, c.second, out, c.weight);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(c.expected[i], out[i]) << "weight " << c.weight << " channel " << i;
    }
    Frame a(2, 3), b(2, 3), out(2, 3);
    a.randomize(3);
    b.randomize(4);
    a.set(1, 2, 0, 0, 0, 0);
    runDissolve(crossDissolveBand, a, b, out, 0.0f);
    // At weight 0, the transparent-black pixel takes b's red while its neighbour keeps a's.
    EXPECT_EQ(b.px(1, 2)[channelR], out.px(1, 2)[channelR]);
    EXPECT_EQ(a.px(0, 2)[channelR], out.px(0, 2)[channelR]);
}

TEST(BlurLength, EveryFactorGivesADefinedLength) {
    struct Case { float samples; int length; };
    // Zero, negative, NaN and negative infinity give 0; infinity and 3e9 clamp to 2147483647;
    // fractions are cut: 64.8 gives 64 and 0.99 gives 0.
    const Case cases[] = {{0.0f, 0}, {-0.0f, 0}, {-3.5f, 0}, {notANumber, 0}, {-infinity, 0},
                          {infinity, 2147483647}, {3e9f, 2147483647}, {64.8f, 64}, {0.99f, 0}};
    for (const Case& c : cases) EXPECT_EQ(c.length, blurLengthFrom(c.samples)) << c.samples;
}

}  // namespace
