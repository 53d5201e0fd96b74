// Wipe frames through the built library: the clips at the ends in every wipe mode, at several
// angles, borders and blur targets, in both formats; a sweep without jumps (the blur and the
// glow must not pop in or out); the side the wipe comes in from; which clip the blur target
// blurs; what the passes receive; the load rules.
#include "defaults_folder.h"
#include "drawn_passes.h"
#include "ends_and_sweep.h"
#include "wipe_direction.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gpufx;
using namespace gpubed;

namespace {

// blur, angle, border, target, mode, exposure, two reserved words
std::vector<int32_t> wipeWords(int32_t angle, int32_t border, int32_t mode, int32_t target = 0,
                               int32_t blur = 100, int32_t exposure = 100) {
    return {blur, angle, border, target, mode, exposure, -1, -1};
}

TEST(WipeFrame, EndsShowTheClipsInEveryMode) {
    GpuHost g;
    ASSERT_TRUE(g.plugin.loaded()) << g.plugin.error();
    const int32_t cases[][4] = {  // angle, mode, border, blur target
        {0, 0, 0, 0}, {45, 0, 100, 1}, {158, 0, 37, 2}, {270, 0, 100, 0}, {301, 0, 0, 2}, {0, 1, 37, 1}, {0, 2, 100, 2},
    };
    for (const auto& c : cases)
        for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
            g.setWords(wipeWords(c[0], c[2], c[1], c[3]));
            Frames f(37, 23, format, 48);
            EXPECT_LE(endSteps(g, f), 1.0f) << "angle " << c[0] << " mode " << c[1] << " border " << c[2]
                                            << " target " << c[3] << (format == PixelFormatBgra8 ? " 8-bit" : " float");
        }
}

TEST(WipeFrame, SweepHasNoJump) {
    GpuHost g;
    g.setWords(wipeWords(45, 32, 0, 0, 100, 100));
    Frames f(96, 54, PixelFormatBgra8);
    const SweepMeasure m = sweep(g, f, 48);
    EXPECT_LT(m.largestStep, 0.06f);
    EXPECT_LT(m.firstFrame, 0.03f);
    EXPECT_LT(m.lastFrame, 0.03f);
}

TEST(WipeFrame, WipeComesInFromTheSideTheAnglePointsTo) {
    GpuHost g;
    expectWipeComesInFromTheSideTheAnglePointsTo(
        g, [](int32_t angle, int32_t mode) { return wipeWords(angle, 0, mode, 0, 0, 0); });
}

// Mean difference from a clip over a band of columns.
float bandDifference(const subhost::HostFrame& a, const subhost::HostFrame& b, int x0, int x1) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = x0; x < x1; ++x) {
            float p[4], q[4];
            a.get(x, y, p), b.get(x, y, q);
            for (int c = 0; c < 3; ++c) sum += std::fabs(p[c] - q[c]);
        }
    return float(sum / (3.0 * a.height() * (x1 - x0)));
}

// Half way along a wipe from the left: the incoming clip on the left quarter, the outgoing
// clip on the right one; only the clips the blur target names are blurred.
TEST(WipeFrame, BlurTargetChoosesTheBlurredClips) {
    const struct { int32_t target; bool incomingBlurred, outgoingBlurred; } cases[] = {
        {0, true, true}, {1, true, false}, {2, false, true}, {5, false, false},
    };
    GpuHost g;
    for (const auto& c : cases) {
        g.setWords(wipeWords(270, 0, 0, c.target, 100, 0));
        Frames f(96, 54, PixelFormatBgra8);
        ASSERT_EQ(0, g.render(f, 1, 2));
        const float left = bandDifference(f.output, f.incoming, 0, 24);
        const float right = bandDifference(f.output, f.outgoing, 72, 96);
        if (c.incomingBlurred) EXPECT_GT(left, 0.01f) << c.target; else EXPECT_LT(left, 0.5f / 255) << c.target;
        if (c.outgoingBlurred) EXPECT_GT(right, 0.01f) << c.target; else EXPECT_LT(right, 0.5f / 255) << c.target;
    }
}

