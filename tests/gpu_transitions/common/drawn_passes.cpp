/*
 * Records what each GL pass of a transition frame actually received. drawnPasses builds a grey job
 * and renders it through a lookup that replaces two entry points. The glUniform1i replacement
 * notes which texture each int uniform pointed at when it was set. The glDeleteProgram replacement
 * first reads back the active uniforms, units 0 to 2, the framebuffer's colour target with its
 * size, and the viewport, then calls the real delete. One DrawnPass is stored per program deleted.
 * The file-level state is valid only during one drawnPasses call.
 */
#include "drawn_passes.h"

#include "gpu_transition.h"
#include "host_interface.h"
#include "render_thread.h"

#include <algorithm>
#include <cstring>

using namespace gpufx;

namespace gpubed {

namespace {

// Points at drawnPasses' local vector only while renderTransitionFrame runs; null otherwise.
std::vector<DrawnPass>* passes = nullptr;
// Filled by readBackAndSetInt and moved into the record when the program is deleted. Each pass
// therefore keeps only the ints set since the previous deletion.
std::map<std::string, IntUniformSet> intsSetSoFar;  // of the pass being drawn
// The real entry points, captured by watchingLookup and called after recording.
PFNGLDELETEPROGRAMPROC realDeleteProgram = nullptr;
PFNGLUNIFORM1IPROC realUniform1i = nullptr;

template <class F>
F entry(const char* name) {
    return reinterpret_cast<F>(wglGetProcAddress(name));
}

// Runs in place of glDeleteProgram while the program still exists, so its uniforms can still be
// read. Names are cut to 63 characters by the 64-byte buffer.
void APIENTRY readBackAndDelete(GLuint program) {
    DrawnPass d;
    GLint count = 0;
    entry<PFNGLGETPROGRAMIVPROC>("glGetProgramiv")(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[64] = {};
        GLint size = 0;
        GLenum type = 0;
        entry<PFNGLGETACTIVEUNIFORMPROC>("glGetActiveUniform")(program, GLuint(i), sizeof name, nullptr,
                                                               &size, &type, name);
        const GLint location = entry<PFNGLGETUNIFORMLOCATIONPROC>("glGetUniformLocation")(program, name);
        // Ints and 2D samplers are read as integers. Every other type is read as floats: 2, 3 or 4
        // components for vec2 to vec4, otherwise only the first.
        if (type == GL_INT || type == GL_SAMPLER_2D) {
            GLint v[4] = {};
            entry<PFNGLGETUNIFORMIVPROC>("glGetUniformiv")(program, location, v);
            d.ints[name] = v[0];
        } else {
            const int n = type == GL_FLOAT_VEC2 ? 2 : type == GL_FLOAT_VEC3 ? 3 : type == GL_FLOAT_VEC4 ? 4 : 1;
            float v[4] = {};
            entry<PFNGLGETUNIFORMFVPROC>("glGetUniformfv")(program, location, v);
            d.values[name] = std::vector<float>(v, v + n);
        }
    }
    // Saves the active unit, walks units 0 to 2 for their 2D bindings, then restores the saved
    // unit, so the renderer's state is as it was.
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    auto activeTexture = entry<PFNGLACTIVETEXTUREPROC>("glActiveTexture");
    for (int u = 0; u < 3; ++u) {
        activeTexture(GL_TEXTURE0 + u);
        GLint t = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &t);
        d.units[u] = GLuint(t);
    }
    activeTexture(GLenum(active));
    // The texture attached as colour 0 of the bound framebuffer. Its level-0 size is read by
    // binding it briefly and then restoring the earlier binding.
    GLint target = 0;
    entry<PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVEXTPROC>("glGetFramebufferAttachmentParameterivEXT")(
        GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME_EXT, &target);
    d.target = GLuint(target);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, d.target);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &d.targetWidth);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &d.targetHeight);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    glGetIntegerv(GL_VIEWPORT, d.viewport);
    // The swap moves the collected ints into the record; the clear leaves the shared map empty for
    // the next pass.
    d.intsWhenSet.swap(intsSetSoFar);
    intsSetSoFar.clear();
    passes->push_back(d);
    realDeleteProgram(program);
}

