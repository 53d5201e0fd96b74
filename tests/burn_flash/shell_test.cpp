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

// For every transition, the first setup call must answer 0 and create the parameter handle at four
// bytes per default word, so six defaults would give a 24-byte handle holding exactly those words.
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

// Unlike the later tests, the host here is given no parameter words. In both formats, execute must
// then answer 100, leave the output's bytes as they were and create no work frame.
TEST(BurnFlashShell, WithoutARecordNothingIsRendered) {
    for (const Transition* t : all) {
        LOAD_PLUGIN(plugin, t->library);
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
        LOAD_PLUGIN(plugin, t->library);
        // Neither value is eightBit or floatBgra.
        for (PrPixelFormat format : {PrPixelFormat(0x41524742), PrPixelFormat(0)}) {
            HostFrame outgoing(8, 6, format), incoming(8, 6, format), out(8, 6, format);
            // A solid fill makes any write to the output show up in the byte comparison.
            out.fillSolid(0.2f, 0.4f, 0.6f, 0.8f);
            const std::vector<uint8_t> before = out.packedBytes();
            Host host;
            giveWords(host, t->defaults);
            host.setFrames(&outgoing, &incoming, &out);
            host.setProgress(40, 100);
            // Each transition states its own result for a format it does not handle; that result
            // is checked together with the untouched output and the balance of suites and frames.
            EXPECT_EQ(t->unsupportedResult, plugin.call(selectorExecute, host)) << t->library;
            EXPECT_EQ(before, out.packedBytes()) << t->library;
            EXPECT_TRUE(balanced(host)) << t->library;
        }
    }
}

TEST(BurnFlashShell, EachFaultEndsTheRenderWith100AndHandsEverythingBack) {
    struct Case {
        const char* what;
        std::function<void(HostFaults&)> set;
        bool fails;
    };
    // Every case but the last switches on a fault that must end the render with 100. The last
    // switches on nothing itself; instead, the failing creation is set just past the transition's
    // work frames.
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
        LOAD_PLUGIN(plugin, t->library);
        for (PrPixelFormat format : {eightBit, floatBgra})
            for (const Case& c : cases) {
                Host host;
                giveWords(host, t->defaults);
                Clips clips(13, 9, format);
                host.setFrames(&clips.outgoing, &clips.incoming, &clips.output);
                host.setProgress(35, 100);
                const std::vector<uint8_t> before = clips.output.packedBytes();
                c.set(host.faults);
                // With workFrames 3, for example, the fourth creation would fail, so a render that
                // answers 0 shows the transition asked for no more than workFrames frames.
                if (!c.fails) host.faults.createFrameFailAt = t->workFrames + 1;
                const std::string what = std::string(t->library) + ", " + c.what;
                EXPECT_EQ(c.fails ? 100 : 0, plugin.call(selectorExecute, host)) << what;
                // Only a failed render must leave the output as it was, since a successful one has
                // drawn into it.
                if (c.fails) {
                    EXPECT_EQ(before, clips.output.packedBytes()) << what;
                }
                // Whether the render failed or not, every suite must be dropped and every work
                // frame disposed.
                EXPECT_TRUE(balanced(host)) << what;
            }
    }
}

TEST(BurnFlashShell, AwkwardPaddedFramesBetweenGuardPages) {
    // Odd sizes with rows padded by a part of a pixel, each edge of the blocks against its
    // guard page, at both ends and inside the transition: every render stays in its frames.
    for (const Transition* t : all) {
        LOAD_PLUGIN(plugin, t->library);
        int i = 0;
        for (PrPixelFormat format : {eightBit, floatBgra})
            for (const Shape& shape : awkwardShapes()) {
                const int pixel = format == eightBit ? 4 : 16;
                // i counts shapes across both formats and alternates the guard: the first shape
                // has it at the end, the second at the start, and so on, so each format sees both
                // edges.
                const GuardEdge edge = i++ % 2 ? GuardEdge::start : GuardEdge::end;
                // Rows are padded by 36 bytes past the pixels; for example, 31 float pixels give
                // rows of 31*16+36 = 532 bytes.
                Clips clips(shape.width, shape.height, format, shape.width * pixel + rowPaddingBytes, edge);
                for (int n : {0, 60, 100}) {
                    if (n == 60 && shape.width < 31) continue;  // the middle once, on the largest
                    // render gives a fresh host the defaults, then checks the balance and the
                    // output's row padding after each frame.
                    ASSERT_EQ(0, render(plugin, t->defaults, clips.outgoing, clips.incoming,
                                        clips.output, n))
                        << t->library << " " << shape.width << "x" << shape.height << " " << n;
                }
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
                giveWords(host, t->defaults);
                Clips clips(11, 9, format);
                clips.attach(host);
                host.setProgress(30, 100);
                int32_t result;
                {
                    // FlakyBroker swaps in tables whose broker fails the failAt-th fetch of the
                    // PPix suite. The block ends its life, restoring the host's own tables, before
                    // the checks below run.
                    FlakyBroker flaky(host, PPIX_SUITE_NAME, failAt);
                    result = plugin.call(selectorExecute, host);
                    // The fault must actually have been reached, or the case would pass without
                    // testing anything; at failAt 7, the render has to fetch the PPix suite at
                    // least seven times.
                    ASSERT_TRUE(flaky.failed()) << t->library << " " << failAt;
                }
                EXPECT_EQ(100, result) << t->library << " " << failAt;
                // Even when a fetch is refused, every suite that was had must be dropped and every
                // frame disposed.
                EXPECT_TRUE(balanced(host)) << t->library << " " << failAt;
            }
    }
}

}  // namespace
