// Stretch's swell, dissolve window and per-frame values, and its two stretch workers.
#include "../render_bed.h"
#include "in_process.h"
#include "zoom_window_formulas.h"
#include "stretch_kernels.h"
#include "stretch_render.h"
#include "window_resample.h"
#include "window_ramp.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cpufx;
using namespace kerneltest;
using namespace renderbed;

namespace {

// The record these tests start from; the held-words cases below fill zoom in the third place and
// centre in the fourth. At t = 0.5 on a 1920 × 1080 frame it is expected to give scale 1.85 and
// blurs of 288 and 162.
const StretchParams defaults{30, 60, 85, 0, 0};

// The swell must climb linearly to 0.5 at the middle and fall back. At each hundredth it must stay
// within 0 .. 0.5 and equal its mirror at 1 - t.
TEST(StretchFrame, SwellRisesToHalfInTheMiddleAndFallsBack) {
    struct Case { float t, e; };
    const Case cases[] = {{0.0f, 0.0f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.25f}, {1.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(c.e, stretchSwell(c.t), 1e-7f) << c.t;
    for (int n = 0; n <= 100; ++n) {
        const float e = stretchSwell(n / 100.0f);
        EXPECT_TRUE(e >= 0.0f && e <= 0.5f) << n;
        EXPECT_NEAR(e, stretchSwell(1.0f - n / 100.0f), 1e-6f) << n;
    }
}

// The ramp is 0 until a window of the given length, centred on 0.5, opens, and 1 once it closes.
// Length 0.2 spans 0.4 .. 0.6, so 0.39 gives 0, 0.5 gives 0.5 and 0.61 gives 1. Length 0 is a step
// between 0.5 and 0.51.
TEST(StretchFrame, DissolveHeldAtZeroUntilItsWindowOpens) {
    struct Case { float t, length, w; };
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f}, {0.3f, 1.0f, 0.3f}, {1.0f, 1.0f, 1.0f},   // the whole transition
        {0.39f, 0.2f, 0.0f}, {0.5f, 0.2f, 0.5f}, {0.61f, 0.2f, 1.0f},  // 0.4 .. 0.6
        {0.19f, 0.6f, 0.0f}, {0.5f, 0.6f, 0.5f}, {0.81f, 0.6f, 1.0f},  // the default: 0.2 .. 0.8
        {0.5f, 0.0f, 0.0f}, {0.51f, 0.0f, 1.0f},                       // no window at all
    };
    for (const Case& c : cases) EXPECT_NEAR(c.w, windowRamp(c.t, c.length), 1e-6f) << c.t << " " << c.length;
}

TEST(StretchFrame, TheWorkedWindowAndTheHeldWords) {
    const StretchFrame f = stretchFrame(defaults, 0.5f, 1920, 1080, 0x02);
    EXPECT_TRUE(f.alongX);
    EXPECT_FLOAT_EQ(1.85f, f.scale);
    EXPECT_EQ(288, f.blurX);  // 1920 x 0.15 x 1
    // 1080 × 0.15, the same factor as blurX on the other axis.
    EXPECT_EQ(162, f.blurY);
    // visible is 1920 / 1.85 = 1037.8, truncated to 1037. The centred start is (1920 - 1037) / 2 =
    // 441, and shifts -50 and 50 pin the window to either end.
    const ResampleWindow w = resampleWindow(1920, f.scale);
    EXPECT_EQ(1037, w.visible);
    EXPECT_EQ(441, windowStart(1920, w.visible, f.centre));
    EXPECT_EQ(0, windowStart(1920, w.visible, -50));
    EXPECT_EQ(1920 - 1037, windowStart(1920, w.visible, 50));

    // Out-of-range words are held, zoom to 0 .. 250 and centre to -50 .. 50. Each case, even zoom
    // -100, keeps scale at 1 or more.
    struct Held { int zoom, centre, heldZoom, heldCentre; };
    const Held held[] = {{-100, 0, 0, 0}, {300, 0, 250, 0}, {85, 60, 85, 50}, {85, -51, 85, -50}};
    for (const Held& h : held) {
        const StretchFrame g = stretchFrame(StretchParams{30, 60, h.zoom, h.centre, 0}, 0.5f, 64, 48, 0);
        EXPECT_EQ(h.heldZoom, g.zoom);
        EXPECT_EQ(h.heldCentre, g.centre);
        EXPECT_GE(g.scale, 1.0f);
    }
    // The axis from the direction bits.
    for (int bits = 0; bits < 16; ++bits)
        EXPECT_EQ((bits & 0x0A) != 0, stretchFrame(defaults, 0.5f, 64, 48, uint8_t(bits)).alongX) << bits;
    // At the ends nothing stretches or blurs.
    for (float t : {0.0f, 1.0f}) {
        // At both ends the frame must be the identity: scale exactly 1 and no blur on either axis.
        const StretchFrame e = stretchFrame(defaults, t, 1920, 1080, 0);
        EXPECT_EQ(1.0f, e.scale);
        EXPECT_EQ(0, e.blurX);
        EXPECT_EQ(0, e.blurY);
    }
}

// Every band of each worker must copy, for each output column (x) or row (y), the source sample
// that formulaSamples gives. {3, 2, 1.0} is a plain copy.
TEST(StretchBands, RowsAndColumnsTakeTheWindowOfTheFormulas) {
    struct Case { int width, height; float scale; int centre; };
    const Case cases[] = {{13, 9, 1.85f, 0}, {13, 9, 1.4f, -50}, {6, 17, 2.5f, 50}, {3, 2, 1.0f, 0}};
    for (const Case& c : cases) {
        Frame src(c.width, c.height, 4), x(c.width, c.height, 2), y(c.width, c.height, 2);
        src.randomize(c.width * c.height);
        const ResampleWindow wx = resampleWindow(c.width, c.scale), wy = resampleWindow(c.height, c.scale);
        // The kernels get windowStart; the expectations use formulaStart. Within shifts -50 .. 50
        // both give the same start.
        const int sx = windowStart(c.width, wx.visible, c.centre), sy = windowStart(c.height, wy.visible, c.centre);
        const RECT bounds = {0, 0, c.width, c.height};
        allBands([&](int b) {
            stretchXBand(src.data.data(), src.stride, x.data.data(), x.stride, &bounds, b, sx, wx.step);
            stretchYBand(src.data.data(), src.stride, y.data.data(), y.stride, &bounds, b, sy, wy.step);
        });
        const std::vector<int> cols = formulaSamples(c.width, wx.visible, formulaStart(c.width, wx.visible, c.centre));
        const std::vector<int> rows = formulaSamples(c.height, wy.visible, formulaStart(c.height, wy.visible, c.centre));
        for (int r = 0; r < c.height; ++r)
            for (int col = 0; col < c.width; ++col)
                for (int ch = 0; ch < 4; ++ch) {
                    ASSERT_EQ(src.px(cols[col], r)[ch], x.px(col, r)[ch]) << c.width << " " << col << "," << r;
                    ASSERT_EQ(src.px(col, rows[r])[ch], y.px(col, r)[ch]) << c.height << " " << col << "," << r;
                }
    }
}

// One float render with direction 0x02 must answer 0 and start 38 threads. Then every fault of the
// helper must be refused, each on a fresh InProcess made by the lambda.
TEST(StretchRender, EveryFaultOnTheFloatRoadEndsWith100) {
    // Each clip is prepared on a thread of its own (three four-band operations each), then
    // the dissolve and two passes: 2 + 9 x 4 band starts.
    {
        InProcess r(stretch::renderFrame, defaults, PixelFormatBgraFloat, 45, 0x02);
        // Counting is tied to this block, which closes before the fault runs.
        ThreadStarts threads;
        ASSERT_EQ(0, r.render());
        EXPECT_EQ(2 + 36, ThreadStarts::starts());
    }
    expectEveryFaultRefused([] { return InProcess(stretch::renderFrame, defaults, PixelFormatBgraFloat, 45, 0x02); });
}

}  // namespace