// The name of the current program's uniform at `location`.
std::string uniformName(GLint location) {
    GLint program = 0, count = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    entry<PFNGLGETPROGRAMIVPROC>("glGetProgramiv")(GLuint(program), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[64] = {};
        GLint size = 0;
        GLenum type = 0;
        entry<PFNGLGETACTIVEUNIFORMPROC>("glGetActiveUniform")(GLuint(program), GLuint(i), sizeof name,
                                                               nullptr, &size, &type, name);
        if (entry<PFNGLGETUNIFORMLOCATIONPROC>("glGetUniformLocation")(GLuint(program), name) == location)
            return name;
    }
    return std::string();
}

// Records the active unit and, for values 0 to 7 taken as unit numbers, the texture bound there.
// The value is then forwarded unchanged.
void APIENTRY readBackAndSetInt(GLint location, GLint value) {
    IntUniformSet set;
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    set.activeUnit = active - GL_TEXTURE0;
    if (value >= 0 && value < 8) {
        auto activeTexture = entry<PFNGLACTIVETEXTUREPROC>("glActiveTexture");
        activeTexture(GL_TEXTURE0 + GLenum(value));
        GLint t = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &t);
        set.texture = GLuint(t);
        activeTexture(GLenum(active));
    }
    const std::string name = uniformName(location);
    // A location with no name is not recorded, but the value is still set.
    if (!name.empty()) intsSetSoFar[name] = set;
    realUniform1i(location, value);
}

// Every name other than the two wrapped ones resolves to the real entry point.
PROC WINAPI watchingLookup(LPCSTR name) {
    PROC p = wglGetProcAddress(name);
    if (std::strcmp(name, "glUniform1i") == 0) {
        realUniform1i = reinterpret_cast<PFNGLUNIFORM1IPROC>(p);
        return reinterpret_cast<PROC>(readBackAndSetInt);
    }
    if (std::strcmp(name, "glDeleteProgram") != 0) return p;
    realDeleteProgram = reinterpret_cast<PFNGLDELETEPROGRAMPROC>(p);
    return reinterpret_cast<PROC>(readBackAndDelete);
}

}  // namespace

std::vector<DrawnPass> drawnPasses(const std::vector<int32_t>& words, float progress, int32_t w,
                                   int32_t h, float pixelAspect) {
    // Every pixel is 0xff808080, opaque grey. Rows are w * 4 bytes in BGRA8.
    std::vector<uint32_t> outgoing(size_t(w) * h, 0xff808080u), incoming(outgoing), output(outgoing);
    MyThreadInData job;
    std::memset(&job, 0, sizeof job);
    job.width = w, job.height = h;
    job.outgoingRowBytes = job.incomingRowBytes = job.outputRowBytes = w * 4;
    job.outgoingPixels = outgoing.data(), job.incomingPixels = incoming.data();
    job.outputPixels = output.data();
    job.pixelFormat = PixelFormatBgra8;
    job.progress = progress;
    job.pixelAspect = pixelAspect;
    // At most maxRecordWords words are copied, for example 9 words give 36 bytes. A shorter list
    // leaves the rest zero from the memset.
    std::memcpy(job.params, words.data(), std::min(words.size(), size_t(maxRecordWords)) * 4);
    std::vector<DrawnPass> drawn;
    passes = &drawn;
    intsSetSoFar.clear();
    // The renderer resolves its GL entry points through watchingLookup, which installs the two
    // recording wrappers.
    renderTransitionFrame(&job, transitionRender, watchingLookup);
    passes = nullptr;
    return drawn;
}

}  // namespace gpubed
