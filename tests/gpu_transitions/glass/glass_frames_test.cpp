// Glass frames through the built library: the clips at the ends in every wipe mode, at
// several angles and feathers, in both formats; a sweep without jumps; the side the wipe
// comes in from; a record with 0 blocks; what the passes receive; the load rules.
#include "defaults_folder.h"
#include "drawn_passes.h"
#include "ends_and_sweep.h"
#include "wipe_direction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace gpufx;
using namespace gpubed;

namespace {

// blocksX, blocksY, strength, angle, feather, mode, four reserved words
std::vector<int32_t> glassWords(int32_t angle, int32_t feather, int32_t mode, int32_t blocksX = 7,
                                int32_t blocksY = 5, int32_t strength = 100) {
    return {blocksX, blocksY, strength, angle, feather, mode, -1, -1, -1, -1};
}

TEST(GlassFrame, EndsShowTheClipsInEveryMode) {
    GpuHost g;
    ASSERT_TRUE(g.plugin.loaded()) << g.plugin.error();
    const int32_t cases[][3] = {  // angle, mode, feather
        {0, 0, 0}, {45, 0, 100}, {158, 0, 37}, {270, 0, 100}, {301, 0, 0}, {0, 1, 37}, {0, 2, 100},
    };
    for (const auto& c : cases)
        for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
            g.setWords(glassWords(c[0], c[2], c[1]));
            Frames f(37, 23, format, 48);
            EXPECT_LE(endSteps(g, f), 1.0f) << "angle " << c[0] << " mode " << c[1] << " feather "
                                            << c[2] << (format == PixelFormatBgra8 ? " 8-bit" : " float");
        }
}

TEST(GlassFrame, SweepHasNoJump) {
    GpuHost g;
    g.setWords(glassWords(300, 10, 0, 12, 7, 100));
    Frames f(96, 54, PixelFormatBgra8);
    const SweepMeasure m = sweep(g, f, 48);
    EXPECT_LT(m.largestStep, 0.06f);
    EXPECT_LT(m.firstFrame, 0.03f);
    EXPECT_LT(m.lastFrame, 0.03f);
}

TEST(GlassFrame, WipeComesInFromTheSideTheAnglePointsTo) {
    GpuHost g;
    expectWipeComesInFromTheSideTheAnglePointsTo(
        g, [](int32_t angle, int32_t mode) { return glassWords(angle, 0, mode, 1, 1, 0); });
}

// A record made before setup, or by a host, may hold 0 blocks: rendered as one block.
TEST(GlassFrame, ZeroBlocksRenderAsOneBlock) {
    GpuHost g;
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        Frames zero(41, 27, format), one(41, 27, format);
        g.setWords(glassWords(30, 20, 0, 0, 0, 60));
        ASSERT_EQ(0, g.render(zero, 2, 5));
        g.setWords(glassWords(30, 20, 0, 1, 1, 60));
        ASSERT_EQ(0, g.render(one, 2, 5));
        EXPECT_EQ(zero.output.packedBytes(), one.output.packedBytes());
        EXPECT_GT(meanDifference(zero.output, zero.outgoing), 0.02f);
    }
}

// The softest feather over a wide frame, black into white on flat glass: along a row the
// edge changes by about one 8-bit step from pixel to pixel, with no bands.
TEST(GlassFrame, FeatheredEdgeDoesNotBand) {
    GpuHost g;
    g.setWords(glassWords(270, 100, 0, 1, 1, 0));
    Frames f(1601, 3, PixelFormatBgra8);
    f.outgoing.fillSolid(0, 0, 0, 1);
    f.incoming.fillSolid(1, 1, 1, 1);
    ASSERT_EQ(0, g.render(f, 1, 2));
    int largest = 0, levels = 0, jumps = 0, previous = -1;
    for (int x = 0; x < 1601; ++x) {
        float p[4];
        f.output.get(x, 1, p);
        const int v = int(std::lround(p[1] * 255));
        if (previous >= 0) largest = std::max(largest, std::abs(v - previous));
        if (previous >= 0 && std::abs(v - previous) > 1) ++jumps;
        if (v != previous) ++levels;
        previous = v;
    }
    // A mask kept to 8 bits would leave the edge in steps of two levels every few pixels;
    // the glint along the edge may add a level here and there.
    EXPECT_LE(largest, 2);
    EXPECT_LT(jumps, 10);
    EXPECT_GT(levels, 200);
}

void expectNear(std::vector<float> expected, const std::vector<float>& got, const char* name) {
    ASSERT_EQ(expected.size(), got.size()) << name;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(expected[i], got[i], 2e-4) << name << "[" << i << "]";
}

