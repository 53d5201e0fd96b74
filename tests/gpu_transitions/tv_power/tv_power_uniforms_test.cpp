// TV Power's source and time rules and the values its program receives, read back from the
// built program after a real draw.
#include "in_context.h"
#include "tv_power_passes.h"
#include "tv_power_uniforms.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

using namespace gpufx;

namespace {

// Each row names the clip tvPowerSource picks and the time it gives. With both clips present the
// outgoing one plays up to p 0.5 with time 2p. After that the incoming one plays with time (1 -
// s)^2, where s = (p - 0.5) * 2. For example, p 0.75 gives s 0.5 and time 0.25.
TEST(TvPowerRules, SourceAndTimeFollowTheScanAndTheProgress) {
    // The 0.5001 row works out its time in double from the float progress, the same way, so that
    // it lands within the 1e-7 tolerance.
    const struct { bool emptyOut, emptyIn; float p; bool incoming; float t; } cases[] = {
        {false, false, 0.0f, false, 0.0f},
        {false, false, 0.25f, false, 0.5f},
        {false, false, 0.5f, false, 1.0f},
        {false, false, 0.5001f, true, float(1.0 - (1.0 - std::pow(1.0 - double(float((double(0.5001f) - 0.5) * 2.0)), 2)))},
        {false, false, 0.75f, true, 0.25f},
        {false, false, 1.0f, true, 0.0f},
        {true, false, 0.0f, true, 1.0f},     // only the incoming clip: (1 - p)^2
        {true, false, 0.5f, true, 0.25f},
        {true, false, 1.0f, true, 0.0f},
        {false, true, 0.3f, false, 0.3f},    // only the outgoing clip: t = p
        {false, true, 1.0f, false, 1.0f},
        {true, true, 0.5f, true, 0.25f},     // both empty: as with an empty outgoing clip
    };
    for (const auto& c : cases) {
        const TvPowerSource s = tvPowerSource(c.emptyOut, c.emptyIn, c.p);
        EXPECT_EQ(c.incoming, s.incoming) << c.p;
        EXPECT_NEAR(c.t, s.time, 1e-7) << c.p;
    }
    // Just past the middle the incoming clip starts at a time near 1, where the outgoing clip
    // ended, so the switch of clips shows no jump in time.
    EXPECT_GT(tvPowerSource(false, false, 0.5001f).time, 0.999f);
}

// A negative entry means that value is not checked at that time; hole_t is checked in every row.
TEST(TvPowerRules, StagesAndColoursAtTheWorkedPoints) {
    const struct { float t, bar, hole, rgbflash, flash, burn; } cases[] = {
        {0.0f, 0, 0, 0, 0, 1},
        {0.1f, 0, 0, -1, -1, 1},
        {0.3f, -1, 0.0199f, -1, -1, 1},
        {0.7f, 1, 1, -1, -1, -1},
        {1.0f, 1, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        // The last argument becomes rgbcircleintensity, as the checks below show; burnintensity
        // reads 0.5 whatever it is.
        const TvPowerUniforms u = tvPowerUniforms(c.t, 64, 36, 1.0f, 0, 0, 0, 0, 0.5f);
        if (c.bar >= 0) EXPECT_NEAR(c.bar, u.bar_t, 1e-6) << c.t;
        EXPECT_NEAR(c.hole, u.hole_t, 1e-6) << c.t;
        if (c.rgbflash >= 0) EXPECT_NEAR(c.rgbflash, u.rgbflash_t, 1e-6) << c.t;
        if (c.flash >= 0) EXPECT_NEAR(c.flash, u.flash_t, 1e-6) << c.t;
        if (c.burn >= 0) EXPECT_NEAR(c.burn, u.burn_t, 1e-6) << c.t;
    }
    // squeeze_t is held at 1 at time 0.6. At 0.25 it equals sin(pi * t) worked in double, compared
    // exactly.
    EXPECT_EQ(1.0f, tvPowerUniforms(0.6f, 64, 36, 1, 0, 0, 0, 0, 0).squeeze_t);
    EXPECT_EQ(float(std::sin(3.14159265358979323846 * double(0.25f))),
              tvPowerUniforms(0.25f, 64, 36, 1, 0, 0, 0, 0, 0).squeeze_t);
    // Colours are read as 0xRRGGBB words. 0x00FF0000 gives an opaque red, 0xFF0000FF a blue,
    // INT_MIN (only the top bit) black, and 0x7F a blue of 127/255.
    const TvPowerUniforms red = tvPowerUniforms(0.5f, 64, 36, 1, 0x00FF0000, int32_t(0xFF0000FF), INT_MIN, 0x7F, 0);
    EXPECT_EQ(1.0f, red.footagecolor.x);
    EXPECT_EQ(0.0f, red.footagecolor.y);
    EXPECT_EQ(1.0f, red.footagecolor.w);
    // Bits above 23 are no colour.
    EXPECT_EQ(0.0f, red.ghostcolor.x);
    EXPECT_EQ(1.0f, red.ghostcolor.z);
    EXPECT_EQ(0.0f, red.retracecolor.x);
    EXPECT_EQ(float(127 / 255.0), red.burncolor.z);
    EXPECT_EQ(0.0f, red.rgbcircleintensity);
    EXPECT_EQ(0.5f, red.burnintensity);
}

// Before each test the fixture creates a mipmapped, border-clamped source texture and a target
// texture, and binds the target to the framebuffer.
class TvPowerInContext : public gpubed::InContext {
protected:
    void SetUp() override {
        InContext::SetUp();
        source = texture(GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_BORDER);
        target = texture(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, true);
        framebufferOn(target);
    }
    GLuint source = 0, target = 0;
};

// Each time gets a fresh pass that is built and drawn. Every uniform is read back and compared
// exactly with tvPowerUniforms called on the same arguments.
TEST_F(TvPowerInContext, ProgramReceivesTheValuesInItsOrder) {
    for (float t : {0.0f, 0.1f, 0.3f, 0.45f, 0.7f, 1.0f}) {
        TvPowerPass pass(gl);
        // The second word carries 0x7F in its top byte. The third is pure red, which the
        // retracecolor check relies on. The fourth, -1, has every bit set.
        const int32_t colours[4] = {0xB3618C, int32_t(0xFF7AA6 | 0x7F000000), 0x00FF0000, -1};
        ASSERT_EQ(0, pass.pass1(PassBuild | PassDraw, source, target, w, h, 0.9f, t, colours[0], colours[1],
                                colours[2], colours[3], 0.37f))
            << pass.infoLog;
        const TvPowerUniforms u = tvPowerUniforms(t, w, h, 0.9f, colours[0], colours[1], colours[2], colours[3], 0.37f);
        const GLuint p = pass.program;
        EXPECT_EQ(u.time, get(p, "time")[0]);
        const std::vector<float> resolution = get(p, "resolution");
        EXPECT_EQ(float(w), resolution[0]);
        EXPECT_EQ(float(h), resolution[1]);
        EXPECT_EQ(0.9f, get(p, "ratio")[0]);
        EXPECT_EQ(u.squeeze_t, get(p, "squeeze_t")[0]);
        EXPECT_EQ(u.bar_t, get(p, "bar_t")[0]);
        EXPECT_EQ(u.hole_t, get(p, "hole_t")[0]);
        EXPECT_EQ(u.rgbflash_t, get(p, "rgbflash_t")[0]);
        EXPECT_EQ(u.flash_t, get(p, "flash_t")[0]);
        EXPECT_EQ(u.burn_t, get(p, "burn_t")[0]);
        const struct { const char* name; Vec4 v; } colourUniforms[] = {
            {"footagecolor", u.footagecolor}, {"ghostcolor", u.ghostcolor},
            {"retracecolor", u.retracecolor}, {"burncolor", u.burncolor}};
        for (const auto& c : colourUniforms)
            EXPECT_EQ(std::vector<float>({c.v.x, c.v.y, c.v.z, c.v.w}), get(p, c.name)) << c.name;
        EXPECT_EQ(std::vector<float>({1.0f, 0.0f, 0.0f, 1.0f}), get(p, "retracecolor"));
        EXPECT_EQ(0.5f, get(p, "burnintensity")[0]);
        EXPECT_EQ(0.37f, get(p, "rgbcircleintensity")[0]);
        // The sampler reads from unit 0, where the source is bound.
        EXPECT_EQ(0, unit(p, "tex0"));
        // The quad was drawn in the current colour (0, 0, 0, 0), with the source bound.
        float colour[4] = {-1, -1, -1, -1};
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_EQ(0.0f, colour[0] + colour[1] + colour[2] + colour[3]);
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(GLint(source), bound);
        // The pass's program is deleted before the next time builds a new pass.
        pass.pass1(PassDelete, source, target, w, h, 0.9f, t, 0, 0, 0, 0, 0.37f);
    }
}

// The broken shaders keep their bytes and buffer size but only half their length. As the
// expectations show, a failed vertex build returns the base code 400250 and a failed fragment
// build returns the base plus one.
TEST_F(TvPowerInContext, FailedBuildsGiveTheirCodes) {
    static const StoredShader half = {tvPowerProgram.fragment->bytes, tvPowerProgram.fragment->length / 2,
                                      tvPowerProgram.fragment->bufferSize};
    static const StoredShader halfVertex = {tvPowerProgram.vertex->bytes, tvPowerProgram.vertex->length / 2,
                                            tvPowerProgram.vertex->bufferSize};
    const PassProgram brokenFragment = {tvPowerProgram.vertex, &half, 400250};
    const PassProgram brokenVertex = {&halfVertex, tvPowerProgram.fragment, 400250};
    // a carries the broken fragment shader, b the broken vertex shader.
    TvPowerPass a(gl, brokenFragment), b(gl, brokenVertex);
    EXPECT_EQ(400251, a.pass1(PassAll, source, target, w, h, 1, 0.5f, 0, 0, 0, 0, 0.5f));
    EXPECT_EQ(400250, b.pass1(PassAll, source, target, w, h, 1, 0.5f, 0, 0, 0, 0, 0.5f));
}

}  // namespace
