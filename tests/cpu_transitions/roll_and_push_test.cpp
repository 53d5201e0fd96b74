// Roll and Push end to end: the built plug-ins driven through the substitute host.
#include "roll_and_push_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

using namespace traveltest;

namespace {

struct Render {
    int32_t result;
    bool balanced, paddingIntact;
    int framesCreated;
};

// Renders the clips at numerator / denominator with the record `words` and direction bits.
Render render(Plugin& plugin, Clips& clips, const std::vector<int32_t>& words, int32_t numerator,
              int32_t denominator, uint8_t direction) {
    Host host;
    giveParams(host, words);
    Render r;
    r.result = executeFrame(plugin, host, clips.outgoing, clips.incoming, clips.output, numerator,
                            denominator, direction);
    r.balanced = bool(cputest::balanced(host));
    r.paddingIntact = clips.output.paddingIntact();
    r.framesCreated = host.counters().framesCreated;
    return r;
}

std::string named(const Transition& t, const std::vector<int32_t>& w, PrPixelFormat format,
                  uint8_t direction) {
    std::string s = std::string(t.library) + (format == PixelFormatBgra8 ? " 8-bit" : " float");
    s += " direction " + std::to_string(direction) + " record";
    for (int32_t v : w) s += " " + std::to_string(v);
    return s;
}

class TravelRoads : public ::testing::TestWithParam<PrPixelFormat> {};
INSTANTIATE_TEST_SUITE_P(Formats, TravelRoads,
                         ::testing::Values(PrPixelFormat(PixelFormatBgra8), PrPixelFormat(PixelFormatBgraFloat)),
                         [](const ::testing::TestParamInfo<PrPixelFormat>& info) {
                             return std::string(info.param == PixelFormatBgra8 ? "EightBit" : "Float");
                         });

// Progress 0 shows the outgoing clip and 1 the incoming one, exactly, in every direction, for
// several roll counts and ease curves, with the motion blur on (it has no length at the ends).
TEST_P(TravelRoads, TheEndsShowTheClipsExactly) {
    const PrPixelFormat format = GetParam();
    Clips clips(23, 13, format, 23 * 16 + 36);
    const Picture outgoing = prepared(clips.outgoing, 0), incoming = prepared(clips.incoming, 0);
    // Every direction at the defaults; the other roll counts and ease curves in two.
    struct Case { const Transition* t; std::vector<int32_t> words; std::vector<uint8_t> directions; };
    const Case cases[] = {
        {&rollPlugin, rollPlugin.defaults, {0x02, 0x08, 0x01, 0x04}},
        {&rollPlugin, words(rollPlugin, {{2, 1}, {3, 1}}), {0x08, 0x01}},
        {&rollPlugin, words(rollPlugin, {{2, 5}, {3, 2}}), {0x02, 0x00}},
        {&pushPlugin, pushPlugin.defaults, {0x02, 0x08, 0x01, 0x04}},
    };
    for (const Case& c : cases) {
        LOAD_PLUGIN(plugin, c.t->library);
        for (uint8_t direction : c.directions)
            for (int end = 0; end <= 1; ++end) {
                const Render r = render(plugin, clips, c.words, end, 1, direction);
                const std::string what = named(*c.t, c.words, format, direction) + " t " + std::to_string(end);
                ASSERT_EQ(0, r.result) << what;
                EXPECT_TRUE(r.balanced && r.paddingIntact) << what;
                EXPECT_EQ(format == PixelFormatBgra8 ? c.t->frames8 : c.t->framesFloat, r.framesCreated) << what;
                EXPECT_TRUE(shows(clips.output, end ? incoming : outgoing)) << what;
            }
    }
}

// Mid-travel pictures without blur: which clip leads, along which axis, joined where.
TEST_P(TravelRoads, TheClipsJoinWhereTheTravelStands) {
    const PrPixelFormat format = GetParam();
    const int noEase = 3;
    struct Case {
        const char* what;
        const Transition* t;
        std::vector<int32_t> words;
        int width, height;
        int32_t numerator, denominator;
        uint8_t direction;
        bool outgoingFirst;
        Axis axis;
        int c;
    };
    const Case cases[] = {
        // Two rolls at 0.3: 1.5 strip lengths, the incoming clip leads at 0.5.
        {"two rolls, x", &rollPlugin, words(rollPlugin, {{0, 0}, {2, 2}, {3, noEase}}), 37, 9, 3, 10, 0x02, false, alongX, 18},
        {"two rolls, y", &rollPlugin, words(rollPlugin, {{0, 0}, {2, 2}, {3, noEase}}), 9, 37, 3, 10, 0x01, false, alongY, 18},
        // One roll at 0.8: 2.4 wraps to 0.4, the outgoing clip leads.
        {"one roll at 0.8", &rollPlugin, words(rollPlugin, {{0, 0}, {2, 1}, {3, noEase}}), 25, 7, 4, 5, 0x02, true, alongX, 10},
        // Exactly 2 strip lengths: the clips swapped at 1, the outgoing clip whole.
        {"exactly 2, x", &rollPlugin, words(rollPlugin, {{0, 0}, {2, 1}, {3, noEase}}), 21, 11, 2, 3, 0x02, false, alongX, 21},
        {"exactly 2, -x", &rollPlugin, words(rollPlugin, {{0, 0}, {2, 1}, {3, noEase}}), 21, 11, 2, 3, 0x08, true, alongX, 0},
        {"exactly 2, y", &rollPlugin, words(rollPlugin, {{0, 0}, {2, 1}, {3, noEase}}), 21, 11, 2, 3, 0x01, false, alongY, 11},
        // The opposite senses: the second clip placed first at 1 - p.
        {"two rolls, -x", &rollPlugin, words(rollPlugin, {{0, 0}, {2, 2}, {3, noEase}}), 37, 9, 3, 10, 0x08, true, alongX, 18},
        {"two rolls, -y", &rollPlugin, words(rollPlugin, {{0, 0}, {2, 2}, {3, noEase}}), 9, 37, 3, 10, 0x00, true, alongY, 18},
        // A width that is no multiple of 4, joined down the columns.
        {"1366 wide, y", &rollPlugin, words(rollPlugin, {{0, 0}, {2, 1}, {3, noEase}}), 1366, 6, 1, 10, 0x01, true, alongY, 1},
        // Push at a quarter: c = W x 0.25 along x; in the opposite sense the incoming clip
        // leads at 1 - 0.25.
        {"push, x", &pushPlugin, words(pushPlugin, {{0, 0}, {2, noEase}}), 41, 5, 1, 4, 0x02, true, alongX, 10},
        {"push, -x", &pushPlugin, words(pushPlugin, {{0, 0}, {2, noEase}}), 41, 5, 1, 4, 0x08, false, alongX, 30},
        {"push, y", &pushPlugin, words(pushPlugin, {{0, 0}, {2, noEase}}), 6, 41, 1, 4, 0x01, true, alongY, 10},
        {"push, -y", &pushPlugin, words(pushPlugin, {{0, 0}, {2, noEase}}), 6, 41, 1, 4, 0x40, false, alongY, 30},
        // Ease out at 0.5: te = sin(pi / 4).
        {"push eased", &pushPlugin, words(pushPlugin, {{0, 0}, {2, 2}}), 41, 5, 1, 2, 0x02, true, alongX, 28},
        // Motion blur words other than exactly 1 copy the join unchanged.
        {"blur word 2", &pushPlugin, words(pushPlugin, {{0, 2}, {2, noEase}}), 41, 5, 1, 4, 0x02, true, alongX, 10},
    };
    for (const Case& k : cases) {
        LOAD_PLUGIN(plugin, k.t->library);
        Clips clips(k.width, k.height, format);
        const Render r = render(plugin, clips, k.words, k.numerator, k.denominator, k.direction);
        ASSERT_EQ(0, r.result) << k.what;
        EXPECT_TRUE(r.balanced && r.paddingIntact) << k.what;
        const Picture o = prepared(clips.outgoing, 0), i = prepared(clips.incoming, 0);
        EXPECT_TRUE(shows(clips.output, k.outgoingFirst ? joined(o, i, k.axis, k.c)
                                                        : joined(i, o, k.axis, k.c)))
            << k.what;
    }
}

// A blur shorter than two pixels copies; the blur at the defaults smears along the travel
// only, so a picture that does not change along the travel comes through as joined.
TEST_P(TravelRoads, TheBlurRunsAlongTheTravel) {
    const PrPixelFormat format = GetParam();
    for (const Transition* t : {&rollPlugin, &pushPlugin}) {
        LOAD_PLUGIN(plugin, t->library);
        Clips clips(37, 21, format);
        auto output = [&](const std::vector<int32_t>& w, uint8_t direction) {
            EXPECT_EQ(0, render(plugin, clips, w, 1, 2, direction).result);
            return clips.output.packedBytes();
        };
        // Blur 1 at the peak: 37 x 0.005 is below 2 pixels, passes of length 1.
        EXPECT_EQ(output(words(*t, {{0, 0}}), 0x02), output(words(*t, {{1, 1}}), 0x02)) << t->library;
        EXPECT_NE(output(words(*t, {{0, 0}}), 0x02), output(t->defaults, 0x02)) << t->library;

        // Both clips one picture whose every column is one colour: the join along y is that
        // picture again, which a blur down the columns leaves as it is.
        for (HostFrame* f : {&clips.outgoing, &clips.incoming})
            f->fill([](int x, int, float v[4]) { v[0] = float(x % 5) / 4; v[1] = float(x % 3) / 2; v[2] = 0.2f; v[3] = 1; });
        EXPECT_EQ(output(words(*t, {{0, 0}}), 0x01), output(t->defaults, 0x01)) << t->library;
        EXPECT_NE(output(words(*t, {{0, 0}}), 0x02), output(t->defaults, 0x02)) << t->library;
    }
}

// Words no dialog stores (a corrupt or foreign record) and progress the host should not send
// end at once, inside the frames (guarded at either edge), with everything handed back. Each
// case takes the sense of travel that reads furthest out of the frame for it.
TEST_P(TravelRoads, OddWordsAndProgressEndQuicklyInsideTheFrame) {
    const PrPixelFormat format = GetParam();
    struct Case {
        const Transition* t;
        std::vector<int32_t> words;
        int32_t numerator, denominator;
        uint8_t direction;
    };
    const Case cases[] = {
        // Billions of strip lengths: the reduction takes no loop.
        {&rollPlugin, words(rollPlugin, {{2, INT32_MAX}, {3, 3}}), 1, 3, 0x02},
        {&rollPlugin, words(rollPlugin, {{2, INT32_MAX}, {3, INT32_MAX}, {1, INT32_MAX}}), 2, 3, 0x08},
        // A negative strip: the join position below 0, and 1 - p above 1.
        {&rollPlugin, words(rollPlugin, {{2, -3}, {3, 3}}), 1, 2, 0x08},
        {&rollPlugin, words(rollPlugin, {{2, INT32_MIN}, {1, -100}, {3, -1}}), 1, 2, 0x00},
        {&rollPlugin, words(rollPlugin, {{2, -1}}), 1, 2, 0x01},
        // Progress 1 / 0, 0 / 0 and outside 0..1.
        {&rollPlugin, rollPlugin.defaults, 1, 0, 0x02},
        {&rollPlugin, rollPlugin.defaults, 0, 0, 0x08},
        {&pushPlugin, words(pushPlugin, {{1, INT32_MAX}, {2, INT32_MIN}}), -5, 3, 0x08},
        {&pushPlugin, words(pushPlugin, {{1, -100}, {3, -1}}), 7, 3, 0x00},
        {&pushPlugin, pushPlugin.defaults, 1, 0, 0x01},
    };
    const auto start = std::chrono::steady_clock::now();
    int n = 0;
    for (const Case& c : cases) {
        LOAD_PLUGIN(plugin, c.t->library);
        Clips clips(13, 9, format, 0, ++n % 2 ? GuardEdge::end : GuardEdge::start);
        const Render r = render(plugin, clips, c.words, c.numerator, c.denominator, c.direction);
        const std::string what = named(*c.t, c.words, format, c.direction) + " progress " +
                                 std::to_string(c.numerator) + "/" + std::to_string(c.denominator);
        EXPECT_EQ(0, r.result) << what;
        EXPECT_TRUE(r.balanced && r.paddingIntact) << what;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

// Padded frames of awkward sizes between guard pages, in the middle of the travel with the
// blur on: every render completes inside its frames and hands everything back.
TEST_P(TravelRoads, AwkwardFramesBetweenGuardPages) {
    const PrPixelFormat format = GetParam();
    const int pixelBytes = format == PixelFormatBgra8 ? 4 : 16;
    int n = 0;
    for (const Transition* t : {&rollPlugin, &pushPlugin}) {
        LOAD_PLUGIN(plugin, t->library);
        for (const Shape& s : awkwardShapes()) {
            ++n;
            Clips clips(s.width, s.height, format, s.width * pixelBytes + rowPaddingBytes,
                        n % 2 ? GuardEdge::end : GuardEdge::start);
            const uint8_t direction = n % 2 ? 0x02 : 0x01;
            const Render r = render(plugin, clips, t->defaults, 9, 20, direction);
            const std::string what = named(*t, t->defaults, format, direction) + " " +
                                     std::to_string(s.width) + "x" + std::to_string(s.height);
            EXPECT_EQ(0, r.result) << what;
            EXPECT_TRUE(r.balanced && r.paddingIntact) << what;
        }
    }
}

// Each work frame that the host cannot make, Push's second round on the 8-bit road
// included: 100, the output untouched, every frame made handed back.
TEST_P(TravelRoads, EachWorkFrameThatCannotBeMadeEndsTheRender) {
    const PrPixelFormat format = GetParam();
    for (const Transition* t : {&rollPlugin, &pushPlugin}) {
        const int frames = format == PixelFormatBgra8 ? t->frames8 : t->framesFloat;
        LOAD_PLUGIN(plugin, t->library);
        for (int n = 1; n <= frames; ++n) {
            Host host;
            host.giveParams(t->defaults.data(), t->defaults.size());
            Clips clips(11, 7, format);
            clips.attach(host);
            host.setProgress(2, 5);
            const std::vector<uint8_t> before = clips.output.packedBytes();
            host.faults.createFrameFailAt = n;
            const std::string what = std::string(t->library) + " frame " + std::to_string(n);
            EXPECT_EQ(100, plugin.call(selectorExecute, host)) << what;
            EXPECT_EQ(before, clips.output.packedBytes()) << what;
            // Push's 8-bit road asks for its last three frames only once the first four are
            // there.
            const bool firstRound = format == PixelFormatBgra8 && t == &pushPlugin && n <= 4;
            EXPECT_EQ(firstRound ? 3 : frames - 1, host.counters().framesCreated) << what;
            EXPECT_TRUE(balanced(host)) << what;
        }
    }
}

// The N-th fetch of a frame suite fails in the middle of a render (inside an operation, a
// side thread or the final hand-back): the render never reports success for a picture it
// did not finish, and drops every suite it fetched.
TEST_P(TravelRoads, ASuiteLostMidRenderIsNeverASuccess) {
    const PrPixelFormat format = GetParam();
    for (const Transition* t : {&rollPlugin, &pushPlugin}) {
        LOAD_PLUGIN(plugin, t->library);
        for (const char* suite : {PPIX_SUITE_NAME, PPIX_CREATOR_SUITE_NAME})
            for (int n = 1;; ++n) {
                Host host;
                host.giveParams(t->defaults.data(), t->defaults.size());
                Clips clips(11, 7, format);
                clips.attach(host);
                host.setProgress(2, 5);
                FlakyBroker flaky(host, suite, n);
                const int32_t result = plugin.call(selectorExecute, host);
                const std::string what = std::string(t->library) + " " + suite + " fetch " + std::to_string(n);
                std::string why;
                if (!flaky.failed()) {
                    EXPECT_EQ(0, result) << what;
                    EXPECT_TRUE(balanced(host)) << what;
                    break;
                }
                EXPECT_EQ(100, result) << what;
                EXPECT_EQ(host.counters().fetched, host.counters().dropped) << what;
                // Frames are left to the host only when the fetch that failed was the one to
                // hand them back with.
                if (host.liveCreatedFrames() == 0) EXPECT_TRUE(host.balanced(&why)) << what << ": " << why;
                ASSERT_LT(n, 40) << what;
            }
    }
}

TEST(Travel, SetupMakesTheDefaultRecord) {
    for (const Transition* t : {&rollPlugin, &pushPlugin}) {
        LOAD_PLUGIN(plugin, t->library);
        Host host;
        ASSERT_EQ(0, plugin.call(selectorSetup, host)) << t->library;
        ASSERT_NE(nullptr, host.record()->paramsHandle) << t->library;
        EXPECT_EQ(int32_t(t->defaults.size() * 4), host.handleSize(host.record()->paramsHandle));
        EXPECT_EQ(t->defaults, std::vector<int32_t>(host.params(), host.params() + t->defaults.size()));
    }
}

// An output in neither format: these two answer 0 and make no work frames.
TEST(Travel, OtherFormatsAnswerZeroWithoutWorkFrames) {
    for (const Transition* t : {&rollPlugin, &pushPlugin}) {
        LOAD_PLUGIN(plugin, t->library);
        Host host;
        host.giveParams(t->defaults.data(), t->defaults.size());
        Clips clips(9, 5, 0x61757679);
        clips.attach(host);
        host.setProgress(1, 2);
        EXPECT_EQ(0, plugin.call(selectorExecute, host)) << t->library;
        EXPECT_EQ(0, host.counters().framesCreated) << t->library;
        EXPECT_TRUE(balanced(host)) << t->library;
    }
}

}  // namespace
