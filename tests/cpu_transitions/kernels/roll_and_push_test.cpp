// Roll and Push in process: the operations they share (ease curves, shift joins, motion blur
// lengths) and Roll's travel against their formulas on small frames, and both renders with
// threads that cannot start.
#include "../roll_and_push_support.h"

#include "ease_curve.h"
#include "float_frame.h"
#include "motion_blur.h"
#include "push_render.h"
#include "roll_render.h"
#include "roll_kernels.h"
#include "shift_join.h"
#include "in_process.h"
#include "thread_starts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace cpufx;
using namespace traveltest;

namespace {

const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();

TEST(EaseCurve, CurvesAtTheEndsAndTheMiddle) {
    struct Case { int32_t ease; float t, te; };
    const Case cases[] = {
        {easeInAndOut, 0.0f, 0.0f}, {easeInAndOut, 1.0f, 1.0f}, {easeInAndOut, 0.5f, 0.5f},
        {easeIn, 0.0f, 0.0f},       {easeIn, 1.0f, 1.0f},       {easeIn, 0.5f, float(1.0 - std::sqrt(0.5))},
        {easeOut, 0.0f, 0.0f},      {easeOut, 1.0f, 1.0f},      {easeOut, 0.5f, float(std::sqrt(0.5))},
        {noEase, 0.3f, 0.3f},       {7, 0.3f, 0.3f},            {-1, 0.3f, 0.3f},
        {INT32_MIN, 0.8f, 0.8f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.te, easedProgress(c.ease, c.t)) << c.ease << " " << c.t;
    // The ends are exact, so the transition's last frame is the incoming clip bit for bit.
    for (int32_t ease = -1; ease <= 4; ++ease) {
        EXPECT_EQ(0.0f, easedProgress(ease, 0.0f)) << ease;
        EXPECT_EQ(1.0f, easedProgress(ease, 1.0f)) << ease;
    }
}

// The wrap exactly as first written: subtract a strip length of 2 while above 2.
RollTravel loopedTravel(int32_t rolls, float te) {
    float p = (float(rolls) * 2.0f + 1.0f) * te;
    while (p > 2.0f) p = p - 2.0f;
    if (p > 1.0f) return {p - 1.0f, true};
    return {p, false};
}

TEST(RollTravel, SameAsTheSubtractionLoopWhereverItEnds) {
    for (int32_t rolls : {1, 2, 3, 5, 0, 100, 5000})
        for (int i = 0; i <= 1000; ++i) {
            const float te = float(i) / 1000.0f;
            const RollTravel want = loopedTravel(rolls, te), got = rollTravel(rolls, te);
            ASSERT_EQ(want.pos, got.pos) << rolls << " " << te;
            ASSERT_EQ(want.swapped, got.swapped) << rolls << " " << te;
        }
    // Positions around 2^24 and 2^25, where one subtraction of 2 still ends.
    for (float p : {16777214.0f, 16777216.0f, 16777218.0f, 33554428.0f, 33554432.0f, 33554436.0f,
                    5.25f, 3.0f, 2.0f, 1.0f}) {
        const RollTravel want = loopedTravel(0, p), got = rollTravel(0, p);
        EXPECT_EQ(want.pos, got.pos) << p;
        EXPECT_EQ(want.swapped, got.swapped) << p;
    }
}

TEST(RollTravel, EndsRestOnTheIncomingClipAndTwoSwaps) {
    for (int32_t rolls = 1; rolls <= 5; ++rolls) {
        const RollTravel start = rollTravel(rolls, 0.0f), end = rollTravel(rolls, 1.0f);
        EXPECT_EQ(0.0f, start.pos);
        EXPECT_FALSE(start.swapped);
        EXPECT_EQ(1.0f, end.pos) << rolls;
        EXPECT_FALSE(end.swapped) << rolls;
    }
    // Two rolls at t = 0.3: 1.5 swaps the clips at 0.5. One roll at 0.8: 2.4 wraps to 0.4.
    EXPECT_EQ(0.5f, rollTravel(2, 0.3f).pos);
    EXPECT_TRUE(rollTravel(2, 0.3f).swapped);
    EXPECT_NEAR(0.4f, rollTravel(1, 0.8f).pos, 1e-6f);
    EXPECT_FALSE(rollTravel(1, 0.8f).swapped);
    // Exactly 2 after the wrap: swapped at 1, the outgoing clip whole.
    const RollTravel two = rollTravel(1, 2.0f / 3.0f);
    EXPECT_EQ(1.0f, two.pos);
    EXPECT_TRUE(two.swapped);
    EXPECT_EQ(1.0f, rollTravel(0, 4.0f).pos);
    EXPECT_TRUE(rollTravel(0, 4.0f).swapped);
}

TEST(RollTravel, HugeNegativeAndNonFinitePositionsEndAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    struct Case { int32_t rolls; float te; float pos; bool swapped; };
    const Case cases[] = {
        {INT32_MAX, 1.0f, 1.0f, true},  // 4294967296: an even position, the remainder 2
        {-1, 0.5f, -0.5f, false},       // negative: left for the join to hold at 0
        {INT32_MIN, 1.0f, -4294967296.0f, false},
        {2, nan, 0.0f, false},
        {2, inf, 0.0f, false},
        {-2, inf, 0.0f, false},
    };
    for (const Case& c : cases) {
        const RollTravel r = rollTravel(c.rolls, c.te);
        EXPECT_EQ(c.pos, r.pos) << c.rolls << " " << c.te;
        EXPECT_EQ(c.swapped, r.swapped) << c.rolls << " " << c.te;
    }
    for (float te : {0.3f, 0.77f, 0.999f}) {
        const float pos = rollTravel(INT32_MAX, te).pos;
        EXPECT_TRUE(pos >= 0.0f && pos <= 1.0f) << te << " " << pos;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Frames whose pixels tell where they came from: frame f, column x, row y.
struct Tagged {
    int width, height, stride;
    std::vector<float> data;
    Tagged(int w, int h, float tag, int pad = 0) : width(w), height(h), stride(4 * w + pad),
        data(size_t(stride) * h, -7.0f) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float* p = &data[size_t(y) * stride + 4 * x];
                p[0] = tag, p[1] = float(x), p[2] = float(y), p[3] = 0.5f;
            }
    }
    const float* px(int x, int y) const { return &data[size_t(y) * stride + 4 * x]; }
};

// The output of a join at pos over all four bands, checked pixel by pixel against the rule:
// along x, output column i < W - c is first column c + i, the rest second column i - (W - c);
// along y the same with rows.
void expectJoin(Axis axis, int width, int height, float pos, int c) {
    const Tagged first(width, height, 1.0f, 4), second(width, height, 2.0f, 8);
    Tagged out(width, height, 0.0f, 12);
    const RECT bounds = {0, 0, width, height};
    for (int b = 0; b < 4; ++b)
        (axis == alongX ? shiftJoinHorizontalBand : shiftJoinVerticalBand)(
            first.data.data(), first.stride, second.data.data(), second.stride, out.data.data(),
            out.stride, &bounds, b, pos);
    const int n = axis == alongX ? width : height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = axis == alongX ? x : y;
            const bool fromFirst = i < n - c;
            const int along = fromFirst ? i + c : i - (n - c);
            const float* p = out.px(x, y);
            ASSERT_EQ(fromFirst ? 1.0f : 2.0f, p[0]) << x << "," << y << " pos " << pos;
            ASSERT_EQ(float(axis == alongX ? along : x), p[1]) << x << "," << y << " pos " << pos;
            ASSERT_EQ(float(axis == alongX ? y : along), p[2]) << x << "," << y << " pos " << pos;
            ASSERT_EQ(0.5f, p[3]);
        }
        for (int f = 4 * width; f < out.stride; ++f) ASSERT_EQ(-7.0f, out.data[size_t(y) * out.stride + f]);
    }
}

