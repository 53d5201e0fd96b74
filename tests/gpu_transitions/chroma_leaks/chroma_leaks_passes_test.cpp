// The values Chroma Leaks' programs actually receive: each pass is built and drawn in a real
// context, then its uniforms are read back from the program before it is deleted. And the
// stored form of its shader sources.
#include "chroma_leaks_passes.h"
#include "chroma_leaks_shaders.h"
#include "render_thread.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace gpufx;

namespace {

// Fixture for the pass tests. Each test opens a GL context, loads the entry points through
// wglGetProcAddress, and uploads four w by h textures filled with the same grey bytes. The fourth
// texture, target, is attached to a framebuffer, so draws land in it. Each step is an ASSERT: if
// one fails, SetUp stops and the test body does not run.
class ChromaLeaksInContext : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, openGlContext(window));
        ASSERT_EQ(0, loadGlEntryPoints(gl, wglGetProcAddress));
        // 64 x 36 x 4 = 9216 bytes, each 0x80. The vector is kept as a member because the
        // failed-build test compares the target's read-back against it.
        pixels.assign(size_t(w) * h * 4, 0x80);
        // All four textures get the same pixels, trilinear minification and edge clamping.
        for (GLuint* t : {&first, &second, &third, &target})
            ASSERT_EQ(0, uploadTexture(gl, t, w, h, GL_UNSIGNED_BYTE, pixels.data(), w * 4, GL_LINEAR,
                                       GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE));
        // The framebuffer is built around target, which is why a failed build can be checked by
        // reading target back.
        ASSERT_EQ(0, createFramebuffer(gl, &renderbuffer, &framebuffer, target, w, h));
    }
    void TearDown() override { closeGlContext(window); }

    // Reads a float uniform by name and returns its first component. A -1 location is reported as
    // a non-fatal failure, and the read still goes ahead. The four-float buffer leaves room for
    // any vector up to vec4.
    float uniform1(GLuint program, const char* name) {
        const GLint location = gl.glGetUniformLocation(program, name);
        EXPECT_NE(-1, location) << name << " is not used by the program";
        float v[4] = {};
        gl.glGetUniformfv(program, location, v);
        return v[0];
    }
    // Same as uniform1, but returns the first two components for vec2 uniforms.
    std::pair<float, float> uniform2(GLuint program, const char* name) {
        const GLint location = gl.glGetUniformLocation(program, name);
        EXPECT_NE(-1, location) << name << " is not used by the program";
        float v[4] = {};
        gl.glGetUniformfv(program, location, v);
        return {v[0], v[1]};
    }
    // Reads a sampler's unit. Its location is not checked; v[0] starts at -1, so a read that
    // writes nothing returns -1 and fails the unit comparison.
    int samplerUnit(GLuint program, const char* name) {
        GLint v[4] = {-1};
        gl.glGetUniformiv(program, gl.glGetUniformLocation(program, name), v);
        return v[0];
    }

    // A non-square 64 x 36 frame, so the screen ratio is 64 / 36 rather than 1.
    const int w = 64, h = 36;
    GlWindow window;
    GlFunctions gl;
    std::vector<uint8_t> pixels;
    // Zero until SetUp fills them.
    GLuint first = 0, second = 0, third = 0, target = 0, renderbuffer = 0, framebuffer = 0;
};

// Compares both components with exact equality, so the program must hold bit-identical floats to
// the ones computed on the host.
void expectPair(Vec2 expected, std::pair<float, float> got, const char* name) {
    EXPECT_EQ(expected.x, got.first) << name;
    EXPECT_EQ(expected.y, got.second) << name;
}

