// What every CPU transition must do, checked on each CPU library of the list of transitions
// (a new transition gets these by being listed): its property list, the selectors, a record
// from setup, renders at both ends in both formats on odd, padded frames between guard pages,
// and every fault of the host, with every suite dropped and every work frame handed back.
#include "cpu_fixture.h"
#include "listed_cpu_transitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace cputest;

namespace {

class EveryCpuTransition : public ::testing::TestWithParam<const TransitionEntry*> {
protected:
    const TransitionEntry& entry() const { return *GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Listed, EveryCpuTransition, ::testing::ValuesIn(listedCpuTransitions()),
                         testNameOfLibrary);

// A record made by the library's own first setup call.
void setUp(Plugin& plugin, Host& host) {
    ASSERT_EQ(0, plugin.call(selectorSetup, host));
    ASSERT_NE(nullptr, host.params());
}

TEST_P(EveryCpuTransition, PropertyListAndSelectors) {
    LOAD_PLUGIN(plugin, entry().library);
    const PiplInfo info = decodePipl(plugin.piplBytes());
    ASSERT_TRUE(info.valid) << info.error;
    EXPECT_EQ(0x53504658u, info.kind);  // "SPFX"
    EXPECT_EQ(entry().name, info.name);
    EXPECT_EQ(entry().matchName, info.matchName);
    EXPECT_EQ("Brindlewox", info.category);
    EXPECT_EQ(entry().description, info.description);
    EXPECT_EQ(2, info.version[0]);
    EXPECT_EQ(2, info.version[1]);
    const std::vector<uint8_t> options = {1, 0, 0, 0, entry().optionBytes[0], entry().optionBytes[1],
                                          2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(options, info.options);

    Host host;
    setUp(plugin, host);
    const int32_t bytes = host.handleSize(host.record()->paramsHandle);
    EXPECT_TRUE(bytes > 0 && bytes % 4 == 0 && bytes <= 64) << bytes;
    struct Case { int16_t selector; int32_t index, version, result, offered; };
    const Case formats[] = {{7, 0, 9, 0, int32_t(PixelFormatBgraFloat)}, {7, 1, 9, 1, -7},
                            {7, 0, 8, 1, -7}, {6, 0, 9, 0, -7}, {8, 0, 9, 2, -7},
                            {2, 0, 9, -100, -7}, {-1, 0, 9, -100, -7}, {9, 0, 9, -100, -7}};
    for (const Case& c : formats) {
        host.record()->formatQueryIndex = c.index;
        host.record()->recordVersion = int16_t(c.version);
        host.record()->offeredPixelFormat = -7;
        EXPECT_EQ(c.result, plugin.call(c.selector, host)) << c.selector;
        EXPECT_EQ(c.offered, host.record()->offeredPixelFormat) << c.selector;
    }
    host.record()->disposableHandle = host.newHandle(12);
    EXPECT_EQ(0, plugin.call(selectorDisposeHandle, host));
    EXPECT_EQ(1, host.counters().handlesReleased);
}

// The render of one shape at one progress; the output must stay in its pixels.
struct Render {
    Clips clips;
    int32_t result;
    Render(Plugin& plugin, Shape s, PrPixelFormat format, int numerator, GuardEdge edge,
           const std::function<void(Host&)>& prepare = {})
        : clips(s.width, s.height, format,
                s.width * int(bytesPerPixel(format)) + rowPaddingBytes, edge) {
        Host host;
        host.setCreatedFramePadding(rowPaddingBytes);
        plugin.call(selectorSetup, host);
        if (prepare) prepare(host);
        result = renderChecked(plugin, host, clips.outgoing, clips.incoming, clips.output, numerator);
    }
};

// Colours where the clip is opaque: an end of the transition shows that clip there.
float worstOpaqueDifference(const HostFrame& clip, const HostFrame& output) {
    float worst = 0;
    for (int y = 0; y < clip.height(); ++y)
        for (int x = 0; x < clip.width(); ++x) {
            float a[4], b[4];
            clip.get(x, y, a);
            output.get(x, y, b);
            if (a[3] != 1.0f) continue;
            for (int c = 0; c < 3; ++c) {
                const float d = std::fabs(a[c] - b[c]);
                if (!(d <= worst)) worst = std::isnan(d) ? INFINITY : d;
            }
        }
    return worst;
}

// Chaos reads its first and last frames from its table like every other frame: they are not
// the clips, and its own tests hold them against its formulas.
bool endsShowTheClips(const TransitionEntry& e) { return std::string(e.library) != "Ombrix_Chaos.prm"; }

TEST_P(EveryCpuTransition, EndsShowTheClipsOnOddPaddedFramesBetweenGuardPages) {
    LOAD_PLUGIN(plugin, entry().library);
    // Overruns fault at the end guard on every shape; underruns at the start guard on one.
    struct Run { Shape shape; GuardEdge edge; };
    std::vector<Run> runs;
    for (const Shape& s : awkwardShapes()) runs.push_back({s, GuardEdge::end});
    runs.push_back({Shape{7, 5}, GuardEdge::start});
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (const Run& run : runs)
            for (int end : {0, 100}) {
                const Shape s = run.shape;
                SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " format "
                                                << std::hex << format << std::dec << " t " << end);
                Render r(plugin, s, format, end, run.edge);
                EXPECT_EQ(0, r.result);
                if (!endsShowTheClips(entry())) continue;
                const HostFrame& clip = end ? r.clips.incoming : r.clips.outgoing;
                // A transition with a glow at its ends checks them in its own tests.
                if (!entry().endsAreClips) continue;
                // 8-bit: one step of the truncating conversion back.
                EXPECT_LE(worstOpaqueDifference(clip, r.clips.output),
                          format == PixelFormatBgra8 ? 1.5f / 255.0f : 1e-5f);
            }
}

// Between the ends (not at the middle itself, where a flash may be all white).
TEST_P(EveryCpuTransition, BetweenTheEndsTheFrameIsNotOneFlatColour) {
    LOAD_PLUGIN(plugin, entry().library);
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        Render r(plugin, Shape{31, 17}, format, 30, GuardEdge::end);
        EXPECT_EQ(0, r.result);
        std::set<std::vector<uint8_t>> colours;
        const std::vector<uint8_t> bytes = r.clips.output.packedBytes();
        const size_t pixel = bytesPerPixel(format);
        for (size_t i = 0; i < bytes.size(); i += pixel)
            colours.insert(std::vector<uint8_t>(bytes.begin() + i, bytes.begin() + i + pixel));
        EXPECT_GT(colours.size(), 1u) << std::hex << format;
    }
}

// A render of a small frame at 40 % after the first setup, with `set` making the host's fault
// just before it: it answers `answer`, leaves the output as it was and hands everything back.
void expectOutputUntouched(Plugin& plugin, PrPixelFormat format,
                           const std::function<void(Host&)>& set, int32_t answer) {
    Clips clips(9, 5, format);
    const std::vector<uint8_t> before = clips.output.packedBytes();
    Host host;
    host.setProgress(40, 100);
    clips.attach(host);
    plugin.call(selectorSetup, host);
    set(host);
    EXPECT_EQ(answer, plugin.call(selectorExecute, host));
    EXPECT_EQ(before, clips.output.packedBytes());
    EXPECT_TRUE(balanced(host));
}

// Every fault of the host, at the start of a render: 100, the output untouched, everything
// handed back. A render before the first setup (no record) is refused the same way.
TEST_P(EveryCpuTransition, EachFaultEndsTheRenderWith100AndHandsEverythingBack) {
    struct Case {
        const char* what;
        std::function<void(Host&)> set;
    };
    const Case cases[] = {
        {"no record", [](Host& h) { h.record()->paramsHandle = nullptr; }},
        {"no broker", [](Host& h) { h.faults.noBroker = true; }},
        {"no PPix suite", [](Host& h) { h.faults.missingSuites.insert(PPIX_SUITE_NAME); }},
        {"no creator suite", [](Host& h) { h.faults.missingSuites.insert(PPIX_CREATOR_SUITE_NAME); }},
        {"first frame fails", [](Host& h) { h.faults.createFrameFailAt = 1; }},
        {"second frame fails", [](Host& h) { h.faults.createFrameFailAt = 2; }},
        {"third frame on fail", [](Host& h) { h.faults.createFrameFailAt = 3; h.faults.createFrameFailAfter = true; }},
    };
    LOAD_PLUGIN(plugin, entry().library);
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " format " << std::hex << format);
            expectOutputUntouched(plugin, format, c.set, 100);
        }
}

