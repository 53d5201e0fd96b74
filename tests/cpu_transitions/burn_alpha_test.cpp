// Burn Alpha end to end through the substitute host.
#include "burn_flash_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace burnflash;

namespace {

// Columns 0 to 11 are black, 12 on lit; at t = 0, columns 0 to 8 must be all-zero bytes and
// columns 15 to 30 the clip within one 8-bit step with alpha 255. Columns 9 to 14 around the edge
// are not checked.
TEST(BurnAlpha, EightBitStartBurnsAwayOnlyTheBlack) {
    // Black on the left, a colour on the right: at t = 0 the black parts are already gone
    // (transparent), the rest is the clip.
    LOAD_PLUGIN(plugin, burnAlpha.library);
    HostFrame outgoing(31, 21, eightBit), incoming(31, 21, eightBit), out(31, 21, eightBit);
    outgoing.fill([](int x, int, float px[4]) {
        const bool lit = x >= 12;
        px[0] = lit ? 0.4f : 0.0f, px[1] = lit ? 0.6f : 0.0f, px[2] = lit ? 0.8f : 0.0f, px[3] = 1;
    });
    paintSampleClip(incoming, 1);
    ASSERT_EQ(0, render(plugin, burnAlpha.defaults, outgoing, incoming, out, 0));
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 9; ++x) ASSERT_EQ(0u, *reinterpret_cast<uint32_t*>(out.row8(y) + 4 * x)) << x << "," << y;
        for (int x = 15; x < 31; ++x) {
            float got[4], want[4];
            out.get(x, y, got);
            outgoing.get(x, y, want);
            for (int c = 0; c < 3; ++c) ASSERT_NEAR(want[c], got[c], eightBitStep) << x << "," << y;
            ASSERT_EQ(255, out.row8(y)[4 * x + 3]) << x << "," << y;
        }
    }
}

// At t = 0.5 every 8-bit output byte is 0, while float output carries color1 (p[5]) with alpha 0
// and p[6] must not show. 0x4080C0 gives blue 0xC0, green 0x80, red 0x40 in B, G, R order.
TEST(BurnAlpha, MiddleIsFullyTransparentBlackIn8BitAndCarriesColour1InFloat) {
    LOAD_PLUGIN(plugin, burnAlpha.library);
    std::vector<int32_t> p = burnAlpha.defaults;
    p[5] = 0x4080C0;  // color1
    p[6] = 0x00FF00;
    Clips eight(29, 17, eightBit);
    ASSERT_EQ(0, render(plugin, p, eight.outgoing, eight.incoming, eight.output, 50));
    for (uint8_t byte : eight.output.packedBytes()) ASSERT_EQ(0, byte);
    Clips floats(29, 17, floatBgra);
    ASSERT_EQ(0, render(plugin, p, floats.outgoing, floats.incoming, floats.output, 50));
    expectPixels(floats.output, [](int, int, float px[4]) {
        px[0] = 0xC0 / 255.0f, px[1] = 0x80 / 255.0f, px[2] = 0x40 / 255.0f, px[3] = 0.0f;
    }, 1e-6f, "float, t = 0.5");
}

}  // namespace
