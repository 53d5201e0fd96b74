// The pure kernels of the CPU framework against their formulas, on small frames.
#include "blend.h"
#include "box_blur.h"
#include "convert.h"
#include "float_frame.h"
#include "pixel_ops.h"
#include "kernel_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace cpufx;

namespace {

using namespace kerneltest;

// bandRange gives each band count / 4 items and the last band the rest: 10 gives 2, 2, 2 and 4,
// while 3 (3 / 4 = 0) leaves the first three bands empty and hands all three to band 3. Zero and
// negative counts give four empty ranges.
TEST(BandSplit, FourBandsTheLastTakingTheRemainder) {
    struct Case { int count; BandRange bands[4]; };
    const Case cases[] = {
        {3, {{0, 0}, {0, 0}, {0, 0}, {0, 3}}},
        {10, {{0, 2}, {2, 4}, {4, 6}, {6, 10}}},
        {4, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}},
        {1, {{0, 0}, {0, 0}, {0, 0}, {0, 1}}},
        {1080, {{0, 270}, {270, 540}, {540, 810}, {810, 1080}}},
        {0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {-5, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases)
        for (int b = 0; b < 4; ++b) {
            const BandRange r = bandRange(c.count, b);
            EXPECT_EQ(c.bands[b].begin, r.begin) << c.count << " band " << b;
            EXPECT_EQ(c.bands[b].end, r.end) << c.count << " band " << b;
        }
}

TEST(Converters, EightBitToFloatIgnoresAlpha) {
    // The uint32 pixels are read as bytes B, G, R, A from the low end: 0x00FF8000 gives B 0, G
    // 128/255, R 1, and its alpha byte 0 still comes out as 1.0, as every expected alpha does.
    const uint32_t src[4] = {0x00FF8000u, 0xFF000000u, 0x7F0102FFu, 0x00000000u};
    std::vector<float> dst(16 + 8, -1.0f);
    // Source rows are 2 pixels apart and destination rows 12 floats apart, so each destination row
    // holds 8 floats of pixels followed by 4 of padding.
    convert8To32fRows(src, 2, dst.data(), 12, 2, 2);  // rows of 2 pixels, padded on both sides
    const float expected[4][4] = {{0.0f, 128 / 255.0f, 1.0f, 1.0f},
                                  {0.0f, 0.0f, 0.0f, 1.0f},
                                  {1.0f, 2 / 255.0f, 1 / 255.0f, 1.0f},
                                  {0.0f, 0.0f, 0.0f, 1.0f}};
    for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(expected[p][c], dst[(p / 2) * 12 + (p % 2) * 4 + c]) << p << "," << c;
    // dst[8] is the first padding float of row 0, just after its two pixels.
    EXPECT_EQ(-1.0f, dst[8]);  // padding untouched
}

TEST(Converters, FloatToEightBitTruncatesAndMasks) {
    struct Case { float v; uint8_t byte; };
    // Values are scaled by 255, truncated toward zero and masked to a byte, with no clamping: 0.5
    // gives 127.5 -> 127, 1.5 gives 382 -> 382 - 256 = 126, and -0.5 gives -127 -> 129. NaN and
    // both infinities come out as 0.
    const Case cases[] = {{1.0f, 255}, {0.5f, 127}, {0.0f, 0}, {0.999f, 254}, {1.5f, 126},
                          {-0.5f, 129}, {notANumber, 0}, {infinity, 0}, {-infinity, 0}, {4.0f / 255.0f, 4}};
    for (const Case& c : cases) {
        const float px[4] = {c.v, 0.0f, 1.0f, 0.5f};
        uint32_t out = 0;
        convert32fTo8Rows(px, 4, &out, 1, 1, 1);
        EXPECT_EQ(c.byte, out & 0xFF) << c.v;
        // Shifting out B leaves A, R and G from the high byte down.
        EXPECT_EQ(0x7FFF00u, out >> 8) << c.v;  // G 0, R 255, A 127
    }
    // A whole pixel of the edge cases: (1.0, 0.5, 0.0, 1.0) gives 255, 127, 0, 255.
    const float px[4] = {1.0f, 0.5f, 0.0f, 1.0f};
    uint32_t out = 0;
    convert32fTo8Rows(px, 4, &out, 1, 1, 1);
    // Read from the high byte as A, R, G, B: 0xFF007FFF is A 255, R 0, G 127, B 255.
    EXPECT_EQ(0xFF007FFFu, out);
}

// Every expected length is odd: 1080 at 0.05 spans 54 pixels and expects 27 and 55, height 20 at
// 1.0 expects 11 and 21, height 3 expects 1 and 3. A zero, negative or NaN factor gives 1, and an
// infinite one saturates, its longer length at 2147483647.
TEST(BoxBlur, LengthsFromHeightAndFactors) {
    struct Case { int height; float vertical, horizontal; int halfScale; BoxBlurLengths n; };
    const Case cases[] = {
        {1080, 0.0f, 0.05f, 0, {27, 1, 55, 1}},
        {1080, 0.0f, 0.05f, 1, {55, 1, 109, 1}},
        {1080, 0.05f, 0.0f, 1, {1, 27, 1, 55}},  // the doubling is horizontal only
        {20, 1.0f, 1.0f, 0, {11, 11, 21, 21}},
        {3, 1.0f, 1.0f, 0, {1, 1, 3, 3}},
        {1, 1.0f, 0.0f, 0, {1, 1, 1, 1}},
        {1080, 0.0f, 0.0f, 0, {1, 1, 1, 1}},
        {1080, -0.2f, -0.05f, 1, {1, 1, 1, 1}},  // below 1 counts as 1
        {1080, notANumber, notANumber, 0, {1, 1, 1, 1}},
        {1080, infinity, 0.0f, 0, {1, 1073741823, 1, 2147483647}},
    };
    for (const Case& c : cases) {
        const BoxBlurLengths n = boxBlurLengths(c.height, c.vertical, c.horizontal, c.halfScale);
        EXPECT_EQ(c.n.horizontal1, n.horizontal1) << c.height << " " << c.horizontal;
        EXPECT_EQ(c.n.vertical1, n.vertical1) << c.height << " " << c.vertical;
        EXPECT_EQ(c.n.horizontal2, n.horizontal2) << c.height << " " << c.horizontal;
        EXPECT_EQ(c.n.vertical2, n.vertical2) << c.height << " " << c.vertical;
    }
}

// The pass exactly as written: prime with offsets -k .. k-1 one by one, then add, write, subtract.
void referenceVerticalPass(Frame& src, Frame& dst, int n) {
    // For an odd n = 2k + 1 the primed sum covers rows -k .. k-1, and each output row i adds row i
    // + k to complete the window i-k .. i+k before dividing; n = 7 gives k = 3, primed over -3 ..
    // 2.
    const int k = n / 2;
    // Rows above the frame read row 0 and rows below read the last one, so edge samples repeat
    // across a window that overhangs.
    auto clampRow = [&](int o) { return o <= 0 ? 0 : (o >= src.height ? src.height - 1 : o); };
    for (int x = 0; x < src.width; ++x) {
        // Sums are kept in double so the reference adds little float rounding of its own.
        double s[4] = {0, 0, 0, 0};
        for (int o = -k; o <= k - 1; ++o)
            for (int c = 0; c < 4; ++c) s[c] += src.px(x, clampRow(o))[c];
        for (int i = 0; i < src.height; ++i) {
            for (int c = 0; c < 4; ++c) s[c] += src.px(x, std::min(i + k, src.height - 1))[c];
            for (int c = 0; c < 4; ++c) dst.px(x, i)[c] = float(s[c] / n);
            // Removing row i - k after writing leaves the sum ready for row i + 1.
            for (int c = 0; c < 4; ++c) s[c] -= src.px(x, std::max(i - k, 0))[c];
        }
    }
}

// The same pass along rows, by transposing through the vertical reference.
void referenceHorizontalPass(Frame& src, Frame& dst, int n) {
    // t and u swap width and height, so each row of src becomes a column of t for the vertical
    // reference to blur.
    Frame t(src.height, src.width), u(src.height, src.width);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 4; ++c) t.px(y, x)[c] = src.px(x, y)[c];
    referenceVerticalPass(t, u, n);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 4; ++c) dst.px(x, y)[c] = u.px(y, x)[c];
}

