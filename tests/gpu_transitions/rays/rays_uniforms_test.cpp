// Rays' uniform values at the worked numbers, and what its programs receive, read back from
// the built programs after a real draw with the quad's vertex colours.
#include "rays_passes.h"
#include "in_context.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

using namespace gpufx;

namespace {

TEST(RaysUniformValues, BuiltInDefaults) {
    // The built-in record: angle 45, words 75 and 50, glow colour 0x00007F and word 20, then four
    // -1 words and 0.
    const RaysParams params = {45, 75, 50, 0x00007F, 20, {-1, -1, -1, -1}, 0};
    const RaysValues v = raysValues(params);
    const RaysUniforms u = raysUniforms(64, 36, 1.0f, 0.5f, v.a, v.l, v.e, v.glowColor, v.f);
    // The border is worked in double as 20 / 240 + 0.001 = 0.084333 and then rounded once to
    // float. The exact comparison holds the uniform to that single rounding.
    EXPECT_EQ(float(double(20.0f / 240.0f) + 0.001), u.border);
    EXPECT_NEAR(20.0 / 240 + 0.001, u.border, 1e-7);
    EXPECT_FLOAT_EQ(0.3f, u.bluramount1);
    // Both blur amounts come out equal.
    EXPECT_EQ(u.bluramount1, u.bluramount2);
    // Each colour channel is 1.5 plus its byte over 255. The zero bytes give 1.5, the low byte
    // 0x7F lands in index 2 as about 1.998, and index 3 stays 0.
    EXPECT_EQ(1.5f, u.glowcolor[0]);
    EXPECT_EQ(1.5f, u.glowcolor[1]);
    EXPECT_NEAR(1.5 + 127.0 / 255, u.glowcolor[2], 1e-6);
    EXPECT_EQ(0.0f, u.glowcolor[3]);
    // Bits above 23 of the colour word never reach the uniform.
    const RaysUniforms high = raysUniforms(64, 36, 1.0f, 0.5f, 45, 0.75f, 0.5f, int32_t(0xFF00007F), v.f);
    EXPECT_EQ(1.5f, high.glowcolor[0]);
    EXPECT_EQ(u.glowcolor[2], high.glowcolor[2]);
}

TEST(RaysUniformValues, MasterAndBlendOverTheTransition) {
    // Master is 0 at both ends and 1 in the middle. Blend and time both equal the progress at
    // these points.
    const struct { float p, master, blend; } cases[] = {{0, 0, 0}, {0.5f, 1, 0.5f}, {1, 0, 1}};
    for (const auto& c : cases) {
        const RaysUniforms u = raysUniforms(64, 36, 1, c.p, 45, 0.75f, 0.5f, 0x7F, 0.08f);
        EXPECT_EQ(c.master, u.master) << c.p;
        EXPECT_EQ(c.blend, u.blend) << c.p;
        EXPECT_EQ(c.p, u.time);
    }
    // At progress 0.3, master already sits at or near 1, well before the middle.
    EXPECT_GT(raysUniforms(64, 36, 1, 0.3f, 45, 0, 0, 0, 0).master, 0.99f);  // 1 through the middle
}

TEST(RaysUniformValues, EndPointsFollowTheAngleAndTheRatio) {
    const float r = 1.0f;  // square picture, square pixels
    // Opposite angles swap the begin point and the end point. With r = 1, angle 0 runs from (0.5,
    // 2) to (0.5, -1).
    const struct { float a, bx, by, ex, ey; } cases[] = {
        {0, 0.5f, r + 1, 0.5f, -r}, {90, r + 1, 0.5f, -r, 0.5f},
        {180, 0.5f, -r, 0.5f, r + 1}, {270, -r, 0.5f, r + 1, 0.5f}};
    for (const auto& c : cases) {
        const RaysUniforms u = raysUniforms(50, 50, 1.0f, 0.5f, c.a, 0.75f, 0.5f, 0x7F, 0.08f);
        EXPECT_EQ(1.0f, u.screenratio);
        EXPECT_NEAR(c.bx, u.beginpoint.x, 1e-6) << c.a;
        EXPECT_NEAR(c.by, u.beginpoint.y, 1e-6) << c.a;
        EXPECT_NEAR(c.ex, u.endpoint.x, 1e-6) << c.a;
        EXPECT_NEAR(c.ey, u.endpoint.y, 1e-6) << c.a;
    }
    // A pixel aspect of 0.5 on a 50 x 50 frame gives screenratio = 50 * 0.5 / 50 = 0.5. At 90
    // degrees the begin x is r + 1 = 1.5 and the end x is -r = -0.5.
    const RaysUniforms half = raysUniforms(50, 50, 0.5f, 0.5f, 90, 0.75f, 0.5f, 0x7F, 0.08f);
    EXPECT_EQ(0.5f, half.screenratio);
    EXPECT_EQ(0.5f, half.aspectratio);
    EXPECT_NEAR(1.5f, half.beginpoint.x, 1e-6);
    EXPECT_NEAR(-0.5f, half.endpoint.x, 1e-6);
}

// Gives each test two source textures and a target, all nearest-filtered and clamped, with the
// target attached to the bound framebuffer so draws land in it.
class RaysInContext : public gpubed::InContext {
protected:
    void SetUp() override {
        InContext::SetUp();
        for (GLuint* t : {&first, &second, &target}) *t = texture(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
        framebufferOn(target);
    }
    GLuint first = 0, second = 0, target = 0;
};

// For both passes and four progress points, this builds and draws, then reads every uniform back
// from the linked program. It compares them with raysUniforms on identical inputs, so the two
// programs and the C++ formulas must agree exactly.
TEST_F(RaysInContext, BothProgramsReceiveTheSameValues) {
    for (int pass = 0; pass < 2; ++pass)
        for (float p : {0.0f, 0.3f, 0.5f, 1.0f}) {
            // A fresh object is made for each case, and PassDelete releases its program at the end
            // of the iteration.
            RaysPass object(gl);
            const float aspect = 0.9f;
            const int32_t code =
                pass == 0 ? object.pass1(PassBuild | PassDraw, first, second, target, w, h, aspect, p, 135, 0.4f, 0.7f, 0x123456, 0.2f)
                          : object.pass2(PassBuild | PassDraw, first, second, target, w, h, aspect, p, 135, 0.4f, 0.7f, 0x123456, 0.2f);
            ASSERT_EQ(0, code) << object.infoLog;
            const RaysUniforms u = raysUniforms(w, h, aspect, p, 135, 0.4f, 0.7f, 0x123456, 0.2f);
            const GLuint g = object.program;
            EXPECT_EQ(u.time, get(g, "time")[0]);
            EXPECT_EQ(float(w), get(g, "resolution")[0]);
            EXPECT_EQ(float(h), get(g, "resolution")[1]);
            EXPECT_EQ(u.border, get(g, "border")[0]);
            EXPECT_EQ(u.master, get(g, "master")[0]);
            EXPECT_EQ(u.screenratio, get(g, "screenratio")[0]);
            EXPECT_EQ(aspect, get(g, "aspectratio")[0]);
            EXPECT_EQ(u.beginpoint.x, get(g, "beginpoint")[0]);
            EXPECT_EQ(u.beginpoint.y, get(g, "beginpoint")[1]);
            EXPECT_EQ(u.endpoint.x, get(g, "endpoint")[0]);
            EXPECT_EQ(u.endpoint.y, get(g, "endpoint")[1]);
            EXPECT_EQ(u.bluramount1, get(g, "bluramount1")[0]);
            EXPECT_EQ(u.bluramount2, get(g, "bluramount2")[0]);
            EXPECT_EQ(std::vector<float>(u.glowcolor, u.glowcolor + 4), get(g, "glowcolor"));
            EXPECT_EQ(u.blend, get(g, "blend")[0]);
            // The sampler tex0 must read texture unit 0 and tex1 unit 1.
            EXPECT_EQ(0, unit(g, "tex0"));
            EXPECT_EQ(1, unit(g, "tex1"));
            // The quad's last colour is the black of its far corners; blending stays off.
            float colour[4] = {-1, -1, -1, -1};
            // GL_CURRENT_COLOR keeps the last colour the quad set, which is the black of its far
            // corners.
            glGetFloatv(GL_CURRENT_COLOR, colour);
            EXPECT_EQ(std::vector<float>({0, 0, 0, 1}), std::vector<float>(colour, colour + 4));
            EXPECT_FALSE(glIsEnabled(GL_BLEND));
            EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
            if (pass == 0) object.pass1(PassDelete, first, second, target, w, h, aspect, p, 135, 0.4f, 0.7f, 0, 0.2f);
            else object.pass2(PassDelete, first, second, target, w, h, aspect, p, 135, 0.4f, 0.7f, 0, 0.2f);
        }
}

TEST_F(RaysInContext, FailedBuildsGiveTheirPassesCodes) {
    // The fragment sources of both passes are cut to half their length, keeping the same bytes and
    // buffer size, so the build fails.
    const StoredShader& f1 = *raysPrograms[raysPass1].fragment;
    const StoredShader& f2 = *raysPrograms[raysPass2].fragment;
    static StoredShader half1, half2;
    half1 = {f1.bytes, f1.length / 2, f1.bufferSize};
    half2 = {f2.bytes, f2.length / 2, f2.bufferSize};
    // A copy of the program table is edited, which leaves raysPrograms itself untouched for other
    // tests.
    PassProgram programs[raysPassCount] = {raysPrograms[0], raysPrograms[1]};
    programs[raysPass1].fragment = &half1;
    programs[raysPass2].fragment = &half2;
    RaysPass object(gl, programs);
    // Each pass returns its own failure code when its build fails.
    EXPECT_EQ(400021, object.pass1(PassAll, first, second, target, w, h, 1, 0.5f, 45, 0.75f, 0.5f, 0x7F, 0.08f));
    // A second object runs pass 2, so its build does not follow pass 1's failed one.
    RaysPass other(gl, programs);
    EXPECT_EQ(400011, other.pass2(PassAll, first, second, target, w, h, 1, 0.5f, 45, 0.75f, 0.5f, 0x7F, 0.08f));
}

}  // namespace
