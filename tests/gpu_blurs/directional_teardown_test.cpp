// Directional Blur's checked teardown, run in this process with entry points that fail on
// purpose: each failing step's GL error reaches the error picture's code (the error is read
// once), and in the float format the framebuffer's release is checked after the read-back,
// so its code replaces the finished frame.
#include "blur_frames.h"
#include "render_error.h"
#include "render_handler.h"
#include "render_thread.h"

#include <cstring>

using namespace subhost;
using namespace blurs;

namespace {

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

PROC WINAPI faultyLookup(LPCSTR name) {
    const PROC real = wglGetProcAddress(name);
    if (!faultyName || std::strcmp(name, faultyName) != 0) return real;
    if (!std::strcmp(name, "glBindFramebufferEXT")) {
        realBind = reinterpret_cast<PFNGLBINDFRAMEBUFFEREXTPROC>(real);
        return reinterpret_cast<PROC>(bindFailingToRelease);
    }
    if (!std::strcmp(name, "glDeleteFramebuffersEXT")) {
        realDeleteFramebuffers = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSEXTPROC>(real);
        return reinterpret_cast<PROC>(deleteFramebuffersFailing);
    }
    if (!std::strcmp(name, "glDetachShader")) {
        realDetach = reinterpret_cast<PFNGLDETACHSHADERPROC>(real);
        return reinterpret_cast<PROC>(detachFailing);
    }
    realDeleteProgram = reinterpret_cast<PFNGLDELETEPROGRAMPROC>(real);
    return reinterpret_cast<PROC>(deleteProgramFailing);
}

std::vector<uint8_t> errorPicture(const HostFrame& like, int code) {
    HostFrame ref(like.width(), like.height(), like.format());
    MyThreadInData job;
    std::memset(&job, 0, sizeof job);
    job.width = ref.width(), job.height = ref.height();
    job.outputRowBytes = ref.rowBytes(), job.outputPixels = ref.pixels();
    if (like.format() == PixelFormatBgraFloat)
        paintErrorFrameFloat(job, code);
    else
        paintErrorFrame8(job, code);
    return ref.packedBytes();
}

// The output of a middle frame rendered in process with `faulty` broken (NULL: none).
std::vector<uint8_t> renderWith(const char* faulty, PrPixelFormat format) {
    BlurFrame f(directionalBlur, 33, 19, format);
    f.host.setProgress(1, 2);
    MyThreadInData job;
    EXPECT_EQ(0, collectRenderJob(f.host.recordHandle(), 10, &job));
    faultyName = faulty;
    renderTransitionFrame(&job, transitionRender, faultyLookup);
    faultyName = nullptr;
    return f.output.packedBytes();
}

TEST(DirectionalBlurTeardown, EachCheckedStepShowsItsOwnCode) {
    const struct { const char* faulty; int floatCode, eightBitCode; } cases[] = {
        // Released after the read-back: only the float format checks, and its code replaces
        // the finished frame; the 8-bit frame keeps its picture (code 0).
        {"glBindFramebufferEXT", 280000 + GL_INVALID_ENUM, 0},
        {"glDeleteFramebuffersEXT", 290000 + GL_INVALID_VALUE, 0},
        // The first pass's deletion fails: detaching its fragment shader, deleting its program.
        {"glDetachShader", 400283, 400283},
        {"glDeleteProgram", 400287, 400287},
    };
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        const std::vector<uint8_t> finished = renderWith(nullptr, format);
        BlurFrame like(directionalBlur, 33, 19, format);
        for (const auto& c : cases) {
            const int code = format == PixelFormatBgraFloat ? c.floatCode : c.eightBitCode;
            const std::vector<uint8_t> shown = renderWith(c.faulty, format);
            if (code)
                EXPECT_EQ(errorPicture(like.output, code), shown) << c.faulty << " " << code;
            else
                EXPECT_EQ(finished, shown) << c.faulty;
        }
    }
}

}  // namespace
