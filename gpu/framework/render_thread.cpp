/*
 * Renders one transition frame on a separate thread, using a hidden window's OpenGL context.
 * renderTransitionFrame copies the job and calls renderSteps, which chooses the GL data type and
 * the error painter from the pixel format. renderSteps then opens the context and loads entry
 * points. Next drawFrame runs the optional transparency scan, describeFrame, the uploads, the
 * framebuffer, the transition's chain and the read-back. Finally renderSteps releases the
 * framebuffer, deletes the textures, closes the context and flattens an 8-bit thumbnail. Each step
 * returns 0 or a six-digit code, and the first nonzero code is painted into the output frame and
 * ends the frame.
 */
#include "render_thread.h"

#include "host_interface.h"

#include <cstring>
#include <vector>

namespace gpufx {

namespace {

// Whether rows `rowBytes` apart start on whole pixels of the path's type.
bool wholePixels(GLenum type, int32_t rowBytes) {
    // A float BGRA pixel is 16 bytes and an 8-bit one is 4. Example: 8-bit rows of 6404 bytes hold
    // exactly 1601 pixels, while rows of 6402 bytes do not.
    if (type == GL_FLOAT) return rowBytes % 16 == 0;
    if (type == GL_UNSIGNED_BYTE) return rowBytes % 4 == 0;
    return true;
}

int32_t rowLength(GLenum type, int32_t rowBytes) {
    // Converts a row's byte distance to pixels, e.g. float rows of 25600 bytes give 1600. For any
    // other type the result is 0, which GL reads as "use the width".
    if (type == GL_FLOAT) return rowBytes >> 4;
    if (type == GL_UNSIGNED_BYTE) return rowBytes >> 2;
    return 0;
}

// Textures, renderbuffer and framebuffer of one frame; on a failure they go with the context.
struct FrameObjects {
    // Zero means not created yet. drawFrame fills these in order, so after a failure only the
    // entries made so far are nonzero.
    GLuint textures[maxFrameTextures] = {};
    GLuint renderbuffer = 0, framebuffer = 0;
};

// Steps 5 to 9 of a frame in a current context; 0 or the failing step's code.
int32_t drawFrame(const MyThreadInData& job, const TransitionRender& t, const GlFunctions& gl,
                  GLenum type, FrameObjects& objects) {
    // The scan runs on the layout that matches the path. A transition that does not scan sees both
    // sources as present.
    const EmptySources empty = t.scansSources ? detectEmptySources(job, type == GL_UNSIGNED_BYTE)
                                              : EmptySources{false, false};
    // A count outside 1..maxFrameTextures would overrun specs and objects.textures. It therefore
    // ends the frame with 310000 before any GL object is made.
    if (t.textureCount < 1 || t.textureCount > maxFrameTextures) return codeUploadBase;
    TextureSpec specs[maxFrameTextures];
    // describeFrame adjusts this copy, so the transition's own table is the same at the start of
    // every frame.
    for (int32_t i = 0; i < t.textureCount; ++i) specs[i] = t.textures[i];
    FrameValues values;
    t.describeFrame(job, empty, specs, values);
    for (int32_t i = 0; i < t.textureCount; ++i) {
        const TextureSpec& s = specs[i];
        // A work texture gets null pixels and row bytes of 0. It is therefore allocated empty and
        // never takes the row-by-row path.
        const void* pixels = s.content == textureOutgoing   ? job.outgoingPixels
                             : s.content == textureIncoming ? job.incomingPixels
                                                            : nullptr;
        const int32_t rowBytes = s.content == textureOutgoing   ? job.outgoingRowBytes
                                 : s.content == textureIncoming ? job.incomingRowBytes
                                                                : 0;
        const bool own = s.content == textureWork;
        // Only a work texture can override size and data type; a spec width or height of 0 falls
        // back to the job's.
        const int32_t width = own && s.width > 0 ? s.width : job.width;
        const int32_t height = own && s.height > 0 ? s.height : job.height;
        const GLenum textureType = own && s.dataType ? s.dataType : type;
        if (const int32_t code = uploadTexture(gl, &objects.textures[i], width, height,
                                               textureType, pixels, rowBytes, s.magFilter,
                                               s.minFilter, s.wrapS, s.wrapT))
            return code;
    }
    // The framebuffer is made after all uploads and is bound to the texture the transition names,
    // with the frame's size.
    if (const int32_t code = createFramebuffer(gl, &objects.renderbuffer, &objects.framebuffer,
                                               objects.textures[t.framebufferTexture], job.width,
                                               job.height))
        return code;
    const FrameContext frame{job, type, empty, gl, objects.textures, t.programs};
    // result starts at -1, so a chain that returns 0 without setting it fails the range check
    // below with 330000.
    int32_t result = -1;
    if (const int32_t code = t.runChain(frame, values, &result)) return code;
    if (result < 0 || result >= t.textureCount) return codeReadBackBase;
    return readBackTexture(objects.textures[result], job.width, job.height, type,
                           job.outputPixels, job.outputRowBytes);
}

int32_t renderSteps(const MyThreadInData& job, const TransitionRender& t, GlProcLookup lookup) {
    GLenum type;
    // The painter is chosen together with the type, so every later failure paints in the frame's
    // own format.
    void (*paint)(MyThreadInData, int);
    if (job.pixelFormat == PixelFormatBgra8) {
        type = GL_UNSIGNED_BYTE;
        paint = paintErrorFrame8;
    } else if (job.pixelFormat == PixelFormatBgraFloat) {
        type = GL_FLOAT;
        paint = paintErrorFrameFloat;
    } else {
        return 0;  // a format the module does not offer: the frame stays as it is
    }

    GlWindow w;
    // openGlContext has already released what it made, so only the picture remains to be painted.
    if (const int32_t code = openGlContext(w)) {
        paint(job, code);
        return 0;
    }
    GlFunctions gl;
    if (const int32_t code = loadGlEntryPoints(gl, lookup)) {
        // The missing-framebuffer-extension code closes the context before painting. Every other
        // entry-point code paints first and closes afterwards.
        if (code == codeNoFramebufferExtension) {
            closeGlContext(w);
            paint(job, code);
        } else {
            paint(job, code);
            closeGlContext(w);
        }
        return 0;
    }
    FrameObjects objects;
    // On a failure the GL objects made so far are not deleted one by one; the picture is painted
    // and then the context is closed.
    if (const int32_t code = drawFrame(job, t, gl, type, objects)) {
        paint(job, code);
        closeGlContext(w);
        return 0;
    }
    // The release is checked by every frame; only a transition that asks for it turns a
    // failed release of a float frame into the error picture.
    const int32_t releaseCode = releaseFramebufferChecked(gl, objects.framebuffer);
    // The framebuffer is released after the read-back, so the result is already in the output
    // frame. Example: a float frame of a transition with checksFloatRelease whose unbind fails
    // shows 280000 plus the GL error instead of the result. An 8-bit frame keeps its result.
    if (releaseCode && t.checksFloatRelease && type == GL_FLOAT) {
        paint(job, releaseCode);
        closeGlContext(w);
        return 0;
    }
    // The textures are deleted explicitly; the renderbuffer is left to the closing of the context.
    for (int32_t i = 0; i < t.textureCount; ++i) glDeleteTextures(1, &objects.textures[i]);
    closeGlContext(w);
    // Only the 8-bit path flattens, and flattenThumbnail acts only on frames of 160 x 120.
    if (type == GL_UNSIGNED_BYTE) flattenThumbnail(job);
    return 0;
}

}  // namespace

int32_t openGlContext(GlWindow& w) {
    // Reset first, so w holds only handles made by this call and a failure returns it all null.
    w = GlWindow();
    // A message-only window (parent HWND_MESSAGE) supplies a device context for the GL context
    // without ever being shown.
    w.window = CreateWindowExA(0, "STATIC", "GL", 0x23, 0, 0, 50, 50, HWND_MESSAGE, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    if (!w.window) return codeNoWindow;
    w.deviceContext = GetDC(w.window);
    if (!w.deviceContext) {
        DestroyWindow(w.window);
        w = GlWindow();
        return codeNoDeviceContext;
    }
    PIXELFORMATDESCRIPTOR pfd;
    std::memset(&pfd, 0, sizeof pfd);
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 96;
    pfd.cDepthBits = 8;
    pfd.iLayerType = PFD_MAIN_PLANE;
    int32_t code = 0;
    // ChoosePixelFormat returns the closest format the driver has, which need not have the bit
    // depths requested.
    const int format = ChoosePixelFormat(w.deviceContext, &pfd);
    // The chain stops at the first failure, because each step needs the result of the one before
    // it.
    if (!format)
        code = codeNoPixelFormat;
    else if (!SetPixelFormat(w.deviceContext, format, &pfd))
        code = codeSetPixelFormatFailed;
    else if (!(w.context = wglCreateContext(w.deviceContext)))
        code = codeNoRenderingContext;
    else if (!wglMakeCurrent(w.deviceContext, w.context)) {
        // A context that could not be made current is deleted here, because the common cleanup
        // below releases only the device context and the window.
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(w.context);
        code = codeMakeCurrentFailed;
    }
    if (code) {
        ReleaseDC(w.window, w.deviceContext);
        DestroyWindow(w.window);
        w = GlWindow();
    }
    return code;
}

void closeGlContext(GlWindow& w) {
    // Unbinds the context first, then releases in reverse order of creation: context, device
    // context, window.
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(w.context);
    ReleaseDC(w.window, w.deviceContext);
    DestroyWindow(w.window);
    w = GlWindow();
}

int32_t uploadTexture(const GlFunctions& gl, GLuint* texture, int32_t width, int32_t height,
                      GLenum type, const void* pixels, int32_t rowBytes, GLint magFilter,
                      GLint minFilter, GLint wrapS, GLint wrapT) {
    // GL counts a row length in whole pixels. Rows whose byte distance is not a whole number
    // of pixels would be read from the wrong places (and a read-back would write into the
    // host's row padding), so such a frame goes up row by row.
    const bool rowByRow = pixels && !wholePixels(type, rowBytes);
    // An alignment of 1 stops GL from adding padding of its own on top of the row length.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A row-by-row upload sends one row per call, so its row length is 0 (the width).
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowByRow ? 0 : rowLength(type, rowBytes));
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    // In the row-by-row case this call only allocates storage; the rows follow one at a time.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, type, rowByRow ? nullptr : pixels);
    // Example: 8-bit rows of 6402 bytes at a height of 1080 give 1080 one-row calls, with row y
    // starting at byte y x 6402.
    if (rowByRow)
        for (int32_t y = 0; y < height; ++y)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, 1, GL_BGRA, type,
                            static_cast<const char*>(pixels) + size_t(y) * size_t(rowBytes));
    // One glGetError covers the allocation and every row. Example: GL_INVALID_VALUE (1281) gives
    // 311281.
    if (const GLenum e = glGetError()) return codeUploadBase + int32_t(e);
    // The parameters are set after the error check, so their own errors do not change this result.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
    // Only GL_LINEAR_MIPMAP_LINEAR in either filter causes mipmaps to be generated, through the
    // EXT entry point in gl.
    if (minFilter == GL_LINEAR_MIPMAP_LINEAR || magFilter == GL_LINEAR_MIPMAP_LINEAR)
        gl.glGenerateMipmapEXT(GL_TEXTURE_2D);
    return 0;
}

