// The GPU entry point as the host meets it: the selector table, the pixel-format offers and
// the library's property list.
#include "chroma_leaks_host.h"

#include <gtest/gtest.h>

using namespace gpushell;
using subhost::Host;
using subhost::Plugin;

namespace {

// The host is fresh, so any record or handle activity by these selectors would show in the checks
// after the loop; unknown selectors, the int16 extremes among them, must all answer -100.
TEST(GpuEntry, AnswersTheSelectorTable) {
    Plugin plugin(subhost::pluginPath(chromaLeaksLibrary));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    Host host;
    const struct { int16_t selector; int32_t result; } table[] = {
        {-1, -100}, {2, -100}, {3, -100}, {4, -100}, {9, -100}, {32767, -100}, {-32768, -100},
        {6, 0}, {8, 2},
    };
    for (const auto& row : table) {
        EXPECT_EQ(row.result, plugin.call(row.selector, host)) << "selector " << row.selector;
    }
    // None of them touches the record or the host's memory.
    EXPECT_EQ(nullptr, host.record()->paramsHandle);
    // Both counters at zero mean no selector in the table allocated or released a host handle.
    EXPECT_EQ(0, host.counters().handlesAllocated);
    EXPECT_EQ(0, host.counters().handlesReleased);
}

TEST(GpuEntry, ReleasesTheDisposableHandle) {
    Plugin plugin(subhost::pluginPath(chromaLeaksLibrary));
    Host host;
    // The host hands out the handle and the record points at it, so the dispose selector has to
    // release exactly that handle through the host, with the host's count of foreign releases
    // staying at zero.
    HostHandle handle = host.newHandle(16);
    host.record()->disposableHandle = handle;
    EXPECT_EQ(0, plugin.call(selectorDisposeHandle, host));
    EXPECT_FALSE(host.handleLive(handle));
    EXPECT_EQ(0, host.counters().foreignReleases);
}

TEST(GpuEntry, OffersBothFormatsByIndexToVersionNineOnly) {
    Plugin plugin(subhost::pluginPath(chromaLeaksLibrary));
    Host host;
    // Written into the field before every call, so a call that writes no format leaves this value
    // where the test can see it.
    const int32_t untouched = 0x12345678;
    const struct { int16_t version; int32_t index, result, format; } table[] = {
        {8, 0, 1, untouched}, {8, 1, 1, untouched}, {8, 2, 1, untouched},
        {-1, 0, 1, untouched},
        {9, 0, 0, int32_t(PixelFormatBgra8)}, {9, 1, 0, int32_t(PixelFormatBgraFloat)},
        {9, 2, 1, untouched}, {9, -1, 1, untouched},
        {12, 1, 0, int32_t(PixelFormatBgraFloat)},
    };
    // One record serves every row, so each row resets its version, index and offered format first;
    // otherwise a format left by an earlier row could hide a call that wrote nothing. For example,
    // version 9 with index 1 answers 0 and offers the float format, version 8 answers 1 and leaves
    // the value, and version 12 is answered as well.
    for (const auto& row : table) {
        host.record()->recordVersion = row.version;
        host.record()->formatQueryIndex = row.index;
        host.record()->offeredPixelFormat = untouched;
        EXPECT_EQ(row.result, plugin.call(selectorPixelFormats, host))
            << "version " << row.version << " index " << row.index;
        EXPECT_EQ(row.format, host.record()->offeredPixelFormat)
            << "version " << row.version << " index " << row.index;
    }
}

TEST(GpuEntry, PropertyListNamesTheTransition) {
    Plugin plugin(subhost::pluginPath(chromaLeaksLibrary));
    // The property list is read from the built library's bytes, and a list that fails to decode
    // stops the test before its fields are compared.
    const subhost::PiplInfo p = subhost::decodePipl(plugin.piplBytes());
    ASSERT_TRUE(p.valid) << p.error;
    EXPECT_EQ("Ombrix Chroma Leaks", p.name);
    EXPECT_EQ("Ombrix Flames", p.matchName);
    EXPECT_EQ("Brindlewox II", p.category);
    EXPECT_EQ("Creates a transition with saturated streaks of light", p.description);
    // Compared byte for byte against the decoded options.
    const std::vector<uint8_t> options = {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(options, p.options);
}

}  // namespace