TEST(BoxBlur, PassesMatchTheRunningSumFormula) {
    struct Case { int width, height, length; };
    auto expectSamePass = [](Frame& want, Frame& got, float tolerance, const char* axis,
                             const Case& c) {
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int ch = 0; ch < 4; ++ch)
                    ASSERT_NEAR(want.px(x, y)[ch], got.px(x, y)[ch], tolerance)
                        << axis << " " << c.width << "x" << c.height << " n " << c.length;
    };
    // Odd and even sizes, strips wider than one run of columns, windows shorter than,
    // equal to and longer than the frame.
    const Case cases[] = {{1, 1, 1},  {1, 1, 5},   {7, 3, 3},  {5, 7, 9},   {13, 10, 21},
                          {301, 6, 5}, {600, 9, 7}, {9, 5, 11}, {3, 300, 61}, {10, 10, 1}};
    for (const Case& c : cases) {
        // The third argument lengthens rows past their pixels, as the check of got's row ends
        // below relies on, so strides differ from the 4 * width floats the kernels are told to
        // process.
        Frame src(c.width, c.height, 12);
        // A seed that differs between cases, so each shape gets its own pixels.
        src.randomize(c.width * 131 + c.height);
        Frame got(c.width, c.height, 8), want(c.width, c.height);
        allBands([&](int b) {
            boxPassVerticalBand(src.data.data(), src.stride, got.data.data(), got.stride,
                                4 * c.width, c.width, c.height, b, c.length);
        });
        referenceVerticalPass(src, want, c.length);
        // Bit-identical while the window fits the frame; beyond it the repeated edge sample
        // is added as one multiple, which may differ in the last bit.
        expectSamePass(want, got, c.length / 2 >= c.height + 1 ? 1e-6f : 0.0f, "vertical", c);
        // ASSERT_NEAR inside the lambda returns only from the lambda, so the test has to stop here
        // itself.
        if (HasFatalFailure()) return;
        // The float just after each row's pixels must hold -7, padding in got that the vertical
        // pass must not write.
        for (int y = 0; y < c.height; ++y) EXPECT_EQ(-7.0f, got.data[size_t(y) * got.stride + 4 * c.width]);

        Frame gotH(c.width, c.height, 8), wantH(c.width, c.height);
        allBands([&](int b) {
            boxPassHorizontalBand(src.data.data(), src.stride, gotH.data.data(), gotH.stride,
                                  4 * c.width, c.width, c.height, b, c.length);
        });
        referenceHorizontalPass(src, wantH, c.length);
        // Along rows only the width limits the window, so here too only the 1 x 1, n = 5 case gets
        // the loose tolerance.
        expectSamePass(wantH, gotH, c.length / 2 >= c.width + 1 ? 1e-6f : 0.0f, "horizontal", c);
        if (HasFatalFailure()) return;
    }
}

