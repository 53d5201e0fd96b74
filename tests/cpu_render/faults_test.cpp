// Every fault switch of the substitute host against the built Burn White: the render ends
// with 100, the output frame is untouched, every work frame made is handed back and every
// suite fetched is dropped.
#include "test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace rendertest;

namespace {

// Every case runs on both pixel formats with a fresh Host, Clips and fault set, so counters, live
// frames and fault switches never carry over from one case to the next.
TEST(BurnWhiteFaults, EachFaultEndsTheRenderWith100AndHandsEverythingBack) {
    struct Case {
        const char* what;
        std::function<void(HostFaults&)> set;
        int32_t result;
        // Work frames the host reports as created: the cases expect three when any one of the
        // first four creations fails, one when every creation from the second on fails, and four
        // on a render that succeeds.
        int framesMade;
    };
    const Case cases[] = {
        {"no broker", [](HostFaults& f) { f.noBroker = true; }, 100, 0},
        {"no PPix suite", [](HostFaults& f) { f.missingSuites.insert(PPIX_SUITE_NAME); }, 100, 0},
        {"no creator suite", [](HostFaults& f) { f.missingSuites.insert(PPIX_CREATOR_SUITE_NAME); }, 100, 0},
        {"frame 1 fails", [](HostFaults& f) { f.createFrameFailAt = 1; }, 100, 3},
        {"frame 2 fails", [](HostFaults& f) { f.createFrameFailAt = 2; }, 100, 3},
        {"frame 3 fails", [](HostFaults& f) { f.createFrameFailAt = 3; }, 100, 3},
        {"frame 4 fails", [](HostFaults& f) { f.createFrameFailAt = 4; }, 100, 3},
        {"frames 2 on fail", [](HostFaults& f) { f.createFrameFailAt = 2; f.createFrameFailAfter = true; }, 100, 1},
        {"frame 5 would fail", [](HostFaults& f) { f.createFrameFailAt = 5; }, 0, 4},
        {"app info suite missing", [](HostFaults& f) { f.missingSuites.insert(APP_INFO_SUITE_NAME); }, 0, 4},
    };
    Plugin plugin(pluginPath("Ombrix_Burn_White.prm"));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (const Case& c : cases) {
            Host host;
            giveParams(host);
            Clips clips(17, 11, format);
            clips.attach(host);
            host.setProgress(35, 100);
            // Taken before the fault is switched on, so a failed render can be checked for leaving
            // the output exactly as it was.
            const std::vector<uint8_t> before = clips.output.packedBytes();
            c.set(host.faults);
            EXPECT_EQ(c.result, plugin.call(selectorExecute, host)) << c.what;
            // Only failing cases check the output, since a render that succeeds is expected to
            // write it.
            if (c.result != 0) {
                EXPECT_EQ(before, clips.output.packedBytes()) << c.what;
            }
            const HostCounters& n = host.counters();
            EXPECT_EQ(c.framesMade, n.framesCreated) << c.what;
            // No created frame may still be held once the call returns, whatever its result.
            EXPECT_EQ(0, host.liveCreatedFrames()) << c.what;
            std::string why;
            EXPECT_TRUE(host.balanced(&why)) << c.what << ": " << why;
        }
}

}  // namespace