// The defaults half way on a 1920 x 1080 frame: the uniform values read back from the
// programs, the textures on their units and the targets of the four passes.
TEST(GlassPasses, ReceiveTheirValues) {
    enum : uint32_t { incoming = 1, outgoing, work1, work2, gradient };
    const auto passes = drawnPasses({64, 36, 40, 270, 50, 0, -1, -1, -1, -1, 0}, 0.5f, 1920, 1080);
    ASSERT_EQ(4u, passes.size());
    const DrawnPass& mask = passes[0];
    expectNear({1920, 1080}, mask.values.at("resolution"), "resolution");
    expectNear({1.77778f}, mask.values.at("screenratio"), "screenratio");
    expectNear({1.0f}, mask.values.at("aspectratio"), "aspectratio");
    expectNear({-1.77778f, 0.5f}, mask.values.at("beginpoint"), "beginpoint");
    expectNear({2.77778f, 0.5f}, mask.values.at("endpoint"), "endpoint");
    EXPECT_EQ(gradient, mask.target);
    const uint32_t reads[3][2] = {{outgoing, incoming}, {work1, work1}, {work2, work2}};
    const uint32_t targets[3] = {work1, work2, work1};
    for (int i = 1; i < 4; ++i) {
        const DrawnPass& p = passes[size_t(i)];
        SCOPED_TRACE(i);
        expectNear({0.5f}, p.values.at("time"), "time");
        expectNear({0.5f}, p.values.at("blend"), "blend");
        expectNear({9.0f}, p.values.at("scalex"), "scalex");
        expectNear({9.0f}, p.values.at("scaley"), "scaley");
        expectNear({64.0f}, p.values.at("windowsx"), "windowsx");
        expectNear({36.0f}, p.values.at("windowsy"), "windowsy");
        expectNear({i == 1 ? 1.001f : 1.0f}, p.values.at("border"), "border");
        if (i > 1) expectNear({1.0f}, p.values.at("supertime"), "supertime");
        EXPECT_EQ(0, p.ints.at("tex0"));
        EXPECT_EQ(1, p.ints.at("tex1"));
        EXPECT_EQ(2, p.ints.at("texgradient"));
        EXPECT_EQ(reads[i - 1][1], p.units[0]);
        EXPECT_EQ(reads[i - 1][0], p.units[1]);
        EXPECT_EQ(gradient, p.units[2]);
        EXPECT_EQ(targets[i - 1], p.target);
    }
    // The centre masks instead of the angled one; the ends of the glass passes.
    for (int32_t mode : {1, 2}) {
        const auto centre = drawnPasses({64, 36, 40, 270, 0, mode, -1, -1, -1, -1, 0}, 1.0f, 720, 576, 16.0f / 15.0f);
        ASSERT_EQ(4u, centre.size());
        EXPECT_EQ(mode, centre[0].ints.at("centerwipe"));
        expectNear({720.0f * (16.0f / 15.0f) / 576.0f}, centre[0].values.at("screenratio"), "screenratio");
        EXPECT_EQ(0u, centre[0].values.count("beginpoint"));
        expectNear({1.0f}, centre[1].values.at("time"), "time");
        expectNear({1.0f}, centre[1].values.at("scalex"), "scalex");
        expectNear({0.001f}, centre[1].values.at("border"), "border");
        expectNear({0.0f}, centre[2].values.at("border"), "border");
        expectNear({0.0f}, centre[3].values.at("supertime"), "supertime");
    }
}

// The defaults file's words against their ranges: the block counts start at 1, so 0 takes
// the fallback too, and the fallbacks of the block counts are 32 and 18.
TEST(GlassSetup, LoadRulesOfTheDefaultsFile) {
    const struct { std::vector<int32_t> file, expected; } cases[] = {
        {{0, 109, -1, 360, 100, 3, 7, 7, 7, 7}, {32, 18, 40, 270, 100, 0, -1, -1, -1, -1}},
        {{193, 0, 101, -5, 101, -1, 0, 0, 0, 0}, {32, 18, 40, 270, 50, 0, -1, -1, -1, -1}},
        {{192, 108, 0, 359, 0, 2, 0, 0, 0, 0}, {192, 108, 0, 359, 0, 2, -1, -1, -1, -1}},
        {{1, 1, 100, 0, 1, 1, 0, 0, 0, 0}, {1, 1, 100, 0, 1, 1, -1, -1, -1, -1}},
    };
    int minor = 0;
    for (const auto& c : cases) {
        gpushell::DefaultsFolder folder(1403, ++minor, gpuTransition.defaultsFileName);
        folder.writeWords(c.file);
        GpuHost g(1403, minor);
        EXPECT_EQ(c.expected, g.words());
    }
}

}  // namespace
