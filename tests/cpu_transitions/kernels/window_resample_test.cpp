// The zoom window the CPU transitions share: its size, its start and its stepping.
#include "zoom_window_formulas.h"
#include "window_resample.h"

#include <gtest/gtest.h>

#include <limits>

using namespace cpufx;
using namespace kerneltest;

namespace {

// visible is length / scale truncated, then held to 1 .. length. 7 / 1.5 = 4.67 gives 4 and 2 / 3
// gives 1. Scales 0.5 (200) and 0 (infinite) give 100. Infinite, negative and NaN scales give 1,
// and a zero length stays 0.
TEST(ResampleWindow, VisibleSamplesAreTheTruncatedQuotientHeldInsideTheAxis) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { int length; float scale; int visible; };
    const Case cases[] = {
        {1920, 1.85f, 1037}, {1080, 2.0f, 540}, {1080, 1.0f, 1080}, {7, 1.5f, 4},
        {3, 1.85f, 1}, {1, 1.85f, 1}, {2, 3.0f, 1},      // never fewer than one sample
        {100, 0.5f, 100}, {100, 0.0f, 100}, {100, inf, 1}, // never more than the axis
        {100, -1.0f, 1}, {100, nan, 1}, {0, 2.0f, 0},
    };
    for (const Case& c : cases) {
        const ResampleWindow w = resampleWindow(c.length, c.scale);
        EXPECT_EQ(c.visible, w.visible) << c.length << " / " << c.scale;
        // step must be exactly visible / length; it is checked only for a real axis, since a zero
        // length has no quotient.
        if (c.length > 0) {
            EXPECT_EQ(float(c.visible) / float(c.length), w.step) << c.length;
        }
    }
}

// The start is ((length - visible) × (shift + 50) / 50) >> 1 with integer truncation, held to 0 ..
// length - visible. Shift 25 gives 883 × 75 / 50 = 1324, halved to 662. Shift 60 would give 971
// and is held to 883, as is a huge shift. A window as large as the axis or larger starts at 0.
TEST(ResampleWindow, StartFollowsTheShiftAndStaysInsideTheAxis) {
    struct Case { int length, visible, shift, start; };
    const Case cases[] = {
        {1920, 1037, 0, 441}, {1920, 1037, -50, 0}, {1920, 1037, 50, 883}, {1920, 1037, 25, 662},
        {1000, 500, 49, 495}, {1000, 500, -50, 0},
        // Shifts past the ends keep the window inside.
        {1920, 1037, 60, 883}, {1920, 1037, -100, 0}, {1920, 1037, 2000000000, 883},
        {10, 10, 49, 0}, {10, 12, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.start, windowStart(c.length, c.visible, c.shift))
            << c.length << " " << c.visible << " " << c.shift;
}

// The kernel stretched along y against the formulas, one channel start of each kind, and
// along x as the same thing transposed.
TEST(ResampleWindow, BothAxesReadTheSamplesOfTheFormulas) {
    // Each colour channel gets its own shift. Alpha reuses red's start, or stays in its own row
    // when alphaInPlace is set.
    struct Case { int width, height; float scale; int shiftB, shiftG, shiftR; bool alphaInPlace; };
    const Case cases[] = {
        {7, 10, 2.0f, 0, 0, 0, false},       // n = 5: every source row twice
        {5, 33, 1.85f, -50, 10, 49, true},
        {9, 31, 1.3f, 50, -20, 0, false},
        {3, 4, 1.0f, 0, 0, 0, true},         // no zoom: a copy
        {2, 1, 1.85f, 0, 49, -50, false},
    };
    for (const Case& c : cases) {
        // Both frames have padded rows, so the kernel must step by the given strides rather than
        // by 4 × width.
        Frame src(c.width, c.height, 3), dst(c.width, c.height, 5);
        src.randomize(c.height);
        const ResampleWindow w = resampleWindow(c.height, c.scale);
        const int sb = windowStart(c.height, w.visible, c.shiftB);
        const int sg = windowStart(c.height, w.visible, c.shiftG);
        const int sr = windowStart(c.height, w.visible, c.shiftR);
        // Alpha's start repeats red's; alphaInPlace tells the kernel to ignore it.
        const ChannelStarts starts{sb, sg, sr, sr, c.alphaInPlace};
        allBands([&](int b) {
            windowResampleBand(src.data.data(), src.stride, dst.data.data(), dst.stride, c.width,
                               c.height, Axis::y, b, starts, w.step);
        });
        // {7, 10, 2.0} gives visible 5 and step 0.5, so each source row appears twice in the
        // output.
        const std::vector<int> rb = formulaSamples(c.height, w.visible, formulaStart(c.height, w.visible, c.shiftB));
        const std::vector<int> rg = formulaSamples(c.height, w.visible, formulaStart(c.height, w.visible, c.shiftG));
        const std::vector<int> rr = formulaSamples(c.height, w.visible, formulaStart(c.height, w.visible, c.shiftR));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const float* o = dst.px(x, y);
                ASSERT_EQ(src.px(x, rb[y])[0], o[0]) << c.height << " " << x << "," << y;
                ASSERT_EQ(src.px(x, rg[y])[1], o[1]) << c.height << " " << x << "," << y;
                ASSERT_EQ(src.px(x, rr[y])[2], o[2]) << c.height << " " << x << "," << y;
                ASSERT_EQ(src.px(x, c.alphaInPlace ? y : rr[y])[3], o[3]) << c.height << " " << x << "," << y;
            }
        // The padding past 4 × width floats in every row must still read -7, so a kernel writing
        // into the padding fails here.
        for (int y = 0; y < c.height; ++y)
            for (int i = 4 * c.width; i < dst.stride; ++i) ASSERT_EQ(-7.0f, dst.data[size_t(y) * dst.stride + i]);

        // Running the same starts and step along x over the transposed source must give the
        // transposed result. packed drops dst's padding so the two data vectors can be compared
        // whole.
        Frame srcT = transposed(src);
        Frame dstT(c.height, c.width);
        allBands([&](int b) {
            windowResampleBand(srcT.data.data(), srcT.stride, dstT.data.data(), dstT.stride,
                               c.height, c.width, Axis::x, b, starts, w.step);
        });
        Frame packed(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int ch = 0; ch < 4; ++ch) packed.px(x, y)[ch] = dst.px(x, y)[ch];
        EXPECT_EQ(transposed(packed).data, dstT.data) << c.height;
    }
}

}  // namespace