TEST(BoxBlur, LengthBelowOneCopiesAndUniformFramesStayUniform) {
    Frame src(9, 6);
    src.randomize(5);
    // Any length of 1 or less, down to -2147483647, must copy the source exactly along both axes.
    for (int length : {1, 0, -3, -2147483647}) {
        Frame v(9, 6), h(9, 6);
        allBands([&](int b) {
            boxPassVerticalBand(src.data.data(), src.stride, v.data.data(), v.stride, 36, 9, 6, b, length);
            boxPassHorizontalBand(src.data.data(), src.stride, h.data.data(), h.stride, 36, 9, 6, b, length);
        });
        EXPECT_EQ(src.data, v.data) << length;
        EXPECT_EQ(src.data, h.data) << length;
    }
    Frame uniform(11, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 11; ++x) uniform.set(x, y, 0.3f, 0.6f, 0.9f, 0.5f);
    // Uniform frames must stay uniform for every window, including 2147483647, far longer than
    // either axis, since the clamped edge samples all hold the same value.
    for (int length : {3, 5, 13, 15, 99, 2147483647}) {
        Frame v(11, 7), h(11, 7);
        allBands([&](int b) {
            boxPassVerticalBand(uniform.data.data(), uniform.stride, v.data.data(), v.stride, 44, 11, 7, b, length);
            boxPassHorizontalBand(uniform.data.data(), uniform.stride, h.data.data(), h.stride, 44, 11, 7, b, length);
        });
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 11; ++x)
                for (int c = 0; c < 4; ++c) {
                    EXPECT_FLOAT_EQ(uniform.px(x, y)[c], v.px(x, y)[c]) << length;
                    EXPECT_FLOAT_EQ(uniform.px(x, y)[c], h.px(x, y)[c]) << length;
                }
    }
}

