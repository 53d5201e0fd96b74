// Stretch end to end through the built plug-in: the clips at the ends, the stretch window in
// the middle on both axes, the dissolve window, the smallest frames, words from records the
// dialog did not edit, and the answer to another format.
#include "kernels/zoom_window_formulas.h"
#include "render_bed.h"
#include "stretch_params.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace renderbed;

namespace {

const StretchParams defaults{30, 60, 85, 0, 0};
const uint8_t alongX = 0x02, alongY = 0x01;

class Stretch : public ::testing::Test {
protected:
    Plugin plugin{pluginPath("Ombrix_Stretch.prm")};
    void SetUp() override { ASSERT_TRUE(plugin.loaded()) << plugin.error(); }
    int32_t renderAt(Clips& clips, const StretchParams& p, int numerator, uint8_t bits = alongX) {
        return render(plugin, p, clips, numerator, 100, bits);
    }
};

// What a clip becomes on its way through an unchanged chain: 8-bit round trip through float,
// or in float the clip itself with fully transparent pixels given the colour 0.
std::vector<uint8_t> unchanged(const HostFrame& clip) {
    const int W = clip.width(), H = clip.height();
    std::vector<float> f = floatsOf(clip);
    if (clip.format() == PixelFormatBgraFloat) {
        for (size_t i = 0; i < f.size(); i += 4)
            if (f[i + 3] == 0.0f) f[i] = f[i + 1] = f[i + 2] = 0.0f;
        std::vector<uint8_t> bytes(f.size() * 4);
        std::memcpy(bytes.data(), f.data(), bytes.size());
        return bytes;
    }
    // Back to 8 bits as the converter does: times 255, truncated, opaque.
    std::vector<uint8_t> bytes(size_t(W) * H * 4);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(int(f[i] * 255.0f));
    return bytes;
}

void paintOpaque(HostFrame& f, int seed) {
    f.fill([seed](int x, int y, float px[4]) {
        px[0] = ((x * 7 + y * 3 + seed) % 17) / 16.0f;
        px[1] = ((x * 5 + seed) % 13) / 12.0f;
        px[2] = ((y * 11 + x + seed) % 19) / 18.0f;
        px[3] = 1.0f;
    });
}

TEST_F(Stretch, TheEndsShowTheirClips) {
    // In float the transparent parts of the outgoing clip take the incoming clip's colour at
    // alpha 0 (transparent black lends no colour); the sample clips' transparent parts differ.
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (uint8_t bits : {alongX, alongY}) {
            Clips clips(33, 21, format, format == PixelFormatBgra8 ? 33 * 4 + 8 : 33 * 16 + 16);
            ASSERT_EQ(0, renderAt(clips, defaults, 0, bits));
            std::vector<uint8_t> want = unchanged(clips.outgoing);
            if (format == PixelFormatBgraFloat) {
                const std::vector<uint8_t> in = unchanged(clips.incoming);
                for (size_t i = 0; i < want.size(); i += 16)
                    if (std::memcmp(&want[i], "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16) == 0) std::memcpy(&want[i], &in[i], 12);
            }
            EXPECT_EQ(want, clips.output.packedBytes()) << formatName(format) << " t = 0, bits " << int(bits);
            ASSERT_EQ(0, renderAt(clips, defaults, 100, bits));
            want = unchanged(clips.incoming);
            if (format == PixelFormatBgraFloat) {
                const std::vector<uint8_t> out = unchanged(clips.outgoing);
                for (size_t i = 0; i < want.size(); i += 16)
                    if (std::memcmp(&want[i], "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16) == 0) std::memcpy(&want[i], &out[i], 12);
            }
            EXPECT_EQ(want, clips.output.packedBytes()) << formatName(format) << " t = 1, bits " << int(bits);
        }
}

TEST_F(Stretch, TheMiddleShowsTheWindowOfTheFormulas) {
    // Both clips alike and no blur: the dissolve changes nothing and the output is the stretch.
    struct Case { PrPixelFormat format; int centre; uint8_t bits; };
    const Case cases[] = {{PixelFormatBgraFloat, 0, alongX}, {PixelFormatBgraFloat, 50, alongY},
                          {PixelFormatBgraFloat, -50, alongX}, {PixelFormatBgra8, -50, alongY}};
    for (const Case& c : cases) {
        const PrPixelFormat format = c.format;
        Clips clips(37, 29, format);
        paintOpaque(clips.outgoing, 1);
        clips.incoming.copyPixelsFrom(clips.outgoing);
        ASSERT_EQ(0, renderAt(clips, StretchParams{0, 60, 85, c.centre, 0}, 50, c.bits));
        const bool x = c.bits == alongX;
        const int length = x ? 37 : 29;
        const int n = int(float(length) / 1.85f);
        const std::vector<int> samples =
            kerneltest::formulaSamples(length, n, kerneltest::formulaStart(length, n, c.centre));
        const std::vector<uint8_t> src = unchanged(clips.outgoing), got = clips.output.packedBytes();
        const size_t px = format == PixelFormatBgra8 ? 4 : 16;
        for (int yy = 0; yy < 29; ++yy)
            for (int xx = 0; xx < 37; ++xx) {
                const int sx = x ? samples[xx] : xx, sy = x ? yy : samples[yy];
                ASSERT_EQ(0, std::memcmp(&got[(size_t(yy) * 37 + xx) * px], &src[(size_t(sy) * 37 + sx) * px], px))
                    << formatName(format) << " centre " << c.centre << " " << (x ? "x" : "y") << " at " << xx << "," << yy;
            }
    }
}

TEST_F(Stretch, TheDissolveWaitsForItsWindow) {
    // Dissolve length 20: only the outgoing clip up to t = 0.4, only the incoming from 0.6.
    const StretchParams p{0, 20, 0, 0, 0};
    const PrPixelFormat format = PixelFormatBgraFloat;
    Clips clips(19, 15, format);
    paintOpaque(clips.outgoing, 2);
    paintOpaque(clips.incoming, 9);
    ASSERT_EQ(0, renderAt(clips, p, 39));
    EXPECT_EQ(unchanged(clips.outgoing), clips.output.packedBytes());
    ASSERT_EQ(0, renderAt(clips, p, 61));
    EXPECT_EQ(unchanged(clips.incoming), clips.output.packedBytes());
    ASSERT_EQ(0, renderAt(clips, p, 50));
    EXPECT_NE(unchanged(clips.incoming), clips.output.packedBytes());
    EXPECT_NE(unchanged(clips.outgoing), clips.output.packedBytes());
}

TEST_F(Stretch, FramesOfOneToFourSamplesAcrossTheAxis) {
    // Packed frames against a guard page: a read past the last pixel ends the program. At
    // defaults and with the window pressed against the far end, in the middle of the swell.
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (int size = 1; size <= 4; ++size) {
            Clips wide(size, 3, format), tall(3, size, format);
            ASSERT_EQ(0, renderAt(wide, defaults, 50, alongX)) << size;
            ASSERT_EQ(0, renderAt(tall, StretchParams{30, 60, 250, 50, 0}, 50, alongY)) << size;
        }
}

TEST_F(Stretch, WordsOutsideTheDialogRangesActAsTheirNearestEnd) {
    // Frames packed against guard pages at one edge: a read outside the frame ends the program.
    struct Case { StretchParams raw, held; PrPixelFormat format; uint8_t bits; GuardEdge edge; };
    const PrPixelFormat eight = PixelFormatBgra8, flt = PixelFormatBgraFloat;
    const Case cases[] = {
        {{30, 60, -100, 0, 0}, {30, 60, 0, 0, 0}, eight, alongX, GuardEdge::end},   // scale 0
        {{30, 60, 85, 60, 0}, {30, 60, 85, 50, 0}, flt, alongX, GuardEdge::end},     // past the end
        {{30, 60, 85, 60, 0}, {30, 60, 85, 50, 0}, eight, alongY, GuardEdge::end},
        {{30, 60, 85, -70, 0}, {30, 60, 85, -50, 0}, flt, alongY, GuardEdge::start},
        {{30, 60, 1000, 0, 0}, {30, 60, 250, 0, 0}, flt, alongX, GuardEdge::end},
        {{30, 60, INT_MIN, INT_MAX, 0}, {30, 60, 0, 50, 0}, eight, alongY, GuardEdge::end},
        {{-50, 60, 85, 0, 0}, {0, 60, 85, 0, 0}, flt, alongY, GuardEdge::end},       // no blur below none
    };
    for (const Case& c : cases) {
        Clips raw(11, 9, c.format, 0, c.edge), held(11, 9, c.format);
        ASSERT_EQ(0, renderAt(raw, c.raw, 50, c.bits));
        ASSERT_EQ(0, renderAt(held, c.held, 50, c.bits));
        EXPECT_EQ(held.output.packedBytes(), raw.output.packedBytes())
            << formatName(c.format) << " zoom " << c.raw.zoom << " centre " << c.raw.centerOfZoom;
    }
}

TEST_F(Stretch, AnotherFormatIsLeftAsItWasWithoutWorkFrames) {
    Host host;
    giveParams(host, defaults);
    Clips odd(9, 7, PrPixelFormat(0x32315559));
    odd.attach(host);
    EXPECT_EQ(0, plugin.call(selectorExecute, host));
    EXPECT_EQ(0, host.counters().framesCreated);
    EXPECT_TRUE(balanced(host));
}

}  // namespace
