/*
 * Builds and checks a frame's OpenGL entry-point table. The two X-macro lists expand into the name
 * table, the slot array and the fetch statements in one shared order, so index i of
 * glEntryPointNames names slot i. loadGlEntryPoints drives the checks: extension string, version
 * string, then the first empty slot listed in calledEntryPoints. Both string queries use
 * glGetString, so a context must be current.
 */
#include "gl_entry_points.h"

#include "render_error.h"

#include <cstdio>
#include <cstring>

namespace gpufx {

const char* const glEntryPointNames[glEntryPointCount] = {
#define GL_ENTRY_NAME(name, type) #name,
    GL_FRAMEBUFFER_ENTRY_POINTS(GL_ENTRY_NAME)
    GL_VERSION_2_0_ENTRY_POINTS(GL_ENTRY_NAME)
#undef GL_ENTRY_NAME
};

namespace {

// Every function the framework (framebuffer, mipmaps) and the shader passes (build, draw,
// delete, the uniform setters they offer) call through the table. The other slots are
// fetched for completeness and may stay empty without harm.
const char* const calledEntryPoints[] = {
    "glBindFramebufferEXT", "glBindRenderbufferEXT", "glCheckFramebufferStatusEXT",
    "glDeleteFramebuffersEXT", "glFramebufferTexture2DEXT", "glGenFramebuffersEXT",
    "glGenRenderbuffersEXT", "glGenerateMipmapEXT", "glRenderbufferStorageEXT",
    "glAttachShader", "glCompileShader", "glCreateProgram", "glCreateShader",
    "glDeleteProgram", "glDeleteShader", "glDetachShader", "glGetProgramiv",
    "glGetShaderInfoLog", "glGetShaderiv", "glGetUniformLocation", "glLinkProgram",
    "glShaderSource", "glUniform1f", "glUniform1i", "glUniform2f", "glUniform3f",
    "glUniform4f", "glUseProgram", "glActiveTexture",
};

// Linear search of the 29 names; it runs only for an empty slot.
bool isCalled(const char* name) {
    for (const char* c : calledEntryPoints)
        if (std::strcmp(c, name) == 0) return true;
    return false;
}

}  // namespace

int32_t hasExtensionIn(const char* extensions, const char* name) {
    // A blank inside the name could match across two words, so such a name is refused.
    if (!extensions || !name || !*name || std::strchr(name, ' ')) return 0;
    const size_t length = std::strlen(name);
    const char* searchStart = extensions;
    for (;;) {
        const char* found = std::strstr(searchStart, name);
        if (!found) return 0;
        const char* end = found + length;
        // Searching "GL_X" in "GL_Xy GL_X": the first hit is followed by 'y' and skipped, and the
        // search resumes at its end; the second follows a blank and ends the string, giving 1.
        if ((found == searchStart || found[-1] == ' ') && (*end == ' ' || *end == '\0')) return 1;
        searchStart = end;
    }
}

int32_t hasGlExtension(const char* name) {
    return hasExtensionIn(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name);
}

float parseGlVersion(const char* version) {
    float v = 0.0f;
    // sscanf stops at the second dot of "2.1.2", yielding 2.1.
    if (!version || std::sscanf(version, "%f", &v) != 1) return 0.0f;
    return v;
}

int32_t glVersionFailureCode(float version) {
    if (version >= 2.1f) return 0;
    // 1.5 gives 800150; 2.0 gives 800200.
    const float scaled = version * 100.0f;  // rounded to single precision, then truncated
    return codeGlVersionBase + int32_t(scaled);
}

int32_t missingEntryPointCode(const GlFunctions& gl) {
    const void* const slots[glEntryPointCount] = {
#define GL_ENTRY_VALUE(name, type) reinterpret_cast<const void*>(gl.name),
        GL_FRAMEBUFFER_ENTRY_POINTS(GL_ENTRY_VALUE)
        GL_VERSION_2_0_ENTRY_POINTS(GL_ENTRY_VALUE)
#undef GL_ENTRY_VALUE
    };
    for (int i = 0; i < glEntryPointCount; ++i)
        if (!slots[i] && isCalled(glEntryPointNames[i])) return codeMissingEntryPointBase + i + 1;
    return 0;
}

int32_t loadGlEntryPoints(GlFunctions& gl, GlProcLookup lookup) {
    // Nothing is fetched when the extension is absent.
    if (!hasGlExtension("GL_EXT_framebuffer_object")) return codeNoFramebufferExtension;
#define GL_ENTRY_FETCH(name, type) gl.name = reinterpret_cast<type>(lookup(#name));
    GL_FRAMEBUFFER_ENTRY_POINTS(GL_ENTRY_FETCH)
    const float version = parseGlVersion(reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    // The 2.0 group is fetched only after the version passes.
    if (const int32_t code = glVersionFailureCode(version)) return code;
    GL_VERSION_2_0_ENTRY_POINTS(GL_ENTRY_FETCH)
#undef GL_ENTRY_FETCH
    return missingEntryPointCode(gl);
}

}  // namespace gpufx