int32_t createFramebuffer(const GlFunctions& gl, GLuint* renderbuffer, GLuint* framebuffer,
                          GLuint texture, int32_t width, int32_t height) {
    GLenum e;
    // glGetError is read right after each call, so the code names the failing step. Example:
    // GL_INVALID_OPERATION (1282) on the renderbuffer bind gives 221282.
    gl.glGenRenderbuffersEXT(1, renderbuffer);
    if ((e = glGetError())) return codeRenderbufferGenBase + int32_t(e);
    gl.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, *renderbuffer);
    if ((e = glGetError())) return codeRenderbufferBindBase + int32_t(e);
    gl.glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT, width, height);
    if ((e = glGetError())) return codeRenderbufferStorageBase + int32_t(e);
    gl.glGenFramebuffersEXT(1, framebuffer);
    if ((e = glGetError())) return codeFramebufferGenBase + int32_t(e);
    gl.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, *framebuffer);
    if ((e = glGetError())) return codeFramebufferBindBase + int32_t(e);
    gl.glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D,
                                 texture, 0);
    if ((e = glGetError())) return codeFramebufferAttachBase + int32_t(e);
    // A complete framebuffer gives 0. Otherwise the result is 400000 plus any pending GL error, or
    // 400000 alone if none is pending.
    if (gl.glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT) return 0;
    return codeFramebufferIncompleteBase + int32_t(glGetError());
}