TEST(ShiftJoin, OutputColumnsAndRowsComeFromTheRule) {
    struct Case { Axis axis; int width, height; float pos; int c; };
    const Case cases[] = {
        {alongX, 1920, 3, 0.25f, 480},  {alongY, 3, 1920, 0.25f, 480},
        {alongX, 13, 7, 0.0f, 0},       {alongX, 13, 7, 1.0f, 13},
        {alongY, 13, 7, 0.0f, 0},       {alongY, 13, 7, 1.0f, 7},
        {alongX, 13, 7, 0.5f, 6},       {alongY, 13, 7, 0.5f, 3},
        // A width that is no multiple of 4: whole columns, no band shifted.
        {alongY, 1366, 5, 0.4f, 2},     {alongY, 1366, 5, 0.75f, 3},
        {alongX, 1, 1, 0.9f, 0},        {alongY, 2, 3, 0.99f, 2},
        // Outside 0..1: negative and not-a-number count as 0, beyond 1 as 1.
        {alongX, 11, 5, -0.5f, 0},      {alongY, 11, 5, -3e9f, 0},
        {alongX, 11, 5, nan, 0},        {alongY, 11, 5, nan, 0},
        {alongX, 11, 5, 1.5f, 11},      {alongY, 11, 5, 4.2e9f, 5},
        {alongX, 11, 5, inf, 11},       {alongY, 11, 5, -inf, 0},
    };
    for (const Case& k : cases) {
        expectJoin(k.axis, k.width, k.height, k.pos, k.c);
        if (HasFatalFailure()) return;
    }
}

