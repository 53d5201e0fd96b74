// What every GPU transition's library shows a host, checked from its row of transitions.cmake
// and its own record description: the property list, the selectors, the record a first setup
// makes (built in, or from a defaults file with the load rules), the ends of the transition in
// both formats on odd, padded frames between guard pages, and the error picture when the
// driver is too old.
#include "defaults_folder.h"
#include "gpu_bed.h"

#include <gtest/gtest.h>

#include <climits>

using namespace gpufx;
using namespace gpubed;
using subhost::GuardEdge;

namespace {

TEST(GpuLibrary, PropertyListNamesTheTransition) {
    GpuHost g(24, 0, false);
    ASSERT_TRUE(g.plugin.loaded()) << g.plugin.error();
    const subhost::PiplInfo p = subhost::decodePipl(g.plugin.piplBytes());
    ASSERT_TRUE(p.valid) << p.error;
    EXPECT_EQ(0x53504658u, p.kind);  // 'SPFX'
    const TransitionEntry& e = entryUnderTest();
    EXPECT_EQ(e.name, p.name);
    EXPECT_EQ(e.matchName, p.matchName);
    EXPECT_EQ("Brindlewox II", p.category);
    EXPECT_EQ(e.description, p.description);
    const std::vector<uint8_t> options = {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(options, p.options);
}

TEST(GpuLibrary, AnswersTheSelectors) {
    GpuHost g(24, 0, false);
    ASSERT_TRUE(g.plugin.loaded()) << g.plugin.error();
    const struct { int16_t selector; int32_t result; } table[] = {
        {-1, -100}, {2, -100}, {3, -100}, {4, -100}, {9, -100}, {32767, -100}, {-32768, -100},
        {6, 0}, {8, 2},
    };
    for (const auto& row : table) EXPECT_EQ(row.result, g.plugin.call(row.selector, g.host)) << row.selector;
    // None of them touches the record or the host's memory.
    EXPECT_EQ(nullptr, g.host.record()->paramsHandle);
    EXPECT_EQ(0, g.host.counters().handlesAllocated);
    EXPECT_EQ(0, g.host.counters().handlesReleased);

    // Both formats by index, to a host whose record is of version 9 or later only.
    const int32_t untouched = 0x12345678;
    const struct { int16_t version; int32_t index, result, format; } formats[] = {
        {8, 0, 1, untouched}, {8, 1, 1, untouched}, {8, 2, 1, untouched}, {-1, 0, 1, untouched},
        {9, 0, 0, int32_t(PixelFormatBgra8)}, {9, 1, 0, int32_t(PixelFormatBgraFloat)},
        {9, 2, 1, untouched}, {9, -1, 1, untouched}, {12, 1, 0, int32_t(PixelFormatBgraFloat)},
    };
    for (const auto& row : formats) {
        g.host.record()->recordVersion = row.version;
        g.host.record()->formatQueryIndex = row.index;
        g.host.record()->offeredPixelFormat = untouched;
        EXPECT_EQ(row.result, g.plugin.call(selectorPixelFormats, g.host))
            << "version " << row.version << " index " << row.index;
        EXPECT_EQ(row.format, g.host.record()->offeredPixelFormat)
            << "version " << row.version << " index " << row.index;
    }

    HostHandle handle = g.host.newHandle(16);
    g.host.record()->disposableHandle = handle;
    EXPECT_EQ(0, g.plugin.call(selectorDisposeHandle, g.host));
    EXPECT_FALSE(g.host.handleLive(handle));
    EXPECT_EQ(0, g.host.counters().foreignReleases);
}

TEST(GpuLibrary, FirstSetupMakesTheRecord) {
    {  // no defaults file: the built-in values, no dialog, the last word left alone
        gpushell::DefaultsFolder folder(501, 0, gpuTransition.defaultsFileName);
        GpuHost g(501, 0);
        ASSERT_TRUE(g.plugin.loaded()) << g.plugin.error();
        ASSERT_NE(nullptr, g.host.record()->paramsHandle);
        EXPECT_EQ(gpuTransition.recordBytes(), g.host.handleSize(g.host.record()->paramsHandle));
        EXPECT_EQ(builtInRecord(), g.words());
        // The substitute host fills a new handle with 0xA5 bytes; setup leaves the last word so.
        EXPECT_EQ(int32_t(0xA5A5A5A5u), g.host.params()[gpuTransition.recordWords - 1]);
        EXPECT_EQ(0, g.host.counters().mainWindowCalls);
        std::string why;
        EXPECT_TRUE(g.host.balanced(&why)) << why;
        EXPECT_FALSE(folder.exists());
    }
    // A defaults file: each word just outside its range takes its fallback, a word without a
    // rule is kept whatever it holds; then every word at the bottom of its range is kept.
    const int n = gpuTransition.recordWords - 1;
    std::vector<int32_t> outside(size_t(n), 12345), expected(size_t(n), -1), bottom(size_t(n), 77);
    for (int i = 0; i < gpuTransition.valueWordCount; ++i) {
        const ValueWord& w = gpuTransition.valueWords[i];
        outside[i] = w.hasLoadRule ? int32_t(int64_t(w.upperBound) + 1) : INT_MIN;
        expected[i] = w.hasLoadRule ? w.fallback : INT_MIN;
        bottom[i] = w.lowerBound;
    }
    std::vector<int32_t> bottomExpected = bottom;
    for (int i = gpuTransition.valueWordCount; i < n; ++i) bottomExpected[i] = -1;
    int minor = 0;
    for (const auto* c : {&outside, &bottom}) {
        gpushell::DefaultsFolder folder(502, ++minor, gpuTransition.defaultsFileName);
        folder.createVersionFolder();
        folder.writeWords(*c);
        GpuHost g(502, minor);
        EXPECT_EQ(c == &outside ? expected : bottomExpected, g.words());
    }
}

// The ends of the transition: the outgoing clip at 0 and the incoming clip at 1, within one
// 8-bit step, on frames of odd size whose rows are padded, with every suite and frame balanced
// and nothing written past a row or a frame (an overrun or underrun faults on a guard page).
TEST(GpuLibrary, EndsShowTheClipsInBothFormats) {
    GpuHost g;
    ASSERT_TRUE(g.plugin.loaded()) << g.plugin.error();
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (GuardEdge edge : {GuardEdge::end, GuardEdge::start}) {
            // Rows padded by whole pixels, and by 6 bytes, which is no whole pixel of either
            // format.
            Frames f(37, 23, format, edge == GuardEdge::end ? 48 : 6, edge);
            for (int end : {0, 1}) {
                EXPECT_EQ(0, g.render(f, end * 48, 48));
                EXPECT_LE(maxSteps(f.output, end ? f.incoming : f.outgoing), 1.0f)
                    << (format == PixelFormatBgra8 ? "8-bit" : "float") << " at " << end;
                EXPECT_TRUE(f.output.paddingIntact());
                std::string why;
                EXPECT_TRUE(g.host.balanced(&why)) << why;
            }
        }
}

// Run only with MESA_GL_VERSION_OVERRIDE=2.0 (set by ctest for its copy of this test).
TEST(GpuLibraryUnderGl20, PaintsTheErrorPictureWithItsCode) {
    if (environment("MESA_GL_VERSION_OVERRIDE") != "2.0") GTEST_SKIP() << "needs MESA_GL_VERSION_OVERRIDE=2.0";
    GpuHost g;
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        Frames f(161, 47, format, 12);
        EXPECT_EQ(0, g.render(f, 24, 48));
        EXPECT_EQ(expectedPicture(f.output, 800200), f.output.packedBytes());
        EXPECT_TRUE(f.output.paddingIntact());
        std::string why;
        EXPECT_TRUE(g.host.balanced(&why)) << why;
    }
}

}  // namespace