// For the two-source and the one-source program and five progress values, builds and draws pass 1.
// It then checks each uniform against pass1Uniforms, checks the sampler units, and checks that
// texture unit 0 is active again afterwards.
TEST_F(ChromaLeaksInContext, FirstPassesReceiveTheirValues) {
    // The four -1 words are the reserved words, in the same form as setup writes them.
    const ChromaLeaksParams params = {135, 70, 40, 30, 60, {-1, -1, -1, -1}, 0};
    const LeakValues v = leakValues(params);
    for (bool oneSource : {false, true})
        for (float t : {0.0f, 0.3f, 0.5f, 0.8f, 1.0f}) {
            // A new pass object on each round, so each build starts with no program.
            ChromaLeaksPass pass(gl, chromaLeaksPrograms);
            const float aspect = 0.9f;
            // PassBuild | PassDraw compiles, links and draws in one call. Afterwards pass.program
            // holds the linked program.
            const int32_t result =
                oneSource ? pass.pass1OneSource(PassBuild | PassDraw, first, second, target, w, h,
                                                aspect, t, v.dist, v.thick, v.expo, v.a)
                          : pass.pass1(PassBuild | PassDraw, first, second, target, w, h, aspect, t,
                                       v.dist, v.thick, v.expo, v.a);
            // On failure infoLog carries the log, which is printed with the assertion.
            ASSERT_EQ(0, result) << pass.infoLog;
            // The same arguments as the draw, so exact equality is expected.
            const Pass1Uniforms u = pass1Uniforms(oneSource, t, w, h, aspect, v.dist, v.thick, v.expo, v.a);
            const GLuint p = pass.program;
            EXPECT_EQ(u.time, uniform1(p, "time"));
            expectPair(u.glowexpansion, uniform2(p, "glowexpansion"), "glowexpansion");
            EXPECT_EQ(u.threshold, uniform1(p, "threshold"));
            EXPECT_EQ(u.smooth, uniform1(p, "smooth"));
            expectPair(u.exposure, uniform2(p, "exposure"), "exposure");
            EXPECT_EQ(u.bluramount1, uniform1(p, "bluramount1"));
            EXPECT_EQ(u.screenratio, uniform1(p, "screenratio"));
            expectPair(u.angledbluramount, uniform2(p, "angledbluramount"), "angledbluramount");
            EXPECT_EQ(u.blend, uniform1(p, "blend"));
            EXPECT_EQ(0, samplerUnit(p, "tex0"));
            EXPECT_EQ(1, samplerUnit(p, "tex1"));
            GLint active = 0;
            // GL_ACTIVE_TEXTURE is queried with the core glGetIntegerv rather than through the gl
            // table. The pass must leave unit 0 active.
            glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
            EXPECT_EQ(GL_TEXTURE0, active);
            // Deletion goes through pass1 even for the one-source program; only the PassDelete
            // flag is given.
            EXPECT_EQ(0, pass.pass1(PassDelete, first, second, target, w, h, aspect, t, v.dist,
                                    v.thick, v.expo, v.a));
            // Still in use, so only flagged for deletion until another program takes its place.
            GLint deleted = 0;
            // GL_DELETE_STATUS reads GL_TRUE for a program that is flagged but not yet freed.
            gl.glGetProgramiv(p, GL_DELETE_STATUS, &deleted);
            EXPECT_EQ(GL_TRUE, deleted);
        }
}

// The pass-2 counterpart: three input samplers on units 0 to 2, six progress values, and no check
// of the delete call's result.
TEST_F(ChromaLeaksInContext, SecondPassesReceiveTheirValues) {
    const ChromaLeaksParams params = {20, 30, 90, 5, 10, {-1, -1, -1, -1}, 0};
    const LeakValues v = leakValues(params);
    for (bool oneSource : {false, true})
        for (float t : {0.0f, 0.2f, 0.45f, 0.6f, 0.9f, 1.0f}) {
            ChromaLeaksPass pass(gl, chromaLeaksPrograms);
            // The one-source case is given a pixel aspect of 1.0, matching the one-source second
            // pass in the uniforms test.
            const float aspect = oneSource ? 1.0f : 1.2f;
            const int32_t result =
                oneSource ? pass.pass2OneSource(PassBuild | PassDraw, target, first, second, third,
                                                w, h, aspect, t, v.dist, v.mix, v.expo, v.a)
                          : pass.pass2(PassBuild | PassDraw, target, first, second, third, w, h,
                                       aspect, t, v.dist, v.mix, v.expo, v.a);
            ASSERT_EQ(0, result) << pass.infoLog;
            const Pass2Uniforms u = pass2Uniforms(oneSource, t, w, h, aspect, v.dist, v.mix, v.expo, v.a);
            const GLuint p = pass.program;
            EXPECT_EQ(u.time, uniform1(p, "time"));
            expectPair(u.smoother, uniform2(p, "smoother"), "smoother");
            EXPECT_EQ(u.blend, uniform1(p, "blend"));
            EXPECT_EQ(u.screenratio, uniform1(p, "screenratio"));
            expectPair(u.angledbluramount1, uniform2(p, "angledbluramount1"), "angledbluramount1");
            EXPECT_EQ(0, samplerUnit(p, "tex0"));
            EXPECT_EQ(1, samplerUnit(p, "tex1"));
            EXPECT_EQ(2, samplerUnit(p, "tex2"));
            GLint active = 0;
            glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
            EXPECT_EQ(GL_TEXTURE0, active);
            pass.pass2(PassDelete, target, first, second, third, w, h, aspect, t, v.dist, v.mix, v.expo, v.a);
        }
}

