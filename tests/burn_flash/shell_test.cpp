// What Burn Alpha, Flash and Blur to Color share through the substitute host: the default
// record, renders without a record, unsupported formats, every fault switch, and padded
// odd-sized frames between guard pages.
#include "burn_flash_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace burnflash;

namespace {

TEST(BurnFlashShell, FirstSetupWritesTheDefaultRecord) {
    for (const Transition* t : all) {
        Plugin plugin(pluginPath(t->library));
        ASSERT_TRUE(plugin.loaded()) << plugin.error();
        Host host;
        ASSERT_EQ(0, plugin.call(selectorSetup, host)) << t->library;
        ASSERT_NE(nullptr, host.params()) << t->library;
        EXPECT_EQ(int32_t(t->defaults.size() * 4), host.handleSize(host.record()->paramsHandle)) << t->library;
        EXPECT_EQ(t->defaults, std::vector<int32_t>(host.params(), host.params() + t->defaults.size()))
            << t->library;
    }
}

TEST(BurnFlashShell, WithoutARecordNothingIsRendered) {
    for (const Transition* t : all) {
        Plugin plugin(pluginPath(t->library));
        ASSERT_TRUE(plugin.loaded()) << plugin.error();
        for (PrPixelFormat format : {eightBit, floatBgra}) {
            Clips clips(9, 7, format);
            const std::vector<uint8_t> before = clips.output.packedBytes();
            Host host;
            host.setFrames(&clips.outgoing, &clips.incoming, &clips.output);
            host.setProgress(40, 100);
            EXPECT_EQ(100, plugin.call(selectorExecute, host)) << t->library;
            EXPECT_EQ(before, clips.output.packedBytes()) << t->library;
            EXPECT_EQ(0, host.counters().framesCreated) << t->library;
        }
    }
}

TEST(BurnFlashShell, AnUnsupportedFormatIsLeftUntouchedWithEachTransitionsResult) {
    for (const Transition* t : all) {
        Plugin plugin(pluginPath(t->library));
        ASSERT_TRUE(plugin.loaded()) << plugin.error();
        for (PrPixelFormat format : {PrPixelFormat(PixelFormatUnknown), PrPixelFormat(0x41524742)}) {
            HostFrame outgoing(8, 6, format), incoming(8, 6, format), out(8, 6, format);
            out.fillSolid(0.2f, 0.4f, 0.6f, 0.8f);
            const std::vector<uint8_t> before = out.packedBytes();
            Host host;
            giveParams(host, t->defaults);
            host.setFrames(&outgoing, &incoming, &out);
            host.setProgress(40, 100);
            EXPECT_EQ(t->unsupportedResult, plugin.call(selectorExecute, host)) << t->library;
            EXPECT_EQ(before, out.packedBytes()) << t->library;
            std::string why;
            EXPECT_TRUE(host.balanced(&why)) << t->library << ": " << why;
        }
    }
}

TEST(BurnFlashShell, EachFaultEndsTheRenderWith100AndHandsEverythingBack) {
    struct Case {
        const char* what;
        std::function<void(HostFaults&)> set;
        bool fails;
    };
    const Case cases[] = {
        {"no broker", [](HostFaults& f) { f.noBroker = true; }, true},
        {"no PPix suite", [](HostFaults& f) { f.missingSuites.insert(PPIX_SUITE_NAME); }, true},
        {"no creator suite", [](HostFaults& f) { f.missingSuites.insert(PPIX_CREATOR_SUITE_NAME); }, true},
        {"first frame fails", [](HostFaults& f) { f.createFrameFailAt = 1; }, true},
        {"third frame fails", [](HostFaults& f) { f.createFrameFailAt = 3; }, true},
        {"frames 2 on fail", [](HostFaults& f) { f.createFrameFailAt = 2; f.createFrameFailAfter = true; }, true},
        {"one frame more would fail", [](HostFaults&) {}, false},
    };
    for (const Transition* t : all) {
        Plugin plugin(pluginPath(t->library));
        ASSERT_TRUE(plugin.loaded()) << plugin.error();
        for (PrPixelFormat format : {eightBit, floatBgra})
            for (const Case& c : cases) {
                Host host;
                giveParams(host, t->defaults);
                Clips clips(13, 9, format);
                host.setFrames(&clips.outgoing, &clips.incoming, &clips.output);
                host.setProgress(35, 100);
                const std::vector<uint8_t> before = clips.output.packedBytes();
                c.set(host.faults);
                if (!c.fails) host.faults.createFrameFailAt = t->workFrames + 1;
                const std::string what = std::string(t->library) + ", " + c.what;
                EXPECT_EQ(c.fails ? 100 : 0, plugin.call(selectorExecute, host)) << what;
                if (c.fails) EXPECT_EQ(before, clips.output.packedBytes()) << what;
                EXPECT_EQ(0, host.liveCreatedFrames()) << what;
                std::string why;
                EXPECT_TRUE(host.balanced(&why)) << what << ": " << why;
            }
    }
}

TEST(BurnFlashShell, OddPaddedFramesBetweenGuardPages) {
    // Rows padded by an odd number of pixels' bytes, each edge of the blocks against its
    // guard page, across the transition: every render stays inside its frames.
    for (const Transition* t : all) {
        Plugin plugin(pluginPath(t->library));
        ASSERT_TRUE(plugin.loaded()) << plugin.error();
        for (PrPixelFormat format : {eightBit, floatBgra})
            for (GuardEdge edge : {GuardEdge::end, GuardEdge::start}) {
                const int pixel = format == eightBit ? 4 : 16;
                Clips clips(23, 13, format, 23 * pixel + 3 * pixel, edge);
                for (int n : {0, 60, 100})
                    ASSERT_EQ(0, render(plugin, t->defaults, clips.outgoing, clips.incoming,
                                        clips.output, n))
                        << t->library << " " << n;
            }
    }
}

}  // namespace