TEST(BoxBlur, LongWindowLeansTowardsTheEdges) {
    // A column 0, 0, 1 with a window of 7 (k = 3): output row 0 averages rows
    // clamp(-3..3) = 0,0,0,0,1,2,2 -> 2/7; row 2 averages -1..5 -> 0,0,1,2,2,2,2 -> 4/7.
    Frame src(1, 3);
    src.set(0, 0, 0, 0, 0, 0);
    src.set(0, 1, 0, 0, 0, 0);
    src.set(0, 2, 1, 1, 1, 1);
    Frame dst(1, 3);
    // A 1 x 3 frame with a stride and row width of 4 floats; 3 / 4 = 0 leaves bands 0 to 2 empty
    // and gives band 3 all three rows.
    allBands([&](int b) { boxPassVerticalBand(src.data.data(), 4, dst.data.data(), 4, 4, 1, 3, b, 7); });
    EXPECT_FLOAT_EQ(2.0f / 7.0f, dst.px(0, 0)[0]);
    // Row 1 averages rows clamp(-2 .. 4) = 0,0,0,1,2,2,2, whose values sum to 3.
    EXPECT_FLOAT_EQ(3.0f / 7.0f, dst.px(0, 1)[0]);
    EXPECT_FLOAT_EQ(4.0f / 7.0f, dst.px(0, 2)[0]);
}

// One pixel in, the amount and integer flag handed to the worker, and the pixel expected out.
struct PixelCase {
    const char* what;
    float in[4];
    float amount;
    int flag;
    float out[4];
};