// With no flags the call returns 0, creates no program or shader, and leaves no GL error.
TEST_F(ChromaLeaksInContext, NoFlagsNoWork) {
    ChromaLeaksPass pass(gl, chromaLeaksPrograms);
    EXPECT_EQ(0, pass.pass1(0, first, second, target, w, h, 1, 0.5f, 0.5f, 0.1f, 2.5f, 0));
    EXPECT_EQ(0u, pass.program);
    EXPECT_EQ(0u, pass.vertexShader);
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
}

// Replaces the pass-1 fragment source with its first half, so the build fails. The test expects
// the code 400201, a non-empty log, and target byte-for-byte as it was uploaded.
TEST_F(ChromaLeaksInContext, FailedBuildLeavesTheTargetAsItWas) {
    // Only the length is halved; the buffer size 1875 matches leaksPass1Fragment's.
    static const StoredShader half = {chromaLeaksPrograms[leakPass1].fragment->bytes,
                                      chromaLeaksPrograms[leakPass1].fragment->length / 2, 1875};
    PassProgram programs[leakPassCount];
    // The table is copied and one entry swapped, so chromaLeaksPrograms itself stays unchanged for
    // the other tests.
    std::copy(chromaLeaksPrograms, chromaLeaksPrograms + leakPassCount, programs);
    programs[leakPass1].fragment = &half;
    ChromaLeaksPass pass(gl, programs);
    EXPECT_EQ(400201, pass.pass1(PassAll, first, second, target, w, h, 1, 0.5f, 0.5f, 0.1f, 2.5f, 0));
    EXPECT_NE('\0', pass.infoLog[0]);  // the fragment shader's log
    std::vector<uint8_t> back(pixels.size());
    ASSERT_EQ(0, readBackTexture(target, w, h, GL_UNSIGNED_BYTE, back.data(), w * 4));
    EXPECT_EQ(pixels, back);
}

// ---- stored shaders -----------------------------------------------------------------------

TEST(ChromaLeaksStoredShaders, TurnIntoTerminatedGlslThatFitsEachBuffer) {
    // Each stored shader, its expected buffer size, and a word its decoded text must contain.
    struct Case { const StoredShader* s; int32_t buffer; const char* mark; } cases[] = {
        {&leaksPass1Vertex, 139, "gl_Position"},
        {&leaksPass1OneSourceVertex, 169, "gl_Position"},
        {&leaksPass2Vertex, 169, "gl_Position"},
        {&leaksPass2OneSourceVertex, 169, "gl_Position"},
        {&leaksPass1Fragment, 1875, "angledbluramount"},
        {&leaksPass1OneSourceFragment, 1244, "angledbluramount"},
        {&leaksPass2Fragment, 1909, "angledbluramount1"},
        {&leaksPass2OneSourceFragment, 2315, "angledbluramount1"},
    };
    // length must be below bufferSize so the terminator fits. The buffer is pre-filled with '#',
    // so c_str stops only at the decoder's terminator. Without one, text would take the whole
    // buffer and the size check would fail.
    for (const Case& c : cases) {
        EXPECT_EQ(c.buffer, c.s->bufferSize);
        ASSERT_LT(c.s->length, c.s->bufferSize);
        std::string buffer(size_t(c.buffer), '#');
        decodeShaderSource(*c.s, &buffer[0]);
        const std::string text = buffer.c_str();
        EXPECT_EQ(size_t(c.s->length), text.size());
        EXPECT_NE(std::string::npos, text.find(c.mark));
        EXPECT_EQ(std::string::npos, text.find("//"));
        // Not stored as plain text.
        EXPECT_NE(text, std::string(reinterpret_cast<const char*>(c.s->bytes), size_t(c.s->length)));
    }
    // A text longer than its buffer is cut, never written past it.
    StoredShader small = leaksPass1Fragment;
    // A 10-byte buffer holds 9 characters plus the terminator. buffer[10] is a sentinel just past
    // the limit, which must still read 'Z' afterwards.
    small.bufferSize = 10;
    char buffer[11];
    buffer[10] = 'Z';
    decodeShaderSource(small, buffer);
    EXPECT_EQ(9u, std::strlen(buffer));
    EXPECT_EQ('Z', buffer[10]);
}

}  // namespace
