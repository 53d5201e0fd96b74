// The OpenGL functions beyond 1.1 that a GPU frame may call: the 17 functions of the
// framebuffer-object extension and the 94 of OpenGL 2.0, in the order they are fetched with
// wglGetProcAddress in each frame's own context.
#pragma once

#include <windows.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdint>

#define GL_FRAMEBUFFER_ENTRY_POINTS(X) \
    X(glBindFramebufferEXT, PFNGLBINDFRAMEBUFFEREXTPROC) \
    X(glBindRenderbufferEXT, PFNGLBINDRENDERBUFFEREXTPROC) \
    X(glCheckFramebufferStatusEXT, PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC) \
    X(glDeleteFramebuffersEXT, PFNGLDELETEFRAMEBUFFERSEXTPROC) \
    X(glDeleteRenderbuffersEXT, PFNGLDELETERENDERBUFFERSEXTPROC) \
    X(glFramebufferRenderbufferEXT, PFNGLFRAMEBUFFERRENDERBUFFEREXTPROC) \
    X(glFramebufferTexture1DEXT, PFNGLFRAMEBUFFERTEXTURE1DEXTPROC) \
    X(glFramebufferTexture2DEXT, PFNGLFRAMEBUFFERTEXTURE2DEXTPROC) \
    X(glFramebufferTexture3DEXT, PFNGLFRAMEBUFFERTEXTURE3DEXTPROC) \
    X(glGenFramebuffersEXT, PFNGLGENFRAMEBUFFERSEXTPROC) \
    X(glGenRenderbuffersEXT, PFNGLGENRENDERBUFFERSEXTPROC) \
    X(glGenerateMipmapEXT, PFNGLGENERATEMIPMAPEXTPROC) \
    X(glGetFramebufferAttachmentParameterivEXT, PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVEXTPROC) \
    X(glGetRenderbufferParameterivEXT, PFNGLGETRENDERBUFFERPARAMETERIVEXTPROC) \
    X(glIsFramebufferEXT, PFNGLISFRAMEBUFFEREXTPROC) \
    X(glIsRenderbufferEXT, PFNGLISRENDERBUFFEREXTPROC) \
    X(glRenderbufferStorageEXT, PFNGLRENDERBUFFERSTORAGEEXTPROC) \

