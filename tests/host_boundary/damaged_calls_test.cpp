// A damaged call from the host must not take the host down: no record at all, a record
// handle that points at nothing, or a setup call whose parameter handle has lost its block.
// Each is answered with 100 and nothing is touched.
#include "boundary_support.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace subhost;

namespace {

class DamagedCalls : public testing::TestWithParam<std::string> {};

TEST_P(DamagedCalls, AreAnsweredWith100AndTouchNothing) {
    Plugin plugin(pluginPath(GetParam()));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    auto entry = reinterpret_cast<EffectEntry>(GetProcAddress(plugin.module(), "xEffect"));
    ASSERT_NE(nullptr, entry);

    EffectRecord* none = nullptr;
    for (int16_t selector : {selectorExecute, selectorSetup, selectorDisposeHandle, selectorPixelFormats}) {
        SCOPED_TRACE(selector);
        EXPECT_EQ(100, entry(selector, nullptr));
        EXPECT_EQ(100, entry(selector, &none));
    }
    // Selectors that do not use the record answer as always.
    EXPECT_EQ(0, entry(selectorCleanup, nullptr));
    EXPECT_EQ(2, entry(selectorGetVersion, nullptr));
    EXPECT_EQ(-100, entry(42, nullptr));

    Host host;
    HostFrame outgoing(9, 5, PixelFormatBgra8), incoming(9, 5, PixelFormatBgra8),
        output(9, 5, PixelFormatBgra8);
    host.setFrames(&outgoing, &incoming, &output);
    char* lostBlock = nullptr;
    host.record()->paramsHandle = &lostBlock;
    EXPECT_EQ(100, plugin.call(selectorSetup, host));
    EXPECT_EQ(&lostBlock, host.record()->paramsHandle);
    EXPECT_EQ(nullptr, lostBlock);
    EXPECT_EQ(0, host.counters().handlesAllocated);
    EXPECT_EQ(0, host.counters().mainWindowCalls);
    host.record()->paramsHandle = nullptr;
}

// One library of each generation: the answer lives in each generation's entry, once.
std::vector<std::string> oneOfEachGeneration() {
    std::vector<std::string> picked;
    bool cpu = false, gpu = false;
    for (const std::string& library : boundary::builtLibraries()) {
        bool& seen = boundary::isCpuLibrary(library) ? cpu : gpu;
        if (!seen) picked.push_back(library), seen = true;
    }
    return picked;
}

INSTANTIATE_TEST_SUITE_P(EachGeneration, DamagedCalls, testing::ValuesIn(oneOfEachGeneration()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return boundary::testName(info.param);
                         });

}  // namespace
