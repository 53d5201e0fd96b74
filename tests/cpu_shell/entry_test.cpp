// The CPU entry point of a built library: the selector table, the pixel-format offer, the
// record's life cycle on setup, and selector 5.
#include "shell_test_util.h"
#include "dialog_driver.h"
#include "substitute_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace subhost;

namespace {

// Library file, settings dialog caption and the seven 32-bit parameter words (28 bytes) that setup
// is expected to write for Burn White.
const char* const burnWhite = "Ombrix_Burn_White.prm";
const char* const caption = "Ombrix Burn White";
const std::vector<int32_t> burnWhiteDefaults = {4, 28, 36, 0, 0, 0, 0};

// Copies every byte of the EffectRecord, padding included, so a before-and-after comparison
// catches a write to any field.
std::vector<uint8_t> recordBytes(Host& host) {
    const auto* p = reinterpret_cast<const uint8_t*>(host.record());
    return std::vector<uint8_t>(p, p + sizeof(EffectRecord));
}

// Reads the parameter handle as 32-bit words, counting handle size / 4 of them (28 bytes gives 7
// words); a null params() gives an empty vector, so a comparison with the defaults fails instead
// of reading through null.
std::vector<int32_t> paramWords(Host& host) {
    const int32_t* w = host.params();
    return w ? std::vector<int32_t>(w, w + host.handleSize(host.record()->paramsHandle) / 4)
             : std::vector<int32_t>();
}

// Each selector runs on a fresh host whose record holds only a 28-byte params handle; it must
// return its listed code, leave the record byte for byte as it was and make no counted host call.
// Selectors 6 and 8 answer 0 and 2; every other listed value, including both int16 extremes,
// answers -100.
TEST(CpuEntry, SelectorsWithoutWorkAnswerByTheTableAndTouchNothing) {
    Plugin plugin(pluginPath(burnWhite));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    struct Case { int16_t selector; int32_t result; };
    const Case cases[] = {{6, 0}, {8, 2}, {2, -100}, {3, -100}, {4, -100}, {9, -100},
                          {-1, -100}, {32767, -100}, {-32768, -100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        Host host;
        host.record()->paramsHandle = host.newHandle(28);
        // Reset after the test's own newHandle so that allocation is not charged to the plug-in.
        host.resetCounters();
        const std::vector<uint8_t> before = recordBytes(host);
        EXPECT_EQ(c.result, plugin.call(c.selector, host));
        EXPECT_EQ(before, recordBytes(host));
        const HostCounters& n = host.counters();
        // One sum checks all six counters at once; as each only counts upward from the reset, a
        // sum of 0 means none moved.
        EXPECT_EQ(0, n.brokerCalls + n.mainWindowCalls + n.frameBoundsCalls + n.handlesAllocated +
                         n.handlesReleased + n.foreignReleases);
    }
}

// Selector 5 must release exactly the record's disposable handle, once, through the host, and
// leave the params handle live; no release may be counted as foreign.
TEST(CpuEntry, SelectorFiveHandsTheDisposableHandleToReleaseHandle) {
    Plugin plugin(pluginPath(burnWhite));
    Host host;
    HostHandle params = host.newHandle(28);
    HostHandle disposable = host.newHandle(64);
    host.record()->paramsHandle = params;
    host.record()->disposableHandle = disposable;
    host.resetCounters();
    EXPECT_EQ(0, plugin.call(5, host));
    EXPECT_FALSE(host.handleLive(disposable));
    EXPECT_TRUE(host.handleLive(params));
    EXPECT_EQ(1, host.counters().handlesReleased);
    EXPECT_EQ(0, host.counters().foreignReleases);
}

// The 0x55555555 sentinel shows whether offeredPixelFormat was written: only index 0 with version
// 9 or more gets the float BGRA format and 0; every other pair returns 1 and leaves the sentinel,
// and the index is never changed. Version -1 is below 9 in a signed compare, so it is refused.
TEST(CpuEntry, OffersFloatBgraAtIndexZeroOnlyToRecordVersionNineOrLater) {
    Plugin plugin(pluginPath(burnWhite));
    const int32_t untouched = 0x55555555;
    struct Case { int32_t index; int16_t version; int32_t result; int32_t offered; };
    const Case cases[] = {
        {0, 9, 0, int32_t(PixelFormatBgraFloat)},
        {0, 10, 0, int32_t(PixelFormatBgraFloat)},
        {0, 32767, 0, int32_t(PixelFormatBgraFloat)},
        {0, 8, 1, untouched},
        {0, 0, 1, untouched},
        {0, -1, 1, untouched},      // the version is compared signed
        {0, -32768, 1, untouched},
        {1, 9, 1, untouched},       // the 8-bit format is never offered
        {2, 9, 1, untouched},
        {-1, 9, 1, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " version " << c.version);
        Host host;
        host.record()->formatQueryIndex = c.index;
        host.record()->recordVersion = c.version;
        host.record()->offeredPixelFormat = untouched;
        EXPECT_EQ(c.result, plugin.call(selectorPixelFormats, host));
        EXPECT_EQ(c.offered, host.record()->offeredPixelFormat);
        EXPECT_EQ(c.index, host.record()->formatQueryIndex);
    }
}

// Setup on an empty record allocates one 28-byte handle holding the defaults and returns 0;
// although a main window is set, it never asks the host for it and no window with the plug-in's
// caption appears.
TEST(CpuSetup, FirstCallMakesTheDefaultRecordWithoutShowingAnything) {
    Plugin plugin(pluginPath(burnWhite));
    Host host;
    HWND owner = shelltest::makeOwnerWindow();
    host.setMainWindow(owner);
    EXPECT_EQ(0, plugin.call(selectorSetup, host));
    ASSERT_NE(nullptr, host.record()->paramsHandle);
    EXPECT_EQ(28, host.handleSize(host.record()->paramsHandle));
    EXPECT_EQ(burnWhiteDefaults, paramWords(host));
    EXPECT_EQ(1, host.counters().handlesAllocated);
    EXPECT_EQ(0, host.counters().mainWindowCalls);
    EXPECT_EQ(nullptr, waitForWindow(caption, 0));
    DestroyWindow(owner);
}

// A failed allocation returns 100 and leaves paramsHandle null, twice in a row, so a failure
// leaves nothing behind that blocks a retry; once allocation works the same host gets the
// defaults, and only that one successful allocation is counted over all three calls.
TEST(CpuSetup, FailedAllocationReturns100AndALaterCallSucceeds) {
    Plugin plugin(pluginPath(burnWhite));
    Host host;
    host.faults.allocateHandleFails = true;
    EXPECT_EQ(100, plugin.call(selectorSetup, host));
    EXPECT_EQ(nullptr, host.record()->paramsHandle);
    EXPECT_EQ(100, plugin.call(selectorSetup, host));
    EXPECT_EQ(nullptr, host.record()->paramsHandle);
    EXPECT_EQ(0, host.counters().mainWindowCalls);

    host.faults.allocateHandleFails = false;
    EXPECT_EQ(0, plugin.call(selectorSetup, host));
    ASSERT_NE(nullptr, host.record()->paramsHandle);
    EXPECT_EQ(burnWhiteDefaults, paramWords(host));
    EXPECT_EQ(1, host.counters().handlesAllocated);
}

}  // namespace