// An output frame the render cannot draw. Without the PPix suite nothing can be known of the
// frame, which is a failure (100) everywhere. With the suite, a frame in a format of neither
// kind, or one whose format the suite leaves unanswered (the render's variable keeps its
// "unknown" preset), is left as the host passed it: four transitions then answer 100, the
// other six 0. In every case every suite is dropped and every work frame handed back.
int32_t answerForAnUndrawableFormat(const std::string& library) {
    const std::map<std::string, int32_t> answers = {
        {"Ombrix_Burn_White.prm", 100},   {"Ombrix_Burn_Alpha.prm", 100},
        {"Ombrix_Chaos.prm", 100},        {"Ombrix_Flash.prm", 100},
        {"Ombrix_Copy_Machine.prm", 0},   {"Ombrix_Stretch.prm", 0},
        {"Ombrix_Blur_Dissolve.prm", 0},  {"Ombrix_Roll.prm", 0},
        {"Ombrix_Push.prm", 0},           {"Ombrix_Blur_To_Color.prm", 0},
    };
    const auto found = answers.find(library);
    return found == answers.end() ? -1 : found->second;
}

TEST_P(EveryCpuTransition, AFrameItCannotDrawIsLeftUntouchedWithItsOwnAnswer) {
    const int32_t undrawable = answerForAnUndrawableFormat(entry().library);
    ASSERT_NE(-1, undrawable) << "no expected answer listed for " << entry().library;
    struct Case {
        const char* what;
        PrPixelFormat frameFormat;
        std::function<void(Host&)> set;
        int32_t answer;
    };
    const PrPixelFormat madeUp = 0x32315559;  // "YU12"
    const Case cases[] = {
        {"no PPix suite, 8-bit frame", PixelFormatBgra8,
         [](Host& h) { h.faults.missingSuites.insert(PPIX_SUITE_NAME); }, 100},
        {"no PPix suite, float frame", PixelFormatBgraFloat,
         [](Host& h) { h.faults.missingSuites.insert(PPIX_SUITE_NAME); }, 100},
        {"format unanswered, 8-bit frame", PixelFormatBgra8,
         [](Host& h) { h.faults.pixelFormatUnanswered = true; }, undrawable},
        {"format unanswered, float frame", PixelFormatBgraFloat,
         [](Host& h) { h.faults.pixelFormatUnanswered = true; }, undrawable},
        {"a made-up format", madeUp, [](Host&) {}, undrawable},
    };
    LOAD_PLUGIN(plugin, entry().library);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectOutputUntouched(plugin, c.frameFormat, c.set, c.answer);
    }
}

}  // namespace
