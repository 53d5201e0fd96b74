// Burn Alpha, Flash and Blur to Color through the substitute host, beside the checks every
// CPU transition gets: each one's default record, what each answers for an output in another
// format, and a render whose operation cannot run part way through the chain.
#include "burn_flash_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace burnflash;

namespace {

TEST(BurnFlashShell, FirstSetupWritesTheDefaultRecord) {
    for (const Transition* t : all) {
        LOAD_PLUGIN(plugin, t->library);
        Host host;
        ASSERT_EQ(0, plugin.call(selectorSetup, host)) << t->library;
        ASSERT_NE(nullptr, host.params()) << t->library;
        EXPECT_EQ(int32_t(t->defaults.size() * 4), host.handleSize(host.record()->paramsHandle)) << t->library;
        EXPECT_EQ(t->defaults, std::vector<int32_t>(host.params(), host.params() + t->defaults.size()))
            << t->library;
    }
}

TEST(BurnFlashShell, AnUnsupportedFormatIsLeftUntouchedWithEachTransitionsResult) {
    for (const Transition* t : all) {
        LOAD_PLUGIN(plugin, t->library);
        for (PrPixelFormat format : {PrPixelFormat(0x41524742), PrPixelFormat(0)}) {
            HostFrame outgoing(8, 6, format), incoming(8, 6, format), out(8, 6, format);
            out.fillSolid(0.2f, 0.4f, 0.6f, 0.8f);
            const std::vector<uint8_t> before = out.packedBytes();
            Host host;
            giveParams(host, t->defaults);
            EXPECT_EQ(t->unsupportedResult, executeFrame(plugin, host, outgoing, incoming, out, 40)) << t->library;
            EXPECT_EQ(before, out.packedBytes()) << t->library;
            EXPECT_TRUE(balanced(host)) << t->library;
        }
    }
}

TEST(BurnFlashShell, AnOperationThatCannotRunFailsTheRender) {
    // The PPix suite refused at the N-th fetch, early or late in the chain: never success,
    // and every frame handed back (as far as a suite can be had).
    for (const Transition* t : all) {
        LOAD_PLUGIN(plugin, t->library);
        for (PrPixelFormat format : {eightBit, floatBgra})
            for (int failAt : {2, 4, 7}) {
                Host host;
                giveParams(host, t->defaults);
                Clips clips(11, 9, format);
                clips.attach(host);
                host.setProgress(30, 100);
                int32_t result;
                {
                    FlakyBroker flaky(host, PPIX_SUITE_NAME, failAt);
                    result = plugin.call(selectorExecute, host);
                    ASSERT_TRUE(flaky.failed()) << t->library << " " << failAt;
                }
                EXPECT_EQ(100, result) << t->library << " " << failAt;
                EXPECT_TRUE(balanced(host)) << t->library << " " << failAt;
            }
    }
}

}  // namespace
