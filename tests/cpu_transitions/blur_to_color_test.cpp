// Blur to Color end to end through the substitute host.
#include "burn_flash_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace burnflash;

namespace {

// A clip as an end of the transition shows it: in float with the subcolour in its transparent
// pixels, in 8-bit opaque (the converted clip has no transparent pixels).
std::function<void(int, int, float[4])> shown(const HostFrame& clip, PrPixelFormat format) {
    if (format == floatBgra) return subcoloured(clip, 0x204060);
    return [&clip](int x, int y, float px[4]) {
        clip.get(x, y, px);
        px[3] = 1.0f;
    };
}

TEST(BlurToColor, BothEndsShowTheirClipsExactly) {
    LOAD_PLUGIN(plugin, blurToColor.library);
    std::vector<int32_t> p = blurToColor.defaults;
    p[2] = 0xFF8000;
    p[4] = 0x204060;
    for (PrPixelFormat format : {eightBit, floatBgra}) {
        Clips clips(27, 19, format, format == eightBit ? 30 * 4 : 28 * 16);
        ASSERT_EQ(0, render(plugin, p, clips.outgoing, clips.incoming, clips.output, 0));
        expectPixels(clips.output, shown(clips.outgoing, format), 0.0f, "t = 0");
        ASSERT_EQ(0, render(plugin, p, clips.outgoing, clips.incoming, clips.output, 100));
        expectPixels(clips.output, shown(clips.incoming, format), 0.0f, "t = 1");
    }
}

TEST(BlurToColor, MiddleIsThePlainOpaqueDipColour) {
    // Only the colour bits of the dip colour count: 0xFF00FF00 is green.
    LOAD_PLUGIN(plugin, blurToColor.library);
    for (int32_t dip : {int32_t(0x0000FF00), int32_t(0xFF00FF00u)}) {
        std::vector<int32_t> p = blurToColor.defaults;
        p[2] = dip;
        for (PrPixelFormat format : {eightBit, floatBgra}) {
            Clips clips(21, 13, format);
            ASSERT_EQ(0, render(plugin, p, clips.outgoing, clips.incoming, clips.output, 50));
            expectPixels(clips.output, [](int, int, float px[4]) {
                px[0] = 0.0f, px[1] = 1.0f, px[2] = 0.0f, px[3] = 1.0f;
            }, 0.0f, "t = 0.5");
        }
    }
}

TEST(BlurToColor, WindowsOfLengthZeroLeaveTheClip) {
    // blurLength 0 and dipLength 0 (no dialog gives them): neither blur nor colour at any
    // time; with blur 0 likewise no blur.
    LOAD_PLUGIN(plugin, blurToColor.library);
    struct Case { int32_t blur, blurLength, dipLength; };
    const Case cases[] = {{20, 0, 0}, {0, 75, 0}};
    for (const Case& c : cases)
        for (int n : {30, 50, 70}) {
            Clips clips(19, 14, floatBgra);
            const std::vector<int32_t> p = {c.blur, c.blurLength, 0xFF0000, c.dipLength, 0, 0};
            ASSERT_EQ(0, render(plugin, p, clips.outgoing, clips.incoming, clips.output, n));
            expectPixels(clips.output, subcoloured(n > 50 ? clips.incoming : clips.outgoing, 0), 0.0f,
                         "lengths " + std::to_string(c.blurLength) + " " + std::to_string(c.dipLength));
        }
}

}  // namespace