int32_t releaseFramebufferChecked(const GlFunctions& gl, GLuint framebuffer) {
    // Binding 0 restores the default framebuffer before the delete.
    gl.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    if (const GLenum e = glGetError()) return codeFramebufferUnbindBase + int32_t(e);
    gl.glDeleteFramebuffersEXT(1, &framebuffer);
    if (const GLenum e = glGetError()) return codeFramebufferDeleteBase + int32_t(e);
    return 0;
}

int32_t readBackTexture(GLuint texture, int32_t width, int32_t height, GLenum type, void* pixels,
                        int32_t rowBytes) {
    // An alignment of 1 matches the packed rows assumed below and the byte-exact row length.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, texture);
    // With whole-pixel rows, GL writes straight into the host buffer and steps over each row's
    // padding through the row length.
    if (wholePixels(type, rowBytes)) {
        glPixelStorei(GL_PACK_ROW_LENGTH, rowLength(type, rowBytes));
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, type, pixels);
    } else {
        // Read packed, then copy each row to its place, leaving the padding alone.
        const size_t row = size_t(width) * (type == GL_FLOAT ? 16 : 4);
        // A negative height gives an empty buffer instead of a huge size.
        std::vector<char> packed(row * size_t(height > 0 ? height : 0));
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, type, packed.data());
        if (glGetError() == GL_NO_ERROR)
            for (int32_t y = 0; y < height; ++y)
                std::memcpy(static_cast<char*>(pixels) + size_t(y) * size_t(rowBytes),
                            packed.data() + size_t(y) * row, row);
    }
    if (const GLenum e = glGetError()) return codeReadBackBase + int32_t(e);
    return 0;
}

