// The render thread of a GPU frame. The skeleton (hidden window, context, driver checks,
// entry points, optional transparency scan, textures, framebuffer, read-back, teardown,
// thumbnail flattening, error picture) is the framework's; a transition describes only its
// own part in a TransitionRender (see describeRender): its textures, its programs, the values
// it derives once a frame and its pass chain.
#pragma once

#include "gl_entry_points.h"
#include "gpu_job.h"
#include "render_error.h"
#include "shader_pass.h"
#include "transparency_scan.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace gpufx {

enum TextureContent : int32_t { textureOutgoing, textureIncoming, textureWork };

// One texture of a frame, in creation order. A clip texture has the frame's size, the path's
// data type and its clip's row bytes; a work texture starts empty, with the frame's size and
// the path's data type unless it names its own (a noise texture, say). Mipmaps are generated
// when the minification filter asks for them. The border colour stays GL's default,
// transparent black.
struct TextureSpec {
    TextureContent content;
    GLint magFilter, minFilter, wrapS, wrapT;
    int32_t width = 0, height = 0;  // 0: the frame's
    GLenum dataType = 0;            // 0: the path's (GL_UNSIGNED_BYTE or GL_FLOAT)
};

enum : int32_t { maxFrameTextures = 8 };

// What a transition's pass chain is handed.
struct FrameContext {
    const MyThreadInData& job;  // the render thread's copy
    GLenum dataType;            // GL_UNSIGNED_BYTE or GL_FLOAT
    EmptySources empty;         // both false unless the transition scans its sources
    const GlFunctions& gl;
    const GLuint* textures;     // in the order of TransitionRender::textures
    const PassProgram* programs;
};

// The values a transition derives from a frame's job (its record decoded, the chain the scan
// chose, ...), kept by the framework from the transition's describeFrame to its chain: any
// trivially copyable struct of at most maxFrameValueBytes (see describeRender).
enum : size_t { maxFrameValueBytes = 256 };
struct FrameValues {
    alignas(16) unsigned char bytes[maxFrameValueBytes];
};

struct TransitionRender {
    const TextureSpec* textures;  // in creation order
    int32_t textureCount;         // at most maxFrameTextures
    int32_t framebufferTexture;   // index of the texture the framebuffer is created with
    const PassProgram* programs;  // every program the chain may build, handed to it
    int32_t programCount;
    // Once a frame, after the transparency scan and before any upload: derives the frame's
    // values into `values` and adjusts a copy of `textures` for this frame (the clip a texture
    // holds, its wrap and filter modes, a work texture's own size and data type).
    void (*describeFrame)(const MyThreadInData& job, const EmptySources& empty,
                          TextureSpec* textures, FrameValues& values);
    // Runs the pass chain with the values describeFrame derived; 0 and the index of the
    // texture holding the result, or a code.
    int32_t (*runChain)(const FrameContext& frame, const FrameValues& values, int32_t* resultTexture);
    bool scansSources;        // run the transparency scan before the uploads
    // A float frame checks the release of its framebuffer after the read-back: a GL error
    // unbinding it or deleting it ends the frame with its code, and the error picture replaces
    // the finished result.
    bool checksFloatRelease;
};

// What a transition asks of the frame beyond uploads, chain and read-back.
enum RenderOptions : uint32_t {
    noRenderOptions = 0,
    scanSources = 1,        // TransitionRender::scansSources
    checkFloatRelease = 2,  // TransitionRender::checksFloatRelease
};
constexpr RenderOptions operator|(RenderOptions a, RenderOptions b) {
    return RenderOptions(uint32_t(a) | uint32_t(b));
}

// The texture of TransitionRender::textures the frame's framebuffer is created with.
struct FramebufferTexture {
    int32_t index;
};

// The framework's two calls of a transition's own typed pair
//   Values describe(const MyThreadInData& job, const EmptySources& empty, TextureSpec* textures);
//   int32_t chain(const FrameContext& frame, const Values& values, int32_t* resultTexture);
// with what `describe` returned kept in the frame's FrameValues in between.
template <auto describe, auto chain>
struct FrameSteps {
    using Values = decltype(describe(std::declval<const MyThreadInData&>(),
                                     std::declval<const EmptySources&>(),
                                     std::declval<TextureSpec*>()));
    static_assert(std::is_trivially_copyable<Values>::value, "frame values are plain data");
    static_assert(sizeof(Values) <= maxFrameValueBytes && alignof(Values) <= alignof(FrameValues),
                  "frame values fit FrameValues");

