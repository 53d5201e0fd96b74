// Glass and Wipe frames through the built libraries: the clips at the ends in every wipe
// mode, at several angles and feathers, in both formats; sweeps without jumps; the wipe's
// direction; Glass with a record of 0 blocks.
#include "frames.h"

#include <algorithm>

using namespace subhost;
using namespace glasswipe;

namespace {

Plugin& glass() {
    static Plugin p(pluginPath("Ombrix_Glass.dll"));
    return p;
}
Plugin& wipe() {
    static Plugin p(pluginPath("Ombrix_Wipe.dll"));
    return p;
}

// blocksX, blocksY, strength, angle, feather, mode, reserved x4, last
std::vector<int32_t> glassWords(int32_t angle, int32_t feather, int32_t mode, int32_t blocksX = 7,
                                int32_t blocksY = 5, int32_t strength = 100) {
    return {blocksX, blocksY, strength, angle, feather, mode, -1, -1, -1, -1, 0x5a5a5a5a};
}
// blur, angle, border, target, mode, exposure, reserved x2, last
std::vector<int32_t> wipeWords(int32_t angle, int32_t border, int32_t mode, int32_t target = 0,
                               int32_t blur = 100, int32_t exposure = 100) {
    return {blur, angle, border, target, mode, exposure, -1, -1, 0x5a5a5a5a};
}

// Every wipe mode, several angles and feathers (and Wipe's blur targets): angle, mode,
// feather or border, blur target.
const int32_t endCases[][4] = {
    {0, 0, 0, 0}, {45, 0, 100, 1}, {158, 0, 37, 2}, {270, 0, 100, 0},
    {301, 0, 0, 2}, {0, 1, 37, 1}, {0, 2, 100, 2},
};

void expectEnds(Plugin& plugin, const std::vector<int32_t>& words, const int32_t* c) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        Frames f(37, 23, format, words, 48);
        for (int end : {0, 1}) {
            f.host.setProgress(end, 1);
            ASSERT_EQ(0, plugin.call(selectorExecute, f.host));
            // Textures hold 8 bits per channel in both formats: one step at most.
            EXPECT_LE(maxSteps(f.output, end ? f.incoming : f.outgoing), 1.0f)
                << "angle " << c[0] << " mode " << c[1] << " feather " << c[2] << " target "
                << c[3] << (format == PixelFormatBgra8 ? " 8-bit" : " float") << " at " << end;
        }
        EXPECT_TRUE(f.output.paddingIntact());
        std::string why;
        EXPECT_TRUE(f.host.balanced(&why)) << why;
    }
}

TEST(GlassFrame, EndsShowTheClipsInEveryMode) {
    ASSERT_TRUE(glass().loaded()) << glass().error();
    for (const auto& c : endCases) expectEnds(glass(), glassWords(c[0], c[2], c[1]), c);
}

TEST(WipeFrame, EndsShowTheClipsInEveryMode) {
    ASSERT_TRUE(wipe().loaded()) << wipe().error();
    for (const auto& c : endCases) expectEnds(wipe(), wipeWords(c[0], c[2], c[1], c[3]), c);
}

// 48 frames: no frame differs much from the one before, and the first and last frames stay
// close to the clips (no blur or glow that pops in or out).
void expectSmoothSweep(Plugin& plugin, const std::vector<int32_t>& words) {
    const int frames = 48, w = 96, h = 54;
    Frames f(w, h, PixelFormatBgra8, words);
    HostFrame previous(w, h, PixelFormatBgra8);
    previous.copyPixelsFrom(f.outgoing);
    float largest = 0;
    for (int i = 0; i <= frames; ++i) {
        f.host.setProgress(i, frames);
        ASSERT_EQ(0, plugin.call(selectorExecute, f.host));
        largest = std::max(largest, meanDifference(f.output, previous));
        if (i == 1) {
            EXPECT_LT(meanDifference(f.output, f.outgoing), 0.03f) << "first frame";
        } else if (i == frames - 1) {
            EXPECT_LT(meanDifference(f.output, f.incoming), 0.03f) << "last frame";
        }
        previous.copyPixelsFrom(f.output);
    }
    EXPECT_LT(largest, 0.06f);
}

TEST(GlassFrame, SweepHasNoJump) { expectSmoothSweep(glass(), glassWords(300, 10, 0, 12, 7, 100)); }

TEST(WipeFrame, SweepHasNoJump) { expectSmoothSweep(wipe(), wipeWords(45, 32, 0, 0, 100, 100)); }

// Solid clips, half way: how much of the incoming clip shows at two points of the frame.
void incomingAt(Plugin& plugin, const std::vector<int32_t>& words, const float points[4], float share[2]) {
    const int w = 64, h = 36;
    Frames f(w, h, PixelFormatBgra8, words);
    f.outgoing.fillSolid(0, 0, 1, 1);  // red
    f.incoming.fillSolid(1, 0, 0, 1);  // blue
    f.host.setProgress(1, 2);
    EXPECT_EQ(0, plugin.call(selectorExecute, f.host));
    for (int i = 0; i < 2; ++i) {
        float p[4];
        f.output.get(int(points[2 * i] * (w - 1)), int(points[2 * i + 1] * (h - 1)), p);  // row 0 is the bottom
        share[i] = p[0] / std::max(p[0] + p[2], 1e-3f);
    }
}

TEST(GlassAndWipeFrames, WipeComesInFromTheSideTheAnglePointsTo) {
    struct Case { int32_t angle, mode; float points[4]; } cases[] = {
        {270, 0, {0.0f, 0.5f, 1.0f, 0.5f}},  // from the left: left edge in, right edge out
        {90, 0, {1.0f, 0.5f, 0.0f, 0.5f}},
        {0, 0, {0.5f, 1.0f, 0.5f, 0.0f}},    // from the top
        {0, 1, {0.5f, 0.5f, 0.0f, 0.0f}},    // from the centre out
        {0, 2, {0.0f, 1.0f, 0.5f, 0.5f}},    // from the corners in
    };
    for (const Case& c : cases)
        for (bool glassLibrary : {true, false}) {
            float share[2];
            incomingAt(glassLibrary ? glass() : wipe(),
                       glassLibrary ? glassWords(c.angle, 0, c.mode, 1, 1, 0)
                                    : wipeWords(c.angle, 0, c.mode, 0, 0, 0),
                       c.points, share);
            const char* which = glassLibrary ? "glass " : "wipe ";
            EXPECT_GT(share[0], 0.95f) << which << c.angle << " " << c.mode;
            EXPECT_LT(share[1], 0.05f) << which << c.angle << " " << c.mode;
        }
}

// A record made before setup, or by a host, may hold 0 blocks: rendered as one block.
TEST(GlassFrame, ZeroBlocksRenderAsOneBlock) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        Frames zero(41, 27, format, glassWords(30, 20, 0, 0, 0, 60));
        Frames one(41, 27, format, glassWords(30, 20, 0, 1, 1, 60));
        for (Frames* f : {&zero, &one}) {
            f->host.setProgress(2, 5);
            ASSERT_EQ(0, glass().call(selectorExecute, f->host));
        }
        EXPECT_EQ(zero.output.packedBytes(), one.output.packedBytes());
        EXPECT_GT(meanDifference(zero.output, zero.outgoing), 0.02f);
    }
}

}  // namespace
