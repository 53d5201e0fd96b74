// Flash end to end through the substitute host.
#include "burn_flash_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace burnflash;

namespace {

TEST(Flash, StartShowsTheAlphaSubcolouredClip) {
    LOAD_PLUGIN(plugin, flash.library);
    std::vector<int32_t> p = flash.defaults;
    p[4] = 0x336699;
    for (PrPixelFormat format : {eightBit, floatBgra}) {
        Clips clips(27, 19, format);
        ASSERT_EQ(0, render(plugin, p, clips.outgoing, clips.incoming, clips.output, 0));
        // 8-bit clips are opaque once converted, so no pixel takes the subcolour; screening
        // black over them may lose a step.
        if (format == eightBit)
            expectPixels(clips.output, [&](int x, int y, float px[4]) {
                clips.outgoing.get(x, y, px);
                px[3] = 1.0f;
            }, eightBitStep, "8-bit");
        else
            expectPixels(clips.output, subcoloured(clips.outgoing, 0x336699), 1e-6f, "float");
    }
}

TEST(Flash, MiddleIsAWhiteMatte) {
    LOAD_PLUGIN(plugin, flash.library);
    struct Case { const char* what; float grey; int force; float white; };
    const Case cases[] = {
        {"a clip without pure black turns white", 0.02f, 0, 1.0f},
        {"pure black stays black", 0.0f, 0, 0.0f},
        {"forced, pure black turns white too", 0.0f, 1, 1.0f},
    };
    for (PrPixelFormat format : {eightBit, floatBgra})
        for (const Case& c : cases) {
            HostFrame outgoing(21, 15, format), incoming(21, 15, format), out(21, 15, format);
            outgoing.fillSolid(c.grey, c.grey, c.grey, 1.0f);
            paintSampleClip(incoming, 1);
            std::vector<int32_t> p = flash.defaults;
            p[3] = c.force;
            ASSERT_EQ(0, render(plugin, p, outgoing, incoming, out, 50));
            expectPixels(out, [&](int, int, float px[4]) {
                px[0] = px[1] = px[2] = c.white;
                px[3] = 1.0f;
            }, 0.0f, c.what);
        }
}

TEST(Flash, TheFlashIsSymmetric) {
    // t on clips (A, B) and 1 - t on (B, A) render the same frame. Eighths, so that 1 - t
    // comes back to t exactly in single precision.
    LOAD_PLUGIN(plugin, flash.library);
    for (PrPixelFormat format : {eightBit, floatBgra})
        for (int n : {2, 3}) {
            Clips ab(25, 18, format), ba(25, 18, format);
            paintSampleClip(ba.outgoing, 1);
            paintSampleClip(ba.incoming, 0);
            ASSERT_EQ(0, render(plugin, flash.defaults, ab.outgoing, ab.incoming, ab.output, n, 8));
            ASSERT_EQ(0, render(plugin, flash.defaults, ba.outgoing, ba.incoming, ba.output, 8 - n, 8));
            EXPECT_EQ(ab.output.packedBytes(), ba.output.packedBytes()) << n;
        }
}

TEST(Flash, PastNinetyEightPercentOfAnEmptyOutgoingClipTheBlursStop) {
    LOAD_PLUGIN(plugin, flash.library);
    std::vector<int32_t> noBlur = flash.defaults;
    noBlur[0] = noBlur[1] = noBlur[2] = 0;
    for (int n : {99, 100}) {
        Clips a(26, 20, floatBgra), b(26, 20, floatBgra);
        paintEmptyClip(a.outgoing);
        paintEmptyClip(b.outgoing);
        ASSERT_EQ(0, render(plugin, flash.defaults, a.outgoing, a.incoming, a.output, n));
        ASSERT_EQ(0, render(plugin, noBlur, b.outgoing, b.incoming, b.output, n));
        EXPECT_EQ(a.output.packedBytes(), b.output.packedBytes()) << n;
        // Close to the incoming clip: u is a hundredth below 0 there.
        expectPixels(a.output, subcoloured(a.incoming, 0), 0.05f, "empty outgoing clip");
    }
}

}  // namespace