#define GL_VERSION_2_0_ENTRY_POINTS(X) \
    X(glAttachShader, PFNGLATTACHSHADERPROC) \
    X(glBindAttribLocation, PFNGLBINDATTRIBLOCATIONPROC) \
    X(glBlendEquationSeparate, PFNGLBLENDEQUATIONSEPARATEPROC) \
    X(glCompileShader, PFNGLCOMPILESHADERPROC) \
    X(glCreateProgram, PFNGLCREATEPROGRAMPROC) \
    X(glCreateShader, PFNGLCREATESHADERPROC) \
    X(glDeleteProgram, PFNGLDELETEPROGRAMPROC) \
    X(glDeleteShader, PFNGLDELETESHADERPROC) \
    X(glDetachShader, PFNGLDETACHSHADERPROC) \
    X(glDisableVertexAttribArray, PFNGLDISABLEVERTEXATTRIBARRAYPROC) \
    X(glDrawBuffers, PFNGLDRAWBUFFERSPROC) \
    X(glEnableVertexAttribArray, PFNGLENABLEVERTEXATTRIBARRAYPROC) \
    X(glGetActiveAttrib, PFNGLGETACTIVEATTRIBPROC) \
    X(glGetActiveUniform, PFNGLGETACTIVEUNIFORMPROC) \
    X(glGetAttachedShaders, PFNGLGETATTACHEDSHADERSPROC) \
    X(glGetAttribLocation, PFNGLGETATTRIBLOCATIONPROC) \
    X(glGetProgramInfoLog, PFNGLGETPROGRAMINFOLOGPROC) \
    X(glGetProgramiv, PFNGLGETPROGRAMIVPROC) \
    X(glGetShaderInfoLog, PFNGLGETSHADERINFOLOGPROC) \
    X(glGetShaderSource, PFNGLGETSHADERSOURCEPROC) \
    X(glGetShaderiv, PFNGLGETSHADERIVPROC) \
    X(glGetUniformLocation, PFNGLGETUNIFORMLOCATIONPROC) \
    X(glGetUniformfv, PFNGLGETUNIFORMFVPROC) \
    X(glGetUniformiv, PFNGLGETUNIFORMIVPROC) \
    X(glGetVertexAttribPointerv, PFNGLGETVERTEXATTRIBPOINTERVPROC) \
    X(glGetVertexAttribdv, PFNGLGETVERTEXATTRIBDVPROC) \
    X(glGetVertexAttribfv, PFNGLGETVERTEXATTRIBFVPROC) \
    X(glGetVertexAttribiv, PFNGLGETVERTEXATTRIBIVPROC) \
    X(glIsProgram, PFNGLISPROGRAMPROC) \
    X(glIsShader, PFNGLISSHADERPROC) \
    X(glLinkProgram, PFNGLLINKPROGRAMPROC) \
    X(glShaderSource, PFNGLSHADERSOURCEPROC) \
    X(glStencilFuncSeparate, PFNGLSTENCILFUNCSEPARATEPROC) \
    X(glStencilMaskSeparate, PFNGLSTENCILMASKSEPARATEPROC) \
    X(glStencilOpSeparate, PFNGLSTENCILOPSEPARATEPROC) \
    X(glUniform1f, PFNGLUNIFORM1FPROC) \
    X(glUniform1fv, PFNGLUNIFORM1FVPROC) \
    X(glUniform1i, PFNGLUNIFORM1IPROC) \
    X(glUniform1iv, PFNGLUNIFORM1IVPROC) \
    X(glUniform2f, PFNGLUNIFORM2FPROC) \
    X(glUniform2fv, PFNGLUNIFORM2FVPROC) \
    X(glUniform2i, PFNGLUNIFORM2IPROC) \
    X(glUniform2iv, PFNGLUNIFORM2IVPROC) \
    X(glUniform3f, PFNGLUNIFORM3FPROC) \
    X(glUniform3fv, PFNGLUNIFORM3FVPROC) \
    X(glUniform3i, PFNGLUNIFORM3IPROC) \
    X(glUniform3iv, PFNGLUNIFORM3IVPROC) \
    X(glUniform4f, PFNGLUNIFORM4FPROC) \
    X(glUniform4fv, PFNGLUNIFORM4FVPROC) \
    X(glUniform4i, PFNGLUNIFORM4IPROC) \
    X(glUniform4iv, PFNGLUNIFORM4IVPROC) \
    X(glUniformMatrix2fv, PFNGLUNIFORMMATRIX2FVPROC) \
    X(glUniformMatrix3fv, PFNGLUNIFORMMATRIX3FVPROC) \
    X(glUniformMatrix4fv, PFNGLUNIFORMMATRIX4FVPROC) \
    X(glUseProgram, PFNGLUSEPROGRAMPROC) \
    X(glValidateProgram, PFNGLVALIDATEPROGRAMPROC) \
    X(glVertexAttrib1d, PFNGLVERTEXATTRIB1DPROC) \
    X(glVertexAttrib1dv, PFNGLVERTEXATTRIB1DVPROC) \
    X(glVertexAttrib1f, PFNGLVERTEXATTRIB1FPROC) \
    X(glVertexAttrib1fv, PFNGLVERTEXATTRIB1FVPROC) \
    X(glVertexAttrib1s, PFNGLVERTEXATTRIB1SPROC) \
    X(glVertexAttrib1sv, PFNGLVERTEXATTRIB1SVPROC) \
    X(glVertexAttrib2d, PFNGLVERTEXATTRIB2DPROC) \
    X(glVertexAttrib2dv, PFNGLVERTEXATTRIB2DVPROC) \
    X(glVertexAttrib2f, PFNGLVERTEXATTRIB2FPROC) \
    X(glVertexAttrib2fv, PFNGLVERTEXATTRIB2FVPROC) \
    X(glVertexAttrib2s, PFNGLVERTEXATTRIB2SPROC) \
    X(glVertexAttrib2sv, PFNGLVERTEXATTRIB2SVPROC) \
    X(glVertexAttrib3d, PFNGLVERTEXATTRIB3DPROC) \
    X(glVertexAttrib3dv, PFNGLVERTEXATTRIB3DVPROC) \
    X(glVertexAttrib3f, PFNGLVERTEXATTRIB3FPROC) \
    X(glVertexAttrib3fv, PFNGLVERTEXATTRIB3FVPROC) \
    X(glVertexAttrib3s, PFNGLVERTEXATTRIB3SPROC) \
    X(glVertexAttrib3sv, PFNGLVERTEXATTRIB3SVPROC) \
    X(glVertexAttrib4Nbv, PFNGLVERTEXATTRIB4NBVPROC) \
    X(glVertexAttrib4Niv, PFNGLVERTEXATTRIB4NIVPROC) \
    X(glVertexAttrib4Nsv, PFNGLVERTEXATTRIB4NSVPROC) \
    X(glVertexAttrib4Nub, PFNGLVERTEXATTRIB4NUBPROC) \
    X(glVertexAttrib4Nubv, PFNGLVERTEXATTRIB4NUBVPROC) \
    X(glVertexAttrib4Nuiv, PFNGLVERTEXATTRIB4NUIVPROC) \
    X(glVertexAttrib4Nusv, PFNGLVERTEXATTRIB4NUSVPROC) \
    X(glVertexAttrib4bv, PFNGLVERTEXATTRIB4BVPROC) \
    X(glVertexAttrib4d, PFNGLVERTEXATTRIB4DPROC) \
    X(glVertexAttrib4dv, PFNGLVERTEXATTRIB4DVPROC) \
    X(glVertexAttrib4f, PFNGLVERTEXATTRIB4FPROC) \
    X(glVertexAttrib4fv, PFNGLVERTEXATTRIB4FVPROC) \
    X(glVertexAttrib4iv, PFNGLVERTEXATTRIB4IVPROC) \
    X(glVertexAttrib4s, PFNGLVERTEXATTRIB4SPROC) \
    X(glVertexAttrib4sv, PFNGLVERTEXATTRIB4SVPROC) \
    X(glVertexAttrib4ubv, PFNGLVERTEXATTRIB4UBVPROC) \
    X(glVertexAttrib4uiv, PFNGLVERTEXATTRIB4UIVPROC) \
    X(glVertexAttrib4usv, PFNGLVERTEXATTRIB4USVPROC) \
    X(glVertexAttribPointer, PFNGLVERTEXATTRIBPOINTERPROC) \
    X(glActiveTexture, PFNGLACTIVETEXTUREPROC) \

