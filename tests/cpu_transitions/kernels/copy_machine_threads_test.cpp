// Copy Machine's render in process, with the thread starter of the framework replaced: the
// burn runs on a thread of its own beside the glow (eight band workers at once), and a thread
// that cannot start ends the render with 100 and everything handed back.
#include "band_launcher.h"
#include "copy_machine_params.h"
#include "copy_machine_render.h"
#include "cpu_fixture.h"
#include "in_process.h"
#include "thread_starts.h"

#include <gtest/gtest.h>

using namespace cputest;

namespace {

int32_t renderOnce(PrPixelFormat format, uint8_t bits = 0x01) {
    renderbed::InProcess r(copy_machine::renderFrame, copyMachineDefaults, format, 40, bits,
                           {19, 9, rowPaddingBytes});
    const int32_t result = r.render();
    EXPECT_TRUE(balanced(r.host));
    EXPECT_TRUE(r.clips.output.paddingIntact());
    return result;
}

TEST(CopyMachineThreads, TheBurnRunsBesideTheGlowWithEightBandWorkers) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (uint8_t bits : {0x02, 0x00}) {
            // Before the burn's thread: the two clips' subcolours (float) and the wipe; then the
            // burn's own thread, then its four bands and the glow's four.
            const int before = (format == PixelFormatBgraFloat ? 8 : 0) + 4;
            // The eight band workers' bodies are held until all eight run at once (or three
            // seconds pass): operations that ran one after the other never get past four.
            const int holdFrom = before + 2;
            HeldStarts overlap([holdFrom](int start) { return start >= holdFrom && start < holdFrom + 8; }, 8, 3000);
            EXPECT_EQ(0, renderOnce(format, bits));
            EXPECT_EQ(before + 1 + 8, HeldStarts::starts());
            EXPECT_EQ(8, HeldStarts::most()) << format << " bits " << int(bits);
        }
}

TEST(CopyMachineThreads, AThreadThatCannotStartEndsTheRenderWith100) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        int total = 0;
        {
            ThreadStarts count;
            ASSERT_EQ(0, renderOnce(format));
            total = ThreadStarts::starts();
        }
        // Every other start, the burn's own thread among them (the 5th on the 8-bit road, the
        // 13th on the float road).
        for (int failAt = 1; failAt <= total; failAt += 2) {
            ThreadStarts threads(failAt);
            int32_t result = 0;
            EXPECT_NO_THROW(result = renderOnce(format));
            EXPECT_EQ(100, result) << "start " << failAt << " of " << total;
            EXPECT_EQ(ThreadStarts::starts() - 1, ThreadStarts::finished()) << "start " << failAt;
        }
    }
}

}  // namespace
