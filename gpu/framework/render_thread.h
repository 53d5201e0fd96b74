// The render thread of a GPU frame. The skeleton (hidden window, context, driver checks,
// entry points, optional transparency scan, textures, framebuffer, read-back, teardown,
// thumbnail flattening, error picture) is the framework's; a transition describes only its
// own part in a TransitionRender: its textures and its pass chain.
#pragma once

#include "gl_entry_points.h"
#include "gpu_job.h"
#include "render_error.h"
#include "shader_pass.h"
#include "transparency_scan.h"

#include <cstdint>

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
    const TextureSpec* specs;   // the frame's textures as created
};

struct TransitionRender {
    bool scansSources;           // run the transparency scan before the uploads
    const TextureSpec* textures;
    int32_t textureCount;        // at most maxFrameTextures
    int32_t framebufferTexture;  // index of the texture the framebuffer is created with
    const PassProgram* programs; // the transition's pass programs, handed to its chain
    // Runs the pass chain; 0 and the index of the texture holding the result, or a code.
    int32_t (*runChain)(const FrameContext& frame, int32_t* resultTexture);
    int32_t programCount = 0;    // entries of `programs` (every program the chain may build)
    // When set, adjusts a copy of `textures` for this frame after the transparency scan and
    // before any upload: the clip a texture holds, its wrap and filter modes, its size.
    void (*describeFrame)(const MyThreadInData& job, const EmptySources& empty,
                          TextureSpec* textures) = nullptr;
    // When set, a float frame checks the release of its framebuffer after the read-back: a
    // GL error unbinding it or deleting it ends the frame with its code, and the error
    // picture replaces the finished result.
    bool checksFloatRelease = false;
};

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