template <class Worker>
void checkPixelCases(const char* op, Worker worker, std::initializer_list<PixelCase> cases) {
    for (const PixelCase& c : cases) {
        float px[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        // Preset to -1 so that a channel the worker never writes fails the comparison.
        float out[4] = {-1, -1, -1, -1};
        allBands([&](int b) { worker(px, 4, out, 4, 1, 1, b, c.amount, c.flag); });
        for (int ch = 0; ch < 4; ++ch)
            EXPECT_NEAR(c.out[ch], out[ch], 1e-6f) << op << ": " << c.what << " channel " << ch;
        // In place gives the same.
        allBands([&](int b) { worker(px, 4, px, 4, 1, 1, b, c.amount, c.flag); });
        // Running again on px itself must reproduce the out-of-place result bit for bit.
        for (int ch = 0; ch < 4; ++ch) EXPECT_EQ(out[ch], px[ch]) << op << " in place: " << c.what;
    }
}

TEST(PixelOps, LumaThresholdAtItsEdges) {
    const float grey = 1.0f - float(std::sin(M_PI / 4));  // 0.2929
    // Channels are B, G, R, A and luma weighs R, G, B by 0.2126, 0.7152 and 0.0722: green 0.7
    // gives 0.50064, above a 0.5 threshold, while blue 0.7 gives 0.05, below it.
    checkPixelCases("lumaThreshold", lumaThresholdBand, {
        {"threshold 1 turns white black", {1, 1, 1, 0.25f}, 1.0f, 0, {0, 0, 0, 0.25f}},
        {"threshold below 0 turns black white", {0, 0, 0, 0.5f}, -0.01f, 0, {1, 1, 1, 0.5f}},
        {"threshold 0 keeps black black", {0, 0, 0, 1}, 0.0f, 0, {0, 0, 0, 1}},
        {"luma just above", {0, 0, 0.5f, 1}, 0.1f, 0, {1, 1, 1, 1}},  // 0.2126 * 0.5 = 0.1063
        {"mode 1 fills below with grey", {0.2f, 0.2f, 0.2f, 1}, 0.5f, 1, {grey, grey, grey, 1}},
        {"mode 1 above is white", {1, 1, 1, 1}, 0.5f, 1, {1, 1, 1, 1}},
        {"other modes fill black", {0.2f, 0.2f, 0.2f, 1}, 0.5f, 7, {0, 0, 0, 1}},
        {"green weighs most", {0, 0.7f, 0, 1}, 0.5f, 0, {1, 1, 1, 1}},
        {"blue weighs least", {0.7f, 0, 0, 1}, 0.5f, 0, {0, 0, 0, 1}},
    });
}

TEST(PixelOps, ExposureGainAtItsEdges) {
    // The cases fit a gain of 1 / (1 - amount) capped at 1 above: 0.5 doubles 0.1 to 0.2 and caps
    // 0.5 * 2 at 1.0, while -1 halves 0.5 to 0.25. At amount 1 any pixel with some colour turns
    // fully white, and black stays black unless the flag is exactly 1.
    checkPixelCases("exposureGain", exposureGainBand, {
        {"amount 0 leaves colours", {0.1f, 0.5f, 0.9f, 0.3f}, 0.0f, 0, {0.1f, 0.5f, 0.9f, 0.3f}},
        {"amount 0.5 doubles, capped", {0.1f, 0.5f, 0.9f, 0.3f}, 0.5f, 0, {0.2f, 1.0f, 1.0f, 0.3f}},
        {"amount 1, some colour: white", {0, 0.3f, 0, 0.4f}, 1.0f, 0, {1, 1, 1, 0.4f}},
        {"amount 1, pure black stays", {0, 0, 0, 0.4f}, 1.0f, 0, {0, 0, 0, 0.4f}},
        {"amount 1, flag 1: all white", {0, 0, 0, 0.4f}, 1.0f, 1, {1, 1, 1, 0.4f}},
        {"amount 1, flag 2 is not 1", {0, 0, 0, 0.4f}, 1.0f, 2, {0, 0, 0, 0.4f}},
        {"flag ignored below 1", {0, 0, 0, 1}, 0.5f, 1, {0, 0, 0, 1}},
        {"negative amount darkens", {0.5f, 0.5f, 0.5f, 1}, -1.0f, 0, {0.25f, 0.25f, 0.25f, 1}},
        {"no lower bound", {-0.5f, 0, 0, 1}, 0.5f, 0, {-1.0f, 0, 0, 1}},
    });
}

TEST(PixelOps, TintsByLumaAndByChannel) {
    const float pixels[2][4] = {{0.2f, 0.4f, 0.6f, 0.8f}, {1, 1, 1, 1}};
    // By the expected values, myColor's four values scale alpha, red, green and blue in that
    // order: {0.5, 0.25, 0.5, 1.0} keeps blue at the luma, halves green, quarters red and halves
    // alpha.
    for (const float* in : pixels) {
        float out[4];
        // luma takes red, green, blue, so the B, G, R, A pixel is passed back to front.
        const float l = luma(in[2], in[1], in[0]);
        allBands([&](int b) { lumaTintBand(in, 4, out, 4, 1, 1, b, myColor{1, 1, 1, 1}); });
        EXPECT_EQ(l, out[0]);
        EXPECT_EQ(l, out[1]);
        EXPECT_EQ(l, out[2]);
        EXPECT_EQ(in[3], out[3]);
        allBands([&](int b) { lumaTintBand(in, 4, out, 4, 1, 1, b, myColor{0.5f, 0.25f, 0.5f, 1.0f}); });
        EXPECT_FLOAT_EQ(l * 0.25f, out[2]);  // red
        EXPECT_FLOAT_EQ(l * 0.5f, out[1]);   // green
        EXPECT_FLOAT_EQ(l, out[0]);          // blue
        EXPECT_FLOAT_EQ(in[3] * 0.5f, out[3]);
        // multiplyTint scales each channel itself rather than the luma, so the colour's blue of 0
        // blacks out blue.
        allBands([&](int b) { multiplyTintBand(in, 4, out, 4, 1, 1, b, myColor{0.5f, 0.25f, 0.5f, 0.0f}); });
        EXPECT_FLOAT_EQ(in[2] * 0.25f, out[2]);
        EXPECT_FLOAT_EQ(in[1] * 0.5f, out[1]);
        EXPECT_FLOAT_EQ(0.0f, out[0]);
        EXPECT_FLOAT_EQ(in[3] * 0.5f, out[3]);
    }
}

// Each band writes only its own flag, and the frame counts as transparent only when all four flags
// are true.
TEST(PixelOps, TransparencyTestFindsTheLastVisiblePixel) {
    for (int height : {1, 3, 5, 10}) {
        Frame f(7, height, 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 7; ++x) f.set(x, y, 1, 1, 1, 0.0f);
        auto scan = [&] {
            bool r[4];
            allBands([&](int b) { isFullyTransparentBand(f.data.data(), f.stride, 7, height, b, &r[b]); });
            return r[0] && r[1] && r[2] && r[3];
        };
        EXPECT_TRUE(scan()) << height;
        // The bottom-right pixel lies in the last band, which takes the remainder rows; at height
        // 1 that band holds the only row.
        f.px(6, height - 1)[3] = 1e-30f;
        EXPECT_FALSE(scan()) << height;
        f.px(6, height - 1)[3] = -1.0f;  // only above 0 counts as visible
        EXPECT_TRUE(scan()) << height;
    }
}

// Codes are mode * 10 + amount: mode 1234 at 0.25 gives 12340.25, which a float still holds
// exactly, and decoding takes the mode back by flooring code / 10.
TEST(Blend, CodesCarryModeAndAmount) {
    struct Case { int mode; float amount; float code; int decodedMode; float decodedAmount; };
    // 41 is screen at 1; mode 2 at 0.5 is 20.5, while 25 reads back as mode 2 with amount 5.
    const Case cases[] = {{4, 1.0f, 41.0f, 4, 1.0f}, {2, 0.5f, 20.5f, 2, 0.5f}, {2, 5.0f, 25.0f, 2, 5.0f},
                          {0, 0.0f, 0.0f, 0, 0.0f},  {1234, 0.25f, 12340.25f, 1234, 0.25f},
                          {10, 0.75f, 100.75f, 10, 0.75f}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.code, blendCode(c.mode, c.amount));
        const DecodedBlend d = decodeBlendCode(c.code);
        EXPECT_EQ(c.decodedMode, d.mode) << c.code;
        EXPECT_EQ(c.decodedAmount, d.amount) << c.code;
    }
    // floorFloat rounds toward minus infinity, so -0.5 goes to -1, not 0.
    EXPECT_EQ(-1.0f, floorFloat(-0.5f));
    EXPECT_EQ(2.0f, floorFloat(2.999f));
}