namespace gpufx {

enum : int {
    glFramebufferEntryPointCount = 17,
    glVersion20EntryPointCount = 94,
    glEntryPointCount = glFramebufferEntryPointCount + glVersion20EntryPointCount,
};

// One frame's table of entry points. Each render thread fills its own table in its own
// context and hands it to everything that draws in that frame; no table is shared between
// frames, so two frames rendering at once on two host threads cannot tear each other's
// pointers, and no pointer fetched in one context is ever called in another.
struct GlFunctions {
#define GL_ENTRY_SLOT(name, type) type name = nullptr;
    GL_FRAMEBUFFER_ENTRY_POINTS(GL_ENTRY_SLOT)
    GL_VERSION_2_0_ENTRY_POINTS(GL_ENTRY_SLOT)
#undef GL_ENTRY_SLOT
};

// The function names in fetch order (glEntryPointCount of them).
extern const char* const glEntryPointNames[glEntryPointCount];

// Looks an entry point up by name in the current context (wglGetProcAddress in a frame).
typedef PROC(WINAPI* GlProcLookup)(LPCSTR name);

// 1 when `name` is one whole blank-separated word of `extensions`, else 0. An empty name or a
// name holding a blank gives 0.
int32_t hasExtensionIn(const char* extensions, const char* name);
// The same, for the current context's extension string.
int32_t hasGlExtension(const char* name);

// The version number at the start of a GL_VERSION string ("2.1.2 Mesa" gives 2.1). A string
// with no number at its start, or no string, gives 0: such a driver cannot be trusted with
// the 2.0 entry points.
float parseGlVersion(const char* version);
// 0 when the version is 2.1 or later, else the code 800000 + trunc(v x 100).
int32_t glVersionFailureCode(float version);

// The code for a table in which a function the framework or a pass calls came back NULL:
// 900000 + its 1-based position in fetch order (900001..900111); 0 when every one is there.
int32_t missingEntryPointCode(const GlFunctions& gl);

// Fills the table in the current context and checks the driver, in this order: the
// framebuffer extension (900211), the framebuffer group, the version (800000 + v x 100), the
// 2.0 group, then every function the framework or a pass calls (900000 + position).
// Returns 0 or the first failing code.
int32_t loadGlEntryPoints(GlFunctions& gl, GlProcLookup lookup);

}  // namespace gpufx