void flattenThumbnail(const MyThreadInData& job) {
    // Any other size, or a missing output buffer, leaves the frame untouched.
    if (job.width != 160 || job.height != 120 || !job.outputPixels) return;
    // The row offset is rowBytes rounded down to a multiple of 4.
    const int stride = job.outputRowBytes / 4;
    for (int y = 0; y < 120; ++y) {
        uint8_t* row = static_cast<uint8_t*>(job.outputPixels) + size_t(y) * stride * 4;
        for (int x = 0; x < 160; ++x) {
            uint8_t* p = row + x * 4;
            // Example: channel 200 with alpha 128 gives a ≈ 0.502 and grey ≈ 31.38, so the value
            // is 100.39 + 31.38 = 131.77, stored as 131. Alpha 255 keeps the channel, and alpha 0
            // gives 63.
            const float a = p[3] / 255.0f;
            const double grey = (1.0 - a) * 63.0;
            for (int c = 0; c < 3; ++c) {
                const double v = double(float(p[c] * a)) + grey;
                const int32_t t = int32_t(v);
                p[c] = uint8_t(t > 255 ? 255 : t);
            }
            p[3] = 255;
        }
    }
}

int32_t renderTransitionFrame(const MyThreadInData* jobPointer, const TransitionRender& t,
                              GlProcLookup lookup) {
    // Nothing may leave the render thread; a failure here has nothing left to paint with.
    try {
        const MyThreadInData job = *jobPointer;
        // The result is not needed: every failure has already been painted inside renderSteps.
        renderSteps(job, t, lookup);
    } catch (...) {
    }
    return 0;
}

int32_t gpuRenderThread(MyThreadInData* job) {
    // wglGetProcAddress resolves only for a current context, and renderSteps opens the context
    // before it loads entry points.
    return renderTransitionFrame(job, transitionRender, wglGetProcAddress);
}

}  // namespace gpufx
