// The launchers and the host plumbing of the CPU framework: what happens when a suite cannot
// be had inside an operation or a worker thread cannot start.
#include "band_launcher.h"
#include "blend.h"
#include "box_blur.h"
#include "convert.h"
#include "host_frames.h"
#include "side_thread.h"
#include "pixel_ops.h"
#include "render_start.h"
#include "cpu_fixture.h"
#include "thread_starts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

using namespace cpufx;
using namespace cputest;

namespace {

// Every band operation of the framework, run on frames `a` into `b` (and `c`).
struct Operation {
    const char* name;
    std::function<bool(EffectRecord**, PPixHand, PPixHand, PPixHand, const RECT*)> run;
};
std::vector<Operation> operations() {
    const PrPixelFormat f = PixelFormatBgraFloat;
    return {
        {"boxPassHorizontal", [=](EffectRecord** r, PPixHand a, PPixHand b, PPixHand, const RECT* bounds) { return boxPassHorizontal(r, a, b, bounds, f, 5); }},
        {"boxPassVertical", [=](EffectRecord** r, PPixHand a, PPixHand b, PPixHand, const RECT* bounds) { return boxPassVertical(r, a, b, bounds, f, 5); }},
        {"boxBlur", [=](EffectRecord** r, PPixHand a, PPixHand b, PPixHand c, const RECT* bounds) { return boxBlur(r, a, b, bounds, f, 0.3f, 0.3f, c); }},
        {"lumaThreshold", [=](EffectRecord** r, PPixHand a, PPixHand b, PPixHand, const RECT* bounds) { return lumaThreshold(r, a, b, bounds, f, 0.5f, 0); }},
        {"exposureGain", [=](EffectRecord** r, PPixHand a, PPixHand b, PPixHand, const RECT* bounds) { return exposureGain(r, a, b, bounds, f, 0.5f, 0); }},
        {"lumaTint", [=](EffectRecord** r, PPixHand a, PPixHand b, PPixHand, const RECT* bounds) { return lumaTint(r, a, b, bounds, f, 1, 0.5f, 0.5f, 0.5f); }},
        {"multiplyTint", [=](EffectRecord** r, PPixHand a, PPixHand b, PPixHand, const RECT* bounds) { return multiplyTint(r, a, b, bounds, f, 1, 0.5f, 0.5f, 0.5f); }},
        {"blendFrames", [=](EffectRecord** r, PPixHand a, PPixHand b, PPixHand c, const RECT* bounds) { return blendFrames(r, a, c, b, bounds, f, blendScreen, 1.0f); }},
        {"isFullyTransparent", [=](EffectRecord** r, PPixHand a, PPixHand, PPixHand, const RECT* bounds) { return isFullyTransparent(r, a, bounds) != Transparency::unknown; }},
    };
}

// Each of the nine operations meets each of two host faults, the broker missing or only the PPix
// suite missing, and the test checks that the operation fails without starting a thread, writing
// to b or leaving the host unbalanced.
TEST(Launchers, WithoutPixelsNoWorkerStarts) {
    for (const Operation& op : operations())
        for (int fault = 0; fault < 2; ++fault) {
            Host host;
            HostFrame a(6, 5, PixelFormatBgraFloat), b(6, 5, PixelFormatBgraFloat),
                c(6, 5, PixelFormatBgraFloat);
            paintSampleClip(a, 0);
            // b starts as a known solid colour so that the byte snapshot taken next shows any
            // write at all.
            b.fillSolid(0.25f, 0.5f, 0.75f, 1.0f);
            const std::vector<uint8_t> before = b.packedBytes();
            host.setFrames(&a, &c, &b);
            // Fault 0 takes away the whole broker; fault 1 keeps the broker and drops only the
            // PPix suite.
            if (fault == 0) host.faults.noBroker = true;
            else host.faults.missingSuites.insert(PPIX_SUITE_NAME);
            const RECT bounds = {0, 0, 6, 5};
            // The counter object is made before the run so that starts() counts this operation's
            // thread starts only.
            ThreadStarts threads;
            EXPECT_FALSE(op.run(host.recordHandle(), a.handle(), b.handle(), c.handle(), &bounds)) << op.name;
            // Zero starts means the missing suite is noticed before the first band thread is
            // launched, not inside a band.
            EXPECT_EQ(0, ThreadStarts::starts()) << op.name;
            EXPECT_EQ(before, b.packedBytes()) << op.name;
            std::string why;
            // balanced() puts the reason for an imbalance into why, which is shown with the
            // operation's name when the check fails.
            EXPECT_TRUE(host.balanced(&why)) << op.name << ": " << why;
        }
    // The converters run on the calling thread, and write nothing without their suite.
    Host host;
    HostFrame eight(3, 2, PixelFormatBgra8), flt(3, 2, PixelFormatBgraFloat);
    // Only the PPix suite is missing here; the broker is still there.
    host.faults.missingSuites.insert(PPIX_SUITE_NAME);
    const RECT bounds = {0, 0, 3, 2};
    // Snapshots of both frames, taken before either converter runs, so the checks at 74 and 75
    // catch a write by either direction.
    const std::vector<uint8_t> f0 = flt.packedBytes(), e0 = eight.packedBytes();
    EXPECT_FALSE(convert8To32f(host.recordHandle(), eight.handle(), flt.handle(), &bounds));
    EXPECT_FALSE(convert32fTo8(host.recordHandle(), flt.handle(), eight.handle(), &bounds));
    EXPECT_EQ(f0, flt.packedBytes());
    EXPECT_EQ(e0, eight.packedBytes());
}

// failAt 1 to 4 makes the first, second, third or fourth thread start fail in turn, for each
// operation.
TEST(Launchers, AThreadThatCannotStartEndsTheOperationAfterJoiningTheOthers) {
    for (const Operation& op : operations())
        for (int failAt = 1; failAt <= 4; ++failAt) {
            Host host;
            HostFrame a(9, 10, PixelFormatBgraFloat), b(9, 10, PixelFormatBgraFloat),
                c(9, 10, PixelFormatBgraFloat);
            paintSampleClip(a, 1);
            host.setFrames(&a, &c, &b);
            const RECT bounds = {0, 0, 9, 10};
            ThreadStarts threads(failAt);
            // The result starts as true, so if op.run threw, the check below also fails instead of
            // passing on a stale false.
            bool result = true;
            EXPECT_NO_THROW(result = op.run(host.recordHandle(), a.handle(), b.handle(), c.handle(), &bounds));
            EXPECT_FALSE(result) << op.name << " failing start " << failAt;
            // Every thread that started has finished by the time the launcher returns, and
            // no band after the failed one was started.
            EXPECT_EQ(ThreadStarts::starts() - 1, ThreadStarts::finished()) << op.name;
            // With failAt 3: starts() is 3, counting two bands and the failed attempt, and
            // finished() is 2.
            EXPECT_EQ(failAt, ThreadStarts::starts()) << op.name;
            std::string why;
            EXPECT_TRUE(host.balanced(&why)) << why;
        }
}

TEST(Launchers, FourBandsInOrderEachJoinedBeforeReturn) {
    ThreadStarts threads;
    // The counters are atomic because each band body runs on its own thread.
    std::atomic<int> ran[4] = {{0}, {0}, {0}, {0}};
    // runFourBands takes a function that builds the body for each band index; here each body bumps
    // only its own band's counter.
    EXPECT_TRUE(runFourBands([&](int band) { return BandBody([&ran, band] { ++ran[band]; }); }));
    for (int b = 0; b < 4; ++b) EXPECT_EQ(1, ran[b].load()) << b;
    // All four threads have finished by the time runFourBands returns, so the counts above are
    // final.
    EXPECT_EQ(4, ThreadStarts::finished());
}

TEST(Launchers, TransparencyTestNeedsEveryBandEmpty) {
    // Only the last pixel of the last row visible, in frames whose last band is the only one
    // (3 rows) or the largest (10 rows), rows padded: visible. All alpha 0: empty.
    for (int height : {1, 3, 10}) {
        Host host;
        // Each row holds 5 pixels of 16 bytes plus 32 bytes of padding: 112 bytes a row.
        HostFrame f(5, height, PixelFormatBgraFloat, 5 * 16 + 32);
        // Alpha 0 everywhere, so every band must report empty for the whole frame to count as
        // fully transparent.
        f.fillSolid(1, 1, 1, 0);
        const RECT bounds = {0, 0, 5, height};
        EXPECT_EQ(Transparency::fullyTransparent, isFullyTransparent(host.recordHandle(), f.handle(), &bounds));
        // Index 4 * 4 + 3 is the alpha of the fifth and last pixel; a small positive value of
        // 0.001 is enough to make the frame visible.
        f.rowF(height - 1)[4 * 4 + 3] = 0.001f;
        EXPECT_EQ(Transparency::visible, isFullyTransparent(host.recordHandle(), f.handle(), &bounds));
        std::string why;
        EXPECT_TRUE(host.balanced(&why)) << why;
    }
}

TEST(Launchers, BoxBlurDoublesTheHorizontalLengthForHalfScale) {
    // The flag doubles the horizontal factor only: flag and f equal no flag and 2f, and a
    // uniform frame comes out unchanged either way; in place (source = destination) too.
    const int w = 23, h = 13;
    for (int inPlace = 0; inPlace < 2; ++inPlace) {
        HostFrame src(w, h, PixelFormatBgraFloat), flagged(w, h, PixelFormatBgraFloat),
            doubled(w, h, PixelFormatBgraFloat), temp(w, h, PixelFormatBgraFloat);
        paintSampleClip(src, 0);
        const RECT bounds = {0, 0, w, h};
        // Run 0 sets the flag and gives 0.3 as the second factor; run 1 clears it and gives 0.6.
        // The first factor stays 0.2 in both, so the outputs can only match if the flag doubles
        // the second factor alone.
        for (int run = 0; run < 2; ++run) {
            Host host;
            HostFrame& out = run ? doubled : flagged;
            host.record()->halfScaleFlag = run ? 0 : 1;
            // In place, out first receives a copy of src and then serves as both source and
            // destination.
            if (inPlace) out.copyPixelsFrom(src);
            PPixHand from = inPlace ? out.handle() : src.handle();
            ASSERT_TRUE(boxBlur(host.recordHandle(), from, out.handle(), &bounds, PixelFormatBgraFloat,
                                0.2f, run ? 0.6f : 0.3f, temp.handle()));
            std::string why;
            EXPECT_TRUE(host.balanced(&why)) << why;
        }
        // The two runs must agree byte for byte.
        EXPECT_EQ(flagged.packedBytes(), doubled.packedBytes());
        // The blur really did change the picture, so the equality above is not two untouched
        // copies.
        EXPECT_GT(flagged.maxDifference(src), 0.05f);
    }
    HostFrame uniform(w, h, PixelFormatBgraFloat), out(w, h, PixelFormatBgraFloat),
        temp(w, h, PixelFormatBgraFloat);
    uniform.fillSolid(0.1f, 0.7f, 0.3f, 0.6f);
    const RECT bounds = {0, 0, w, h};
    // Factor 0 gives no blur, and 100 reaches far past the 23 x 13 frame; a uniform frame must
    // come out within 1e-6 either way.
    for (float factor : {0.0f, 0.1f, 0.5f, 3.0f, 100.0f}) {
        Host host;
        ASSERT_TRUE(boxBlur(host.recordHandle(), uniform.handle(), out.handle(), &bounds,
                            PixelFormatBgraFloat, factor, factor, temp.handle()));
        EXPECT_LE(out.maxDifference(uniform), 1e-6f) << factor;
    }
}

TEST(SideThreads, ResultsAreKeptAndAThreadThatCannotStartJoinsAsAFailure) {
    // The two bodies run on separate threads, hence the volatile LONG and InterlockedIncrement.
    volatile LONG ran = 0;
    auto works = [&] { InterlockedIncrement(&ran); return true; };
    EXPECT_TRUE(runSideBySide(works, works));
    EXPECT_FALSE(runSideBySide(works, [] { return false; }));
    // A body that throws counts as false; the exception does not escape runSideBySide.
    EXPECT_FALSE(runSideBySide([]() -> bool { throw std::bad_alloc(); }, works));
    EXPECT_FALSE(runSideBySide(works, SideBody()));
    // Five increments: two from the first call and one from each of the next three, so the working
    // side runs even when the other side returns false, throws or is empty.
    EXPECT_EQ(5, ran);
    // failAt 1 makes the first SideThread's start fail, and failAt 2 the second's.
    for (int failAt : {1, 2}) {
        ThreadStarts threads(failAt);
        ran = 0;
        SideThread first(works), second(works);
        EXPECT_EQ(failAt != 1, first.join());
        EXPECT_EQ(failAt != 2, second.join());
        EXPECT_EQ(failAt != 2, second.join()) << "a second join gives the same answer";
        // Only the thread that started ran works; a body whose thread could not start is not run
        // in its place.
        EXPECT_EQ(1, ran);
    }
}

TEST(WorkFrames, FramesMadeInTwoRoundsAreAllHandedBack) {
    Host host;
    HostFrame output(5, 3, PixelFormatBgraFloat);
    host.setFrames(nullptr, nullptr, &output);
    {
        const RECT bounds = {0, 0, 5, 3};
        WorkFrames work(host.recordHandle(), bounds);
        // Two create calls add up: 4 + 3 gives 7 frames.
        ASSERT_TRUE(work.create(4));
        ASSERT_TRUE(work.create(3));
        EXPECT_EQ(7, work.count());
        // The first frame of the second round is a different frame from those of the first round.
        EXPECT_NE(work[0], work[4]);
        // 7 + (maxFrames - 6) is one more than maxFrames, so the request is refused.
        EXPECT_FALSE(work.create(WorkFrames::maxFrames - 6)) << "no more than the frames it can hold";
        // The refused request made no frame: still 7 live.
        EXPECT_EQ(7, host.liveCreatedFrames());
    }
    // Leaving the scope destroys work, and balanced() then shows that all seven frames went back
    // to the host.
    EXPECT_TRUE(balanced(host));
}

TEST(HostPlumbing, ProgressIsHeldToTheTransition) {
    struct Case { int32_t numerator, denominator; float t; };
    // The ratio is clamped to 0 through 1: 150/100 gives 1, -20/100 gives 0, -3/-4 gives 0.75.
    // With a zero denominator, a positive numerator gives 1 and a zero or negative one gives 0.
    const Case cases[] = {{0, 100, 0.0f},   {50, 100, 0.5f}, {100, 100, 1.0f}, {1, 3, 1.0f / 3.0f},
                          {0, 0, 0.0f},     {5, 0, 1.0f},    {-5, 0, 0.0f},    {150, 100, 1.0f},
                          {-20, 100, 0.0f}, {-3, -4, 0.75f}, {2147483647, 1, 1.0f}};
    for (const Case& c : cases) {
        Host host;
        host.setProgress(c.numerator, c.denominator);
        EXPECT_EQ(c.t, renderProgress(host.recordHandle())) << c.numerator << "/" << c.denominator;
    }
}

TEST(HostPlumbing, BoundsTakeRightAndBottomAsTheSize) {
    Host host;
    HostFrame out(5, 4, PixelFormatBgraFloat);
    host.setFrames(nullptr, nullptr, &out);
    // The frame is 5 x 4 and the bounds are {2, 3, 5, 4}; the left edge comes back as 2, and the
    // right and bottom as 5 and 4.
    host.setBounds(RECT{2, 3, 5, 4});
    const RECT r = outputBounds(host.recordHandle());
    EXPECT_EQ(5, r.right);
    EXPECT_EQ(4, r.bottom);
    EXPECT_EQ(2, r.left);
}

TEST(HostPlumbing, WorkFramesAreHandedBackWhateverWasMade) {
    // failAt 0 means no create fails, and 5 lies past the four frames asked for; both give
    // success.
    for (int failAt = 0; failAt <= 5; ++failAt) {
        Host host;
        HostFrame out(5, 4, PixelFormatBgraFloat);
        host.setFrames(nullptr, nullptr, &out);
        host.faults.createFrameFailAt = failAt;
        {
            WorkFrames work(host.recordHandle(), RECT{0, 0, 5, 4});
            EXPECT_EQ(failAt == 0 || failAt == 5, work.create(4)) << failAt;
            // A failed create does not stop the rest: all four are still asked for.
            EXPECT_EQ(4, host.counters().createFrameCalls) << "every frame is asked for";
            // Only slot failAt - 1 is empty; with failAt 2, work[1] is null and the other three
            // exist.
            for (int i = 0; i < 4; ++i) EXPECT_EQ(i + 1 == failAt, work[i] == nullptr) << failAt;
        }
        std::string why;
        // Whatever was made, even with one create failing, has been handed back once work is
        // destroyed.
        EXPECT_TRUE(host.balanced(&why)) << failAt << ": " << why;
    }
}

// The opening every render shares: without a record nothing is asked of the host; a fault of
// the host ends it with 100 whatever the render answers to another format, with every frame
// made handed back; another format gets its answer before any work frame is made, or after
// they were made and handed back; 8-bit and float go on with the bounds, the progress and the
// work frames. Every suite is dropped.
TEST(HostPlumbing, RenderStartAnswersFaultsAndOtherFormats) {
    // goesOn is whether the start lets the render continue; answer is what it returns when it
    // stops; framesMade counts the host frames created.
    struct Case {
        const char* what;
        PrPixelFormat format;
        std::function<void(Host&)> fault;
        OtherFormat other;
        bool goesOn;
        int32_t answer;
        int framesMade;
    };
    // yu12 serves as a format that is neither 8-bit nor float.
    const PrPixelFormat yu12 = 0x32315559;
    const auto none = [](Host&) {};
    const auto noBroker = [](Host& h) { h.faults.noBroker = true; };
    const auto noPixelSuite = [](Host& h) { h.faults.missingSuites.insert(PPIX_SUITE_NAME); };
    const auto noCreator = [](Host& h) { h.faults.missingSuites.insert(PPIX_CREATOR_SUITE_NAME); };
    // Three work frames are asked for, so a failing third create leaves two made, as the
    // framesMade of 2 in the table shows.
    const auto thirdFrameFails = [](Host& h) { h.faults.createFrameFailAt = 3; };
    // With the PPix suite missing, even leftAfterWorkFrames makes no frame, because the fault is
    // found first. With no fault, that same choice makes all three frames before it answers
    // renderDone.
    const Case cases[] = {
        {"no record", PixelFormatBgra8, none, OtherFormat::leftAsItIs, false, renderFailed, 0},
        {"no broker", PixelFormatBgra8, noBroker, OtherFormat::leftAsItIs, false, renderFailed, 0},
        {"no PPix suite", PixelFormatBgraFloat, noPixelSuite, OtherFormat::leftAsItIs, false, renderFailed, 0},
        {"no PPix suite", PixelFormatBgraFloat, noPixelSuite, OtherFormat::failed, false, renderFailed, 0},
        {"no PPix suite", yu12, noPixelSuite, OtherFormat::leftAfterWorkFrames, false, renderFailed, 0},
        {"no creator suite", PixelFormatBgra8, noCreator, OtherFormat::failed, false, renderFailed, 0},
        {"a frame fails", PixelFormatBgraFloat, thirdFrameFails, OtherFormat::leftAsItIs, false, renderFailed, 2},
        {"another format", yu12, none, OtherFormat::failed, false, renderFailed, 0},
        {"another format", yu12, none, OtherFormat::leftAsItIs, false, renderDone, 0},
        {"another format", yu12, none, OtherFormat::leftAfterWorkFrames, false, renderDone, 3},
        {"another format, a frame fails", yu12, thirdFrameFails, OtherFormat::leftAfterWorkFrames, false, renderFailed, 2},
        {"8-bit", PixelFormatBgra8, none, OtherFormat::failed, true, 0, 3},
        {"float", PixelFormatBgraFloat, none, OtherFormat::leftAsItIs, true, 0, 3},
        {"float", PixelFormatBgraFloat, none, OtherFormat::leftAfterWorkFrames, true, 0, 3},
    };
    // The labels are indexed by int(c.other), so their order must match the order of the
    // OtherFormat values.
    const char* const others[] = {"failed", "left as it is", "left after work frames"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ", " << others[int(c.other)]);
        // The no-record case differs in setup only by skipping giveParams.
        const bool noRecord = std::string(c.what) == "no record";
        Host host;
        if (!noRecord) giveParams(host, {7, 8});
        HostFrame out(7, 3, c.format);
        host.setFrames(nullptr, nullptr, &out);
        // Progress 1/4 is what appears as t = 0.25 when the start goes on.
        host.setProgress(1, 4);
        c.fault(host);
        {
            // Receives the parameters: first becomes 7 from the {7, 8} given to the host.
            struct TwoWords {
                int32_t first, second;
            } params = {0, 0};
            // The last argument asks for three work frames.
            RenderStart start(host.recordHandle(), &params, c.other, 3);
            ASSERT_EQ(c.goesOn, start.goesOn());
            if (c.goesOn) {
                const auto& [bounds, info, t, work] = start.frame;
                EXPECT_EQ(7, params.first);
                EXPECT_EQ(c.format, info.format);
                EXPECT_EQ(7, bounds.right);
                EXPECT_EQ(3, bounds.bottom);
                EXPECT_EQ(0.25f, t);
                EXPECT_EQ(3, work.count());
                EXPECT_EQ(3, host.liveCreatedFrames());
            } else {
                EXPECT_EQ(c.answer, start.answer());
            }
            EXPECT_EQ(c.framesMade, host.counters().framesCreated);
            // The bounds are asked for exactly once whenever there is a record, even when the
            // start stops, and never without one.
            EXPECT_EQ(noRecord ? 0 : 1, host.counters().frameBoundsCalls);
        }
        std::string why;
        EXPECT_TRUE(host.balanced(&why)) << why;
    }
}

}  // namespace