TEST(Blend, EveryModeFollowsItsFormula) {
    struct Case {
        const char* what;
        int mode;
        float amount;
        float layer[4], base[4], out[4];
    };
    // In B, G, R, A order this is opaque red, which modes 9, 11, -1 and 1233 are expected to
    // produce.
    const float red[4] = {0, 0, 1, 1};
    const float l709 = luma(0.8f, 0.6f, 0.2f);  // layer B 0.2, G 0.6, R 0.8
    // Add, lighten and darken scale the layer by the amount first: add at 0.5 gives 0.5 + 0.1 =
    // 0.6 and 0.9 + 0.3 = 1.2, capped to 1.0; lighten at 0.5 takes max(0.4, 0.3) = 0.4 and darken
    // min(0.3, 0.4) = 0.3. Every mode keeps the base's alpha except screen, whose alpha is the
    // base alpha screened with the layer's luma: base 0.5 gives l709 + 0.5 - 0.5 * l709.
    const Case cases[] = {
        {"add", blendAdd, 0.5f, {0.2f, 0.6f, 0.8f, 0.1f}, {0.5f, 0.9f, 0.1f, 0.7f}, {0.6f, 1.0f, 0.5f, 0.7f}},
        {"add at 0 keeps base", blendAdd, 0.0f, {0.2f, 0.6f, 0.8f, 0.1f}, {0.5f, 0.9f, 0.1f, 0.7f}, {0.5f, 0.9f, 0.1f, 0.7f}},
        {"add has no lower bound", blendAdd, 1.0f, {-0.5f, 0, 0, 0}, {0.2f, 0, 0, 1}, {-0.3f, 0, 0, 1}},
        {"subtract", blendSubtract, 1.0f, {0.2f, 0.6f, 0.8f, 0.1f}, {0.5f, 0.9f, 0.1f, 0.7f}, {0.3f, 0.3f, 0.0f, 0.7f}},
        {"subtract has no upper bound", blendSubtract, 1.0f, {-1.0f, 0, 0, 0}, {0.5f, 0, 0, 1}, {1.5f, 0, 0, 1}},
        {"lighten", blendLighten, 0.5f, {0.8f, 0.6f, 0.4f, 0}, {0.3f, 0.4f, 0.1f, 0.5f}, {0.4f, 0.4f, 0.2f, 0.5f}},
        {"darken", blendDarken, 0.5f, {0.8f, 0.6f, 0.4f, 0}, {0.3f, 0.4f, 0.1f, 0.5f}, {0.3f, 0.3f, 0.1f, 0.5f}},
        {"screen", blendScreen, 0.0f, {0.2f, 0.6f, 0.8f, 0}, {0.5f, 0.5f, 0.0f, 1}, {0.6f, 0.8f, 0.8f, 1}},
        {"screen over opaque base: alpha 1", blendScreen, 1.0f, {0.2f, 0.6f, 0.8f, 0}, {0, 0, 0, 1}, {0.2f, 0.6f, 0.8f, 1}},
        {"screen over transparent base: layer luma", blendScreen, 1.0f, {0.2f, 0.6f, 0.8f, 0}, {0, 0, 0, 0}, {0.2f, 0.6f, 0.8f, l709}},
        {"screen over half base", blendScreen, 1.0f, {0.2f, 0.6f, 0.8f, 0}, {0, 0, 0, 0.5f}, {0.2f, 0.6f, 0.8f, l709 * 0.5f + 0.5f}},
        {"screen of black keeps base", blendScreen, 1.0f, {0, 0, 0, 1}, {0.3f, 0.2f, 0.1f, 1}, {0.3f, 0.2f, 0.1f, 1}},
        {"screen of white is white", blendScreen, 1.0f, {1, 1, 1, 1}, {0.3f, 0.2f, 0.1f, 1}, {1, 1, 1, 1}},
        {"multiply", blendMultiply, 0.0f, {0.5f, 2.0f, 0.8f, 0}, {0.5f, 0.9f, 0.5f, 0.3f}, {0.25f, 1.8f, 0.4f, 0.3f}},
        {"6 as multiply", 6, 0.0f, {0.5f, 2.0f, 0.8f, 0}, {0.5f, 0.9f, 0.5f, 0.3f}, {0.25f, 1.8f, 0.4f, 0.3f}},
        {"overlay", blendOverlay, 0.0f, {0.5f, 0.5f, 0.9f, 0}, {0.75f, 0.25f, 0.9f, 0.4f}, {0.75f, 0.25f, 0.98f, 0.4f}},
        {"soft light", blendSoftLight, 0.0f, {0.5f, 0.5f, 1.5f, 0}, {0.75f, 0.25f, 0.2f, 0.4f}, {0.625f, 0.375f, 1.0f, 0.4f}},
        {"linear light", blendLinearLight, 0.0f, {0.5f, 0.5f, 0.1f, 0}, {0.75f, 0.25f, 0.2f, 0.4f}, {1.0f, 0.0f, 0.0f, 0.4f}},
        {"vivid light", blendVividLight, 0.0f, {0.5f, 0.5f, 0.0f, 0}, {0.75f, 0.25f, 0.75f, 0.4f}, {0.75f, 0.25f, 0.0f, 0.4f}},
        {"vivid light, zero divisors", blendVividLight, 0.0f, {1.0f, 0.0f, 0.0f, 0}, {0.25f, 0.75f, 1.0f, 0.4f}, {1.0f, 0.0f, 0.0f, 0.4f}},
        {"9 is red", 9, 0.0f, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {red[0], red[1], red[2], red[3]}},
        {"11 is red", 11, 0.0f, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 1, 1}},
        {"-1 is red", -1, 0.0f, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 1, 1}},
        {"1233 is red", 1233, 0.0f, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 1, 1}},
    };
    // All five rows hold the same case, so each band's share is checked against the same expected
    // pixel.
    for (const Case& c : cases) {
        // Through the band worker on a 1 x 5 frame (so that band 3 takes two rows).
        Frame layer(1, 5), base(1, 5), out(1, 5);
        for (int y = 0; y < 5; ++y)
            for (int ch = 0; ch < 4; ++ch) {
                layer.px(0, y)[ch] = c.layer[ch];
                base.px(0, y)[ch] = c.base[ch];
            }
        // Bounds cover the whole 1 x 5 frame, and all three frames use a stride of 4 floats.
        const RECT bounds = {0, 0, 1, 5};
        const float code = blendCode(c.mode, c.amount);
        allBands([&](int b) {
            blendFramesBand(layer.data.data(), 4, base.data.data(), 4, out.data.data(), 4, &bounds, b, code);
        });
        for (int y = 0; y < 5; ++y)
            for (int ch = 0; ch < 4; ++ch)
                EXPECT_NEAR(c.out[ch], out.px(0, y)[ch], 1e-6f) << c.what << " row " << y << " channel " << ch;
    }
}

}  // namespace
