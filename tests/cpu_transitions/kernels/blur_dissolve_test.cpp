// Blur Dissolve in process: its ramps and factors against the numbers of its design, and its
// render with thread starts and suite fetches failing at every point, both clips' chains
// running side by side.
#include "blur_dissolve_kernels.h"
#include "blur_dissolve_render.h"

#include "box_blur.h"
#include "cpu_fixture.h"
#include "in_process.h"
#include "thread_starts.h"
#include "window_ramp.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cpufx;
using namespace cputest;

namespace {

const BlurDissolveParams defaults = {12, 12, 1, 100, 60, 0};

TEST(BlurDissolveKernels, RampsFoldAndEaseAsTheTransitionGoes) {
    // Ends: no blur, the clips themselves.
    for (float t : {0.0f, 1.0f}) {
        const BlurDissolveMix m = blurDissolveMix(defaults, t, 1.0f);
        EXPECT_EQ(0.0f, m.blurRamp) << t;
        EXPECT_EQ(0.0f, m.verticalFactor) << t;
        EXPECT_EQ(t, m.weight);
    }
    // The middle: the ramp rises to 0.5 and stays there after easing.
    const BlurDissolveMix middle = blurDissolveMix(defaults, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(0.5f, middle.blurRamp);
    EXPECT_FLOAT_EQ(0.06f, middle.horizontalFactor);
    EXPECT_FLOAT_EQ(0.06f, middle.verticalFactor);
    const BoxBlurLengths n = boxBlurLengths(1080, middle.verticalFactor, middle.horizontalFactor, 0);
    EXPECT_EQ(33, n.horizontal1);
    EXPECT_EQ(65, n.horizontal2);
    // The vertical factor carries the pixel aspect ratio, the horizontal one does not.
    const BlurDissolveMix wide = blurDissolveMix(BlurDissolveParams{0, 40, 1, 100, 60, 0}, 0.5f, 1.5f);
    EXPECT_EQ(0.0f, wide.horizontalFactor);
    EXPECT_FLOAT_EQ(1.5f * 0.2f * 1.0f, wide.verticalFactor);
    // The blur is symmetric about the middle.
    EXPECT_FLOAT_EQ(blurDissolveMix(defaults, 0.3f, 1).blurRamp, blurDissolveMix(defaults, 0.7f, 1).blurRamp);
}

TEST(BlurDissolveKernels, WindowsOfTheSetLengthAroundTheMiddle) {
    BlurDissolveParams p = defaults;
    p.blurLength = 20;  // blur only between 0.4 and 0.6
    for (float t : {0.0f, 0.2f, 0.39f, 0.61f, 0.8f}) EXPECT_EQ(0.0f, blurDissolveMix(p, t, 1).blurRamp) << t;
    EXPECT_GT(blurDissolveMix(p, 0.45f, 1).blurRamp, 0.0f);
    p.dissolveLength = 60;  // dissolve between 0.2 and 0.8
    EXPECT_NEAR(0.0f, blurDissolveMix(p, 0.2f, 1).weight, 1e-6f);
    EXPECT_EQ(0.0f, blurDissolveMix(p, 0.1f, 1).weight);
    EXPECT_EQ(1.0f, blurDissolveMix(p, 0.8001f, 1).weight);
    EXPECT_FLOAT_EQ(0.5f, blurDissolveMix(p, 0.5f, 1).weight);
    const float quarter = blurDissolveMix(p, 0.35f, 1).weight;  // S-shaped: slow at the start
    EXPECT_LT(quarter, 0.25f);
    EXPECT_GT(quarter, 0.0f);
    // A window of length 0 (a record made elsewhere) gives a defined ramp.
    EXPECT_EQ(0.0f, windowRamp(0.5f, 0.0f));
    EXPECT_EQ(1.0f, windowRamp(0.51f, 0.0f));
}

// The render at the defaults, 45% through.
struct InProcess : renderbed::InProcess {
    explicit InProcess(PrPixelFormat format)
        : renderbed::InProcess(blur_dissolve::renderFrame, defaults, format, 45) {}
};

int threadStartsOfOneRender(PrPixelFormat format) {
    InProcess r(format);
    ThreadStarts threads;
    EXPECT_EQ(0, r.render());
    return ThreadStarts::starts();
}

TEST(BlurDissolveRender, AThreadThatCannotStartEndsTheRenderWith100) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        const int total = threadStartsOfOneRender(format);
        // Two preparing and two blurring clip threads; 4 x 4 passes, the dissolve's four
        // bands and, in float, the alpha subcolour's four bands per clip.
        EXPECT_EQ(4 + 4 * 9 + (format == PixelFormatBgraFloat ? 8 : 0), total);
        // The clip threads are among the first starts; then every fifth start, and the last.
        std::vector<int> points = {1, 2, 3, 4, 5, total};
        for (int failAt = 9; failAt < total; failAt += 5) points.push_back(failAt);
        for (int failAt : points) {
            InProcess r(format);
            const std::vector<uint8_t> before = r.clips.output.packedBytes();
            ThreadStarts threads(failAt);
            int32_t result = 0;
            EXPECT_NO_THROW(result = r.render());
            EXPECT_EQ(100, result) << "start " << failAt;
            EXPECT_EQ(ThreadStarts::starts() - 1, ThreadStarts::finished()) << "start " << failAt;
            EXPECT_TRUE(balanced(r.host)) << "start " << failAt;
        }
    }
}

// Each fetch of the PPix suite, failed in turn, wherever it falls (also inside a clip's chain,
// while the other chain runs): 100, with everything handed back except when the fetch that
// fails is the one for handing the frames back.
TEST(BlurDissolveRender, ASuiteLostAnywhereEndsTheRenderWith100) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        int fetches = 0;
        {
            InProcess r(format);
            FlakyBroker counting(r.host, PPIX_SUITE_NAME, 0);
            ASSERT_EQ(0, r.render());
            fetches = counting.fetches();
        }
        for (int failAt = 1; failAt <= fetches; failAt += (failAt < fetches - 2 ? 2 : 1)) {
            InProcess r(format);
            FlakyBroker flaky(r.host, PPIX_SUITE_NAME, failAt);
            EXPECT_EQ(100, r.render()) << "fetch " << failAt;
            if (failAt < fetches) EXPECT_TRUE(balanced(r.host)) << "fetch " << failAt;
        }
    }
}

TEST(BlurDissolveRender, BothClipsArePreparedOnTwoThreadsAtOnce) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        InProcess r(format);
        // Each thread the render starts from its own thread (a clip's chain step) is held
        // until a second one runs beside it, for at most a second: a render that prepared the
        // clips one after the other would never see two.
        const DWORD renderThread = GetCurrentThreadId();
        HeldStarts watch([renderThread](int) { return GetCurrentThreadId() == renderThread; }, 2, 1000);
        EXPECT_EQ(0, r.render());
        EXPECT_EQ(2, HeldStarts::most()) << std::hex << format;
        EXPECT_TRUE(balanced(r.host));
    }
}

}  // namespace