    static void describeFrame(const MyThreadInData& job, const EmptySources& empty,
                              TextureSpec* textures, FrameValues& values) {
        new (values.bytes) Values(describe(job, empty, textures));
    }
    static int32_t runChain(const FrameContext& frame, const FrameValues& values,
                            int32_t* resultTexture) {
        return chain(frame, *std::launder(reinterpret_cast<const Values*>(values.bytes)), resultTexture);
    }
};

// A TransitionRender whose describeFrame and runChain are those of `Steps`.
template <class Steps>
constexpr TransitionRender renderWithSteps(const TextureSpec* textures, int32_t textureCount,
                                           FramebufferTexture framebuffer,
                                           const PassProgram* programs, int32_t programCount,
                                           RenderOptions options) {
    return {textures, textureCount, framebuffer.index, programs, programCount,
            Steps::describeFrame, Steps::runChain, (options & scanSources) != 0,
            (options & checkFloatRelease) != 0};
}

// A transition's render from its tables and its typed pair (see FrameSteps): `describeFrame`
// decodes the record once a frame, adjusts the textures where they change per frame and
// returns the values its chain needs; `runChain` runs the passes with them. The counts of
// textures and programs are those of the tables.
template <auto describeFrame, auto runChain, size_t TextureCount, size_t ProgramCount>
constexpr TransitionRender describeRender(const TextureSpec (&textures)[TextureCount],
                                          FramebufferTexture framebuffer,
                                          const PassProgram (&programs)[ProgramCount],
                                          RenderOptions options = noRenderOptions) {
    static_assert(TextureCount <= maxFrameTextures, "at most maxFrameTextures textures");
    return renderWithSteps<FrameSteps<describeFrame, runChain>>(
        textures, int32_t(TextureCount), framebuffer, programs, int32_t(ProgramCount), options);
}

// The same for a transition of one program.
template <auto describeFrame, auto runChain, size_t TextureCount>
constexpr TransitionRender describeRender(const TextureSpec (&textures)[TextureCount],
                                          FramebufferTexture framebuffer, const PassProgram& program,
                                          RenderOptions options = noRenderOptions) {
    static_assert(TextureCount <= maxFrameTextures, "at most maxFrameTextures textures");
    return renderWithSteps<FrameSteps<describeFrame, runChain>>(
        textures, int32_t(TextureCount), framebuffer, &program, 1, options);
}

// Defined by each GPU transition.
extern const TransitionRender transitionRender;

// The thread body the render handler starts: the whole frame with the module's transition.
int32_t gpuRenderThread(MyThreadInData* job);

// The same with any transition description and entry-point lookup (the frame's context is
// current when `lookup` runs). Always 0; failures end in the error picture.
int32_t renderTransitionFrame(const MyThreadInData* job, const TransitionRender& transition,
                              GlProcLookup lookup);

// Steps of the skeleton, usable on their own in a current context.
int32_t uploadTexture(const GlFunctions& gl, GLuint* texture, int32_t width, int32_t height,
                      GLenum type, const void* pixels, int32_t rowBytes, GLint magFilter,
                      GLint minFilter, GLint wrapS, GLint wrapT);
int32_t createFramebuffer(const GlFunctions& gl, GLuint* renderbuffer, GLuint* framebuffer,
                          GLuint texture, int32_t width, int32_t height);
// Unbinds and deletes the frame's framebuffer: 0, or 280000 / 290000 + the GL error of the
// step that failed (read once, so the code keeps it).
int32_t releaseFramebufferChecked(const GlFunctions& gl, GLuint framebuffer);
int32_t readBackTexture(GLuint texture, int32_t width, int32_t height, GLenum type, void* pixels,
                        int32_t rowBytes);

// An 8-bit output frame of exactly 160 x 120 (the host's thumbnail) is composited over grey
// 63 and made opaque; any other size is left alone.
void flattenThumbnail(const MyThreadInData& job);

// A hidden window with a current OpenGL context, made and released on one thread.
struct GlWindow {
    HWND window = nullptr;
    HDC deviceContext = nullptr;
    HGLRC context = nullptr;
};
// 0, or 500002..500007 with everything made so far released again.
int32_t openGlContext(GlWindow& w);
void closeGlContext(GlWindow& w);

}  // namespace gpufx