void expectNear(std::vector<float> expected, const std::vector<float>& got, const char* name) {
    ASSERT_EQ(expected.size(), got.size()) << name;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(expected[i], got[i], 2e-4) << name << "[" << i << "]";
}

// Each blur target a quarter of the way on a 1920 x 1080 frame: the uniform values read back
// from the programs, the textures each step reads as "tex1" and "tex0", and its target.
TEST(WipePasses, ReceiveTheirValuesAndTheBlurTargetRoutesTheTextures) {
    enum : uint32_t { outgoing = 1, incoming, work1, work2 };
    const struct { int32_t target; uint32_t tex1[3], tex0[3]; float blur1, blur2; } cases[] = {
        {0, {outgoing, work1, work2}, {incoming, work1, work2}, 0.5f, 0.5f},
        {1, {outgoing, work1, work2}, {incoming, incoming, incoming}, 0.0f, 0.5f},
        {2, {outgoing, outgoing, outgoing}, {incoming, work1, work2}, 0.5f, 0.0f},
    };
    const float factors[3] = {0.2f, 0.6f, 1.0f};
    const uint32_t targets[3] = {work1, work2, work1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const auto passes = drawnPasses({50, 45, 32, c.target, 1, 25, -1, -1, 0}, 0.25f, 1920, 1080);
        ASSERT_EQ(3u, passes.size());
        for (int i = 0; i < 3; ++i) {
            const DrawnPass& p = passes[size_t(i)];
            SCOPED_TRACE(i);
            expectNear({0.75f}, p.values.at("time"), "time");
            expectNear({1920, 1080}, p.values.at("resolution"), "resolution");
            expectNear({1.77778f}, p.values.at("ratio"), "ratio");
            expectNear({1.77778f}, p.values.at("screenratio"), "screenratio");
            if (i > 0) expectNear({0.25f}, p.values.at("exposure"), "exposure");
            EXPECT_EQ(i == 0, p.values.count("exposure") == 0);
            const float reach = float((1920.0 / 1080.0 + 0.5) * std::sqrt(0.5));
            expectNear({0.5f + reach, 0.5f + reach}, p.values.at("beginpoint"), "beginpoint");
            expectNear({0.5f - reach, 0.5f - reach}, p.values.at("endpoint"), "endpoint");
            expectNear({0.165f}, p.values.at("border"), "border");
            EXPECT_EQ(1, p.ints.at("wipeselector"));
            expectNear({c.blur1 * factors[i]}, p.values.at("blur1"), "blur1");
            expectNear({c.blur2 * factors[i]}, p.values.at("blur2"), "blur2");
            EXPECT_EQ(1, p.ints.at("tex1"));
            EXPECT_EQ(0, p.ints.at("tex0"));
            EXPECT_EQ(c.tex1[i], p.units[1]);
            EXPECT_EQ(c.tex0[i], p.units[0]);
            EXPECT_EQ(targets[i], p.target);
        }
    }
}

// The defaults file's words against their ranges; the exposure's fallback is 0.
TEST(WipeSetup, LoadRulesOfTheDefaultsFile) {
    const struct { std::vector<int32_t> file, expected; } cases[] = {
        {{-5, -5, -5, -5, -5, -5, 7, 7}, {50, 45, 32, 0, 0, 0, -1, -1}},
        {{101, 360, 101, 3, 3, 150, 0, 0}, {50, 45, 32, 0, 0, 0, -1, -1}},
        {{100, 359, 100, 2, 2, 100, 0, 0}, {100, 359, 100, 2, 2, 100, -1, -1}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, -1, -1}},
    };
    int minor = 0;
    for (const auto& c : cases) {
        gpushell::DefaultsFolder folder(1417, ++minor, gpuTransition.defaultsFileName);
        folder.writeWords(c.file);
        GpuHost g(1417, minor);
        EXPECT_EQ(c.expected, g.words());
    }
}

}  // namespace
