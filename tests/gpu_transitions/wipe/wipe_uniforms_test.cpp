// Wipe's derived values, the routing of its three steps and its uniform values against
// worked numbers.
#include "wipe_uniforms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

WipeParams record(int32_t amount, int32_t target, int32_t exposure = 25) {
    return {amount, 45, 32, target, 0, exposure, {-1, -1}, 0};
}

TEST(WipeUniforms, DerivedValues) {
    const WipeValues v = wipeValues(record(50, 0));
    EXPECT_EQ(0.5f, v.amount);
    EXPECT_EQ(0.5f, v.outgoingBlur);
    EXPECT_EQ(0.5f, v.incomingBlur);
    EXPECT_EQ(0.16f, v.borderBase);
    EXPECT_EQ(0.25f, v.exposureValue);
    EXPECT_EQ(45.0f, v.angleValue);
    EXPECT_EQ(0.0f, wipeValues(record(50, 0, 0)).exposureValue);
    // A record handed over with a negative exposure never passes it on.
    EXPECT_EQ(0.0f, wipeValues(record(50, 0, -40)).exposureValue);
}

// Which textures each step reads and what blur each side gets, for every blur target.
TEST(WipeUniforms, BlurTargetRouting) {
    const WipeTexture out = wipeOutgoing, in = wipeIncoming, w1 = wipeWork1, w2 = wipeWork2;
    struct Case {
        int32_t amount, target;
        WipeTexture tex1[3], tex0[3];
        float blur1[3], blur2[3];
    } cases[] = {
        {50, 0, {out, w1, w2}, {in, w1, w2}, {0.1f, 0.3f, 0.5f}, {0.1f, 0.3f, 0.5f}},
        {50, 1, {out, w1, w2}, {in, in, in}, {0, 0, 0}, {0.1f, 0.3f, 0.5f}},
        {50, 2, {out, out, out}, {in, w1, w2}, {0.1f, 0.3f, 0.5f}, {0, 0, 0}},
        {0, 2, {out, out, out}, {in, w1, w2}, {0, 0, 0}, {0, 0, 0}},
        {100, 7, {out, w1, w2}, {in, w1, w2}, {0, 0, 0}, {0, 0, 0}},  // no clip named: none blurred
    };
    for (const Case& c : cases) {
        const WipeParams p = record(c.amount, c.target);
        WipeStep steps[wipeStepCount];
        wipeSteps(p, wipeValues(p), steps);
        for (int i = 0; i < wipeStepCount; ++i) {
            EXPECT_EQ(i > 0, steps[i].secondProgram);
            EXPECT_EQ(c.tex1[i], steps[i].tex1) << "target " << c.target << " step " << i;
            EXPECT_EQ(c.tex0[i], steps[i].tex0) << "target " << c.target << " step " << i;
            EXPECT_EQ(i == 1 ? w2 : w1, steps[i].target);
            EXPECT_FLOAT_EQ(c.blur1[i], steps[i].blur1) << "target " << c.target << " step " << i;
            EXPECT_FLOAT_EQ(c.blur2[i], steps[i].blur2) << "target " << c.target << " step " << i;
        }
    }
}

TEST(WipeUniforms, ValuesOfAFrame) {
    const WipeUniforms u = wipeUniforms(1920, 1080, 1.0f, 0.25f, 45.0f, 0.16f, 0.1f, 0.3f, 1, 0.25f);
    EXPECT_EQ(0.75f, u.time);
    EXPECT_EQ(1920.0f, u.resolution.x);
    EXPECT_EQ(1080.0f, u.resolution.y);
    EXPECT_NEAR(1.77778f, u.ratio, 1e-5);
    EXPECT_EQ(u.ratio, u.screenratio);
    EXPECT_EQ(0.25f, u.exposure);
    EXPECT_FLOAT_EQ(0.165f, u.border);
    EXPECT_EQ(1, u.wipeselector);
    EXPECT_EQ(0.1f, u.blur1);
    EXPECT_EQ(0.3f, u.blur2);
    // The default angle 45: begin point up and right of the centre, end point opposite.
    const float reach = float((1.77778 + 0.5) * std::sqrt(0.5));
    EXPECT_NEAR(0.5f + reach, u.beginpoint.x, 1e-4);
    EXPECT_NEAR(0.5f + reach, u.beginpoint.y, 1e-4);
    EXPECT_NEAR(0.5f - reach, u.endpoint.x, 1e-4);
    EXPECT_NEAR(0.5f - reach, u.endpoint.y, 1e-4);

    EXPECT_EQ(1.0f, wipeUniforms(64, 36, 1, 0.0f, 0, 0, 0, 0, 0, 0).time);
    EXPECT_EQ(0.0f, wipeUniforms(64, 36, 1, 1.0f, 0, 0, 0, 0, 0, 0).time);
    EXPECT_FLOAT_EQ(0.005f, wipeUniforms(64, 36, 1, 0.5f, 0, 0.0f, 0, 0, 0, 0).border);
    EXPECT_FLOAT_EQ(0.505f, wipeUniforms(64, 36, 1, 0.5f, 0, 0.5f, 0, 0, 0, 0).border);
}

}  // namespace
