// Directional Blur: its uniform formulas against the worked numbers, what its defaults file
// loads, its frames through the built library (the ends at the strongest settings, a sweep,
// the clip-B flag), and its checked teardown run in this process with entry points that fail
// on purpose. Host versions 65x.
#include "cubic_blend.h"
#include "defaults_folder.h"
#include "directional_blur_uniforms.h"
#include "gpu_bed.h"
#include "render_handler.h"
#include "render_thread.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

using namespace gpufx;
using namespace gpubed;
using subhost::HostFrame;

namespace {

const DirectionalBlurParams defaults = {50, 315, 50, 0, 25, {-1, -1, -1, -1}, 0};

DirectionalPass1Uniforms pass1At(const DirectionalBlurParams& params, float progress) {
    const DirectionalValues v = directionalValues(params);
    return directionalPass1Uniforms(1920, 1080, v.amount * 0.75f, v.angleRadians, v.direction,
                                    v.flip, 1.0f, progress);
}

DirectionalPass2Uniforms pass2At(const DirectionalBlurParams& params, float progress) {
    const DirectionalValues v = directionalValues(params);
    return directionalPass2Uniforms(1920, 1080, v.amount, v.angleRadians, 1.0f, progress,
                                    v.exposureValue);
}

TEST(DirectionalBlurUniforms, DerivedValuesOfTheDefaults) {
    const DirectionalValues v = directionalValues(defaults);
    EXPECT_FLOAT_EQ(0.5f, v.amount);
    EXPECT_FLOAT_EQ(float(135.0 * M_PI / 180.0), v.angleRadians);
    EXPECT_EQ(50, v.direction);
    EXPECT_EQ(1, v.flip);
    EXPECT_FLOAT_EQ(0.25f, v.exposureValue);
    EXPECT_EQ(0, v.colour);
}

TEST(DirectionalBlurUniforms, SmearsHandOverFromTheIncomingSetToTheOutgoingOne) {
    const DirectionalPass1Uniforms start = pass1At(defaults, 0.0f);
    EXPECT_EQ(0.0f, start.blend);
    EXPECT_FLOAT_EQ(1920.0f, start.resolution.x);
    EXPECT_FLOAT_EQ(1080.0f, start.resolution.y);
    EXPECT_NEAR(1.77778f, start.screenratio, 1e-5);
    EXPECT_NEAR(0.0f, start.a2.x, 1e-9);
    EXPECT_NEAR(0.0f, start.f2.y, 1e-9);
    // m1 = 0.375 x 0.4 / 32 along the 315-degree smear: (sin, cos) of -(3 pi / 4 + pi / 2).
    const float m1 = 0.375f * 0.4f / 32.0f;
    EXPECT_NEAR(0.70710678f * m1 / start.screenratio, start.a1.x, 1e-7);
    EXPECT_NEAR(-0.70710678f * m1, start.a1.y, 1e-7);
    // Direction 50, box cleared: dA = 0, so set 1 starts at the pixel.
    EXPECT_EQ(0.0f, start.f1.x);
    EXPECT_EQ(0.0f, start.f1.y);

    const DirectionalPass1Uniforms mid = pass1At(defaults, 0.5f);
    EXPECT_FLOAT_EQ(0.5f, mid.blend);
    EXPECT_NEAR(mid.a1.x, mid.a2.x, 1e-8);
    // dB = 100: set 2 starts 32 steps behind the pixel.
    EXPECT_NEAR(-32.0f * mid.a2.x, mid.f2.x, 1e-7);
    EXPECT_NEAR(-32.0f * mid.a2.y, mid.f2.y, 1e-7);

    const DirectionalPass1Uniforms end = pass1At(defaults, 1.0f);
    EXPECT_FLOAT_EQ(1.0f, end.blend);
    EXPECT_NEAR(0.0f, end.a1.x, 1e-9);
    EXPECT_NEAR(0.0f, end.f1.y, 1e-9);
}

TEST(DirectionalBlurUniforms, ReverseFlagActsOnTheIncomingSet) {
    for (int32_t reverse : {0, 1, 2}) {
        DirectionalBlurParams p = defaults;
        p.blurDirection = 20;
        p.reverseClipB = reverse;
        const DirectionalPass1Uniforms u = pass1At(p, 0.5f);
        const float dA = reverse == 0 ? 30.0f : 70.0f;  // 50 - 20 or, reversed, 50 + 20
        EXPECT_NEAR(-32.0f * dA / 100.0f * u.a1.y, u.f1.y, 1e-7) << reverse;
        EXPECT_NEAR(-32.0f * 0.7f * u.a2.y, u.f2.y, 1e-7) << reverse;
    }
}

TEST(DirectionalBlurUniforms, SecondPassAndExposure) {
    const struct { float t; float exposure; bool still; } cases[] = {
        {0.0f, 64.0f, true}, {0.5f, 54.0f, false}, {1.0f, 64.0f, true}};
    for (const auto& c : cases) {
        const DirectionalPass2Uniforms u = pass2At(defaults, c.t);
        EXPECT_NEAR(c.exposure, u.exposure, 1e-4) << c.t;
        if (c.still) {
            EXPECT_NEAR(0.0f, u.a.x, 1e-7) << c.t;
            EXPECT_NEAR(0.0f, u.f.y, 1e-6) << c.t;
        } else {
            EXPECT_NEAR(-32.0f * u.a.x, u.f.x, 1e-7);
        }
    }
    DirectionalBlurParams still = defaults;
    still.blurAmount = 0;
    still.exposure = 0;
    for (float t : {0.0f, 0.25f, 0.5f}) {
        const DirectionalPass1Uniforms u1 = pass1At(still, t);
        const DirectionalPass2Uniforms u2 = pass2At(still, t);
        EXPECT_EQ(0.0f, std::fabs(u1.a1.x) + std::fabs(u1.a2.y) + std::fabs(u1.f1.x) + std::fabs(u1.f2.y));
        EXPECT_EQ(0.0f, std::fabs(u2.a.x) + std::fabs(u2.f.y));
        EXPECT_FLOAT_EQ(64.0f, u2.exposure);
        EXPECT_FLOAT_EQ(cubicBlend(t), u1.blend);
    }
}

TEST(DirectionalBlurUniforms, ExtremeWordsAreCombinedWithoutOverflow) {
    DirectionalBlurParams d = defaults;
    d.blurDirection = INT_MAX;
    d.reverseClipB = INT_MIN;
    const DirectionalValues v = directionalValues(d);
    EXPECT_NE(1, v.flip);
    const DirectionalPass1Uniforms u = directionalPass1Uniforms(64, 48, 0.5f, v.angleRadians, v.direction, v.flip, 1.0f, 0.5f);
    EXPECT_GT(std::fabs(u.f1.y), 1000.0f * std::fabs(u.a1.y));  // 50 + INT_MAX, not wrapped
    EXPECT_EQ(u.f1.y, u.f2.y);
}

// A defaults file holding the built-in values with one word changed; what that word becomes.
TEST(DirectionalBlurRecord, DefaultsFileWordsPassTheirRanges) {
    const struct { int word; int32_t stored, loaded; } cases[] = {
        {1, 360, 360}, {1, 361, 315}, {2, -51, 50}, {2, 51, 50}, {2, -50, -50},
        {3, 2, 0},     {0, 101, 50},  {4, -1, 25},
    };
    int minor = 0;
    for (const auto& c : cases)
        EXPECT_EQ(c.loaded, loadedWord(650, ++minor, c.word, c.stored)) << "word " << c.word << " = " << c.stored;
}

// Every value word at the far end of its slider, where the ends are hardest to keep.
TEST(DirectionalBlurFrame, StrongestSettingsKeepTheEndsAndMoveTheMiddle) {
    expectEndsKeptAndMiddleMoved({100, 90, -50, 1, 100});
}

TEST(DirectionalBlurFrame, SweepHasNoJump) {
    GpuHost g;
    Frames f(64, 36, PixelFormatBgra8);
    EXPECT_LT(largestSweepStep(g, f, 48), 0.06f);
}

// The flag moves only the incoming clip's set (set 1): it changes the middle, not the ends,
// and any value but 0 renders like 1.
TEST(DirectionalBlurFrame, ReverseFlagActsOnTheIncomingClipOnly) {
    expectIncomingClipFlag({}, 3, 1, 3);
}

// ---- the checked teardown, with entry points that fail on purpose

// The entry point to break, and the real one behind each wrapper.
const char* faultyName = nullptr;
PFNGLBINDFRAMEBUFFEREXTPROC realBind;
PFNGLDELETEFRAMEBUFFERSEXTPROC realDeleteFramebuffers;
PFNGLDETACHSHADERPROC realDetach;
PFNGLDELETEPROGRAMPROC realDeleteProgram;

// Binding framebuffer 0 with a wrong target: GL_INVALID_ENUM (0x500).
void APIENTRY bindFailingToRelease(GLenum target, GLuint framebuffer) {
    realBind(framebuffer ? target : GL_TEXTURE_2D, framebuffer);
}
// A negative count: GL_INVALID_VALUE (0x501).
void APIENTRY deleteFramebuffersFailing(GLsizei, const GLuint* framebuffers) {
    realDeleteFramebuffers(-1, framebuffers);
}
// Names that are no objects: GL_INVALID_VALUE.
void APIENTRY detachFailing(GLuint program, GLuint) { realDetach(program, 0xfffff); }
void APIENTRY deleteProgramFailing(GLuint) { realDeleteProgram(0xfffff); }

template <class F>
PROC wrap(PROC real, F*& keep, F* wrapper) {
    keep = reinterpret_cast<F*>(real);
    return reinterpret_cast<PROC>(wrapper);
}

PROC WINAPI faultyLookup(LPCSTR name) {
    const PROC real = wglGetProcAddress(name);
    if (!faultyName || std::strcmp(name, faultyName) != 0) return real;
    if (!std::strcmp(name, "glBindFramebufferEXT")) return wrap(real, realBind, bindFailingToRelease);
    if (!std::strcmp(name, "glDeleteFramebuffersEXT"))
        return wrap(real, realDeleteFramebuffers, deleteFramebuffersFailing);
    if (!std::strcmp(name, "glDetachShader")) return wrap(real, realDetach, detachFailing);
    return wrap(real, realDeleteProgram, deleteProgramFailing);
}

// The output of a middle frame rendered in process with `faulty` broken (NULL: none).
std::vector<uint8_t> renderWith(const char* faulty, PrPixelFormat format) {
    GpuHost g;
    Frames f(33, 19, format);
    g.host.setFrames(&f.outgoing, &f.incoming, &f.output);
    g.host.setProgress(1, 2);
    MyThreadInData job;
    EXPECT_EQ(0, collectRenderJob(g.host.recordHandle(), gpuTransition.recordWords, &job));
    faultyName = faulty;
    renderTransitionFrame(&job, transitionRender, faultyLookup);
    faultyName = nullptr;
    return f.output.packedBytes();
}

// Each checked step's GL error reaches the code (read once); in the float format the
// framebuffer's release is checked after the read-back, so its code replaces the finished
// frame, while the 8-bit frame keeps its picture.
TEST(DirectionalBlurTeardown, EachCheckedStepShowsItsOwnCode) {
    const struct { const char* faulty; int floatCode, eightBitCode; } cases[] = {
        {"glBindFramebufferEXT", 280000 + GL_INVALID_ENUM, 0},
        {"glDeleteFramebuffersEXT", 290000 + GL_INVALID_VALUE, 0},
        // The first pass's deletion: detaching its fragment shader, deleting its program.
        {"glDetachShader", 400283, 400283},
        {"glDeleteProgram", 400287, 400287},
    };
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        const std::vector<uint8_t> finished = renderWith(nullptr, format);
        Frames like(33, 19, format);
        for (const auto& c : cases) {
            const int code = format == PixelFormatBgraFloat ? c.floatCode : c.eightBitCode;
            const std::vector<uint8_t> shown = renderWith(c.faulty, format);
            if (code)
                EXPECT_EQ(expectedPicture(like.output, code), shown) << c.faulty << " " << code;
            else
                EXPECT_EQ(finished, shown) << c.faulty;
        }
    }
}

}  // namespace