TEST(MotionBlur, LengthsFromSizeAndAmount) {
    struct Case { int size; float amount; MotionBlurLengths n; };
    const Case cases[] = {
        {1920, 0.0f, {1, 1}},         {1920, 0.09f, {87, 173}},
        {1920, 0.18f, {173, 345}},    {1920, 0.13f, {125, 249}},
        {1, 2.0f, {1, 3}},            {37, 1.0f, {19, 37}},
        {1920, -0.2f, {1, 1}},        {1920, nan, {1, 1}},
        {1920, inf, {1073741823, 2147483647}},
    };
    for (const Case& c : cases) {
        const MotionBlurLengths n = motionBlurLengths(c.size, c.amount);
        EXPECT_EQ(c.n.first, n.first) << c.size << " " << c.amount;
        EXPECT_EQ(c.n.second, n.second) << c.size << " " << c.amount;
    }
}

TEST(MotionBlur, AmountSwellsToTheFactorInTheMiddle) {
    const float bf36 = 36 / 200.0f, bf26 = 26 / 200.0f;
    EXPECT_EQ(bf36, motionBlurAmount(bf36, 0.5f));
    EXPECT_EQ(bf26, motionBlurAmount(bf26, 0.5f));
    EXPECT_EQ(0.0f, motionBlurAmount(bf36, 0.0f));
    EXPECT_EQ(0.0f, motionBlurAmount(bf36, 1.0f));
    EXPECT_EQ(bf36 * 0.5f, motionBlurAmount(bf36, 0.25f));
    EXPECT_EQ(bf36 * (1.0f - 0.75f) * 2.0f, motionBlurAmount(bf36, 0.75f));
    // At the defaults in the middle of a 1920-wide frame: passes of 173 and 345 (Roll),
    // 125 and 249 (Push).
    EXPECT_EQ(345, motionBlurLengths(1920, motionBlurAmount(bf36, 0.5f)).second);
    EXPECT_EQ(249, motionBlurLengths(1920, motionBlurAmount(bf26, 0.5f)).second);
}

struct Handler {
    const Transition* t;
    int32_t (*renderFrame)(EffectRecord**);
};

// Float road: two side threads (the clips' alpha subcolour), each starting four band workers,
// then four for the join and eight for the two blur passes.
const int floatThreadStarts = 2 + 2 * 4 + 4 + 2 * 4;

TEST(TravelThreads, EveryThreadThatCannotStartEndsTheRenderWith100) {
    for (const Handler& p : {Handler{&rollPlugin, roll::renderFrame}, Handler{&pushPlugin, push::renderFrame}}) {
        for (int failAt = 0; failAt <= floatThreadStarts; ++failAt) {
            const std::string what = std::string(p.t->library) + " start " + std::to_string(failAt);
            renderbed::InProcess r(p.renderFrame, p.t->defaults, PixelFormatBgraFloat, 1, 0x02, {9, 6, 0, 3});
            const std::vector<uint8_t> before = r.clips.output.packedBytes();
            int32_t result;
            int starts, finished;
            {
                ThreadStarts threads(failAt);
                result = r.render();
                starts = ThreadStarts::starts();
                finished = ThreadStarts::finished();
            }
            EXPECT_TRUE(balanced(r.host)) << what;
            if (failAt == 0) {
                EXPECT_EQ(0, result) << what;
                EXPECT_EQ(floatThreadStarts, starts) << what;
                EXPECT_EQ(starts, finished) << what;
                continue;
            }
            EXPECT_EQ(100, result) << what;
            // Everything that started has been joined: no thread outlives the render.
            EXPECT_EQ(starts - 1, finished) << what;
            // The output is written only by the last operation, which a failure before it
            // never reaches.
            if (failAt <= floatThreadStarts - 8) EXPECT_EQ(before, r.clips.output.packedBytes()) << what;
        }
    }
}

}  // namespace
