// The framework's render road run in this process under the tests' own cut transition, where
// a test can choose how threads start and how entry points are looked up.
#include "cut_transition.h"
#include "frame_measures.h"
#include "gpu_plugin.h"
#include "render_handler.h"
#include "render_thread.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace gpufx;
using namespace subhost;
using namespace cut;
using gpubed::expectedPicture;

namespace {

TEST(RenderJob, CollectsWhatTheFrameNeeds) {
    // Row bytes are 64 float pixels of 16 bytes each plus 32 bytes of padding, so the job must
    // take the host's stride rather than width times pixel size.
    CutFrames f(64, 32, PixelFormatBgraFloat, 64 * 16 + 32);
    f.host.record()->halfScaleFlag = 1;
    f.output.aspectNum = 2, f.output.aspectDen = 1;
    f.host.setProgress(3, 4);
    f.host.setBounds(RECT{5, 6, 64, 32});
    MyThreadInData job;
    ASSERT_EQ(0, collectRenderJob(f.host.recordHandle(), 10, &job));
    EXPECT_EQ(64, job.width);
    EXPECT_EQ(32, job.height);
    EXPECT_EQ(PrPixelFormat(PixelFormatBgraFloat), job.pixelFormat);
    EXPECT_FLOAT_EQ(1.0f, job.pixelAspect);  // 2 / 1, halved
    EXPECT_FLOAT_EQ(0.75f, job.progress);
    EXPECT_EQ(f.outgoing.pixels(), job.outgoingPixels);
    EXPECT_EQ(f.incoming.pixels(), job.incomingPixels);
    EXPECT_EQ(f.output.pixels(), job.outputPixels);
    EXPECT_EQ(64 * 16 + 32, job.outputRowBytes);
    EXPECT_EQ(64 * 16 + 32, job.incomingRowBytes);
    // Exactly the record's ten words (the handle ends at a guard page), nothing after them.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f.host.params()[i], job.params[i]);
    // Words past the record's ten stay zero in the job.
    for (int i = 10; i < maxRecordWords; ++i) EXPECT_EQ(0, job.params[i]);
    std::string why;
    EXPECT_TRUE(f.host.balanced(&why)) << why;

    // With half scale off and an aspect of 1 / 1 the aspect is 1; turning half scale back on
    // halves it to 0.5.
    f.host.record()->halfScaleFlag = 0;
    f.output.aspectNum = 1;
    ASSERT_EQ(0, collectRenderJob(f.host.recordHandle(), 10, &job));
    EXPECT_FLOAT_EQ(1.0f, job.pixelAspect);
    f.host.record()->halfScaleFlag = 1;
    ASSERT_EQ(0, collectRenderJob(f.host.recordHandle(), 10, &job));
    EXPECT_FLOAT_EQ(0.5f, job.pixelAspect);
}

TEST(RenderJob, ProgressOfTheHostsFraction) {
    EXPECT_EQ(0.0f, progressOf(0, 30));
    EXPECT_EQ(1.0f, progressOf(30, 30));
    // Both signs negative still gives a positive fraction: -1 / -4 is 0.25. A zero denominator
    // gives 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(0.25f, progressOf(-1, -4));
    EXPECT_EQ(0.0f, progressOf(12, 0));
    EXPECT_EQ(0.0f, progressOf(0, 0));
}

// A launcher that reports every thread start as failed.
bool cannotStart(boost::thread&, const boost::function<void()>&) { return false; }

TEST(RenderJob, RenderThreadThatCannotStartShowsItsCode) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        CutFrames f(200, 40, format);
        // The call still returns 0 to the host; the failure shows only as code 500001 painted into
        // the output.
        EXPECT_EQ(0, renderFrameWith(f.host.recordHandle(), 10, cannotStart));
        EXPECT_EQ(expectedPicture(f.output, 500001), f.output.packedBytes());
        std::string why;
        EXPECT_TRUE(f.host.balanced(&why)) << why;
    }
    // A frame whose pixel format is neither BGRA 8-bit nor float is not painted: its bytes come
    // back unchanged.
    CutFrames other(20, 10, 0x32315659);
    const auto before = other.output.packedBytes();
    EXPECT_EQ(0, renderFrameWith(other.host.recordHandle(), 10, cannotStart));
    EXPECT_EQ(before, other.output.packedBytes());
}

// ---- entry points that the driver does not give --------------------------------------------

const char* missingName = nullptr;
// Returns null for the one name in missingName and defers every other name to wglGetProcAddress.
PROC WINAPI lookupWithout(LPCSTR name) {
    if (missingName && std::strcmp(name, missingName) == 0) return nullptr;
    return wglGetProcAddress(name);
}

TEST(RenderThread, MissingEntryPointShowsItsPositionAndNothingIsCalledThroughIt) {
    struct Case { const char* name; int code; } cases[] = {
        {"glGenerateMipmapEXT", 900012},
        {"glUseProgram", 900000 + 17 + 55},
        {"glActiveTexture", 900111},
        {"glUniform2f", 900000 + 17 + 40},
    };
    // Each case removes one entry point and expects the picture of the code that names its
    // position.
    for (const Case& c : cases) {
        CutFrames f(160, 30, PixelFormatBgra8);
        const MyThreadInData job = jobOf(f, 50);
        missingName = c.name;
        renderTransitionFrame(&job, transitionRender, lookupWithout);
        EXPECT_EQ(expectedPicture(f.output, c.code), f.output.packedBytes()) << c.name;
    }
    // An entry point that nothing calls may be missing.
    CutFrames f(64, 32, PixelFormatBgra8);
    const MyThreadInData job = jobOf(f, 0);
    // This entry point is looked up but never called, so the cut renders normally and shows the
    // outgoing clip at progress 0.
    missingName = "glVertexAttrib4Nbv";
    renderTransitionFrame(&job, transitionRender, lookupWithout);
    EXPECT_EQ(0.0f, f.output.maxDifference(f.outgoing));
    // Reset so later tests get every entry point.
    missingName = nullptr;
}

TEST(RenderThread, UploadTheDriverRefusesShowsItsGlError) {
    // Wider than any texture the driver takes: glTexImage2D raises GL_INVALID_VALUE (1281).
    GLint largest = 0;
    {
        // A context of its own is opened only to read the driver's largest texture size, and
        // closed before the frame renders.
        GlWindow w;
        ASSERT_EQ(0, openGlContext(w));
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        closeGlContext(w);
    }
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        CutFrames f(largest + 1, 2, format);
        const MyThreadInData job = jobOf(f, 50);
        renderTransitionFrame(&job, transitionRender, wglGetProcAddress);
        // 311281 is 310000 plus the GL error 1281 that the upload raised.
        EXPECT_EQ(expectedPicture(f.output, 311281), f.output.packedBytes());
    }
}

TEST(RenderThread, EmptyFrameIsLeftAlone) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        // A 0 x 0 frame must return 0 without touching anything.
        CutFrames f(0, 0, format);
        f.host.setProgress(1, 2);
        EXPECT_EQ(0, renderFrame(f.host.recordHandle()));
    }
}

}  // namespace
