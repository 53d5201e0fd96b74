// Earthquake's uniform values at the worked numbers, and what its program receives in a real
// frame: the values, the two clips on their units and the target it draws into.
#include "drawn_passes.h"
#include "earthquake_uniforms.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gpufx;

namespace {

const double pi = 3.14159265358979323846;

TEST(EarthquakeUniformValues, ShakeSwellsToTheMiddleAndIsStillAtTheEnds) {
    const struct { float p; double s; } cases[] = {{0.0f, 0.0}, {0.25f, std::sin(pi / 4)}, {0.5f, 1.0}, {1.0f, 0.0}};
    for (const auto& c : cases) {
        const EarthquakeUniforms u = earthquakeUniforms(64, 36, 1.0f, c.p, 0.3f, 0.8f, 0.6f, 0.4f, 0.0f);
        EXPECT_NEAR(0.8 * c.s, u.maxpositionshake, 1e-7) << c.p;
        EXPECT_NEAR(0.3 * c.s, u.maxscaleshake, 1e-7) << c.p;
        EXPECT_NEAR(0.6 * c.s * c.s, u.maxangleshake, 1e-7) << c.p;  // rotation peaks more sharply
        EXPECT_NEAR(0.4 * c.s, u.maxscewshake, 1e-7) << c.p;
        EXPECT_EQ(c.p, u.time);
        EXPECT_EQ(4, u.maxlayers);
    }
    const EarthquakeUniforms middle = earthquakeUniforms(64, 36, 1.0f, 0.5f, 0.3f, 0.8f, 0.6f, 0.4f, 0.0f);
    EXPECT_EQ(0.8f, middle.maxpositionshake);
    EXPECT_EQ(0.6f, middle.maxangleshake);
    EXPECT_EQ(0.0f, earthquakeUniforms(64, 36, 1.0f, 0.0f, 1, 1, 1, 1, 0).maxangleshake);
}

TEST(EarthquakeUniformValues, BlendAndMasterblendOverTheTransition) {
    const struct { float p, blend, master; } cases[] = {
        {0.0f, 0.0f, 1.0f}, {0.2f, 0.0f, 0.36f}, {0.5f, 0.5f, 0.0f}, {0.8f, 1.0f, 0.36f}, {1.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        const EarthquakeUniforms u = earthquakeUniforms(64, 36, 1.0f, c.p, 0.25f, 0.25f, 0.25f, 0.25f, 0.0f);
        EXPECT_NEAR(c.blend, u.blend, 1e-6) << c.p;
        EXPECT_NEAR(c.master, u.masterblend, 1e-6) << c.p;
    }
    EXPECT_EQ(1.0f, earthquakeUniforms(64, 36, 1, 1.0f, 0, 0, 0, 0, 0).masterblend);
    EXPECT_EQ(0.0f, earthquakeUniforms(64, 36, 1, 0.5f, 0, 0, 0, 0, 0).masterblend);
    EXPECT_FLOAT_EQ(0.25f, earthquakeUniforms(64, 36, 1, 0.35f, 0, 0, 0, 0, 0).blend);
}

TEST(EarthquakeUniformValues, BalanceSplitsThePositionShakeOverTheAxes) {
    // A 64 x 36 frame of pixels half as wide: r = 64 x 0.5 / 36.
    const float r = 64.0f * 0.5f / 36.0f;
    const struct { float balance, x, y; } cases[] = {{-50, 1.0f / r, 0}, {0, 0.5f / r, 0.5f}, {50, 0, 1}};
    for (const auto& c : cases) {
        const EarthquakeUniforms u = earthquakeUniforms(64, 36, 0.5f, 0.5f, 0, 0, 0, 0, c.balance);
        EXPECT_EQ(c.x, u.horverselection.x) << c.balance;
        EXPECT_EQ(c.y, u.horverselection.y) << c.balance;
        EXPECT_EQ(r, u.distortion);
        EXPECT_EQ(64.0f, u.resolution.x);
        EXPECT_EQ(36.0f, u.resolution.y);
    }
}

TEST(EarthquakeUniformValues, AmountsFromTheRecord) {
    const EarthquakeParams params = {10, 20, 30, 40, -7, {-1, -1, -1, -1}, 0};
    const EarthquakeAmounts a = earthquakeAmounts(params);
    EXPECT_EQ(0.1f, a.positionAmount);
    EXPECT_EQ(0.2f, a.scaleAmount);
    EXPECT_EQ(0.3f, a.skewAmount);
    EXPECT_EQ(0.4f, a.rotationAmount);
    EXPECT_EQ(-7.0f, a.balance);
}

// The record's words reach the program in the uniforms they belong to (the pass takes its
// amounts in another order than the record holds them), the incoming clip (texture 1) on
// unit 1, the outgoing one (texture 2) on unit 0, drawn into the target (texture 3).
TEST(EarthquakeDrawnPass, ReceivesTheRecordsValuesAndTheClipsOnTheirUnits) {
    const std::vector<int32_t> record = {10, 20, 30, 40, 25, -1, -1, -1, -1, 0};
    const float p = 0.35f;
    const std::vector<gpubed::DrawnPass> passes = gpubed::drawnPasses(record, p, 48, 27, 0.9f);
    ASSERT_EQ(1u, passes.size());
    const gpubed::DrawnPass& d = passes[0];
    const EarthquakeUniforms u = earthquakeUniforms(48, 27, 0.9f, p, 0.2f, 0.1f, 0.4f, 0.3f, 25.0f);
    EXPECT_EQ(std::vector<float>({p}), d.values.at("time"));
    EXPECT_EQ(std::vector<float>({48, 27}), d.values.at("resolution"));
    EXPECT_EQ(4, d.ints.at("maxlayers"));
    EXPECT_EQ(std::vector<float>({u.horverselection.x, u.horverselection.y}), d.values.at("horverselection"));
    EXPECT_EQ(u.maxpositionshake, d.values.at("maxpositionshake")[0]);
    EXPECT_EQ(u.maxscaleshake, d.values.at("maxscaleshake")[0]);
    EXPECT_EQ(u.maxangleshake, d.values.at("maxangleshake")[0]);
    EXPECT_EQ(u.maxscewshake, d.values.at("maxscewshake")[0]);
    EXPECT_EQ(u.distortion, d.values.at("distortion")[0]);
    EXPECT_EQ(u.blend, d.values.at("blend")[0]);
    EXPECT_EQ(u.masterblend, d.values.at("masterblend")[0]);
    EXPECT_EQ(0, d.ints.at("tex0"));
    EXPECT_EQ(1, d.ints.at("tex1"));
    EXPECT_EQ(2u, d.units[0]);
    EXPECT_EQ(1u, d.units[1]);
    EXPECT_EQ(3u, d.target);
    // Spot checks against the worked numbers: r = 48 x 0.9 / 27, v = 0.75.
    EXPECT_FLOAT_EQ(1.6f, u.distortion);
    EXPECT_FLOAT_EQ(0.25f / 1.6f, u.horverselection.x);
    EXPECT_EQ(0.75f, u.horverselection.y);
    EXPECT_NEAR(0.1 * std::sin(pi * 0.35), u.maxpositionshake, 1e-7);
}

}  // namespace
