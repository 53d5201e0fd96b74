// One full-screen GLSL pass of a GPU transition: build (compile and link), draw into a target
// texture through the frame's framebuffer, delete. A transition derives its pass object from
// ShaderPass and gives it one method per distinct pass; each method names its program, its
// uniforms and its textures and leaves the GL work to `run`.
#pragma once

#include "gl_entry_points.h"
#include "render_error.h"

#include <cstdint>

namespace gpufx {

enum : int32_t { PassBuild = 1, PassDraw = 2, PassDelete = 4, PassAll = 7 };

// A shader source as the module stores it (not plain text; see decodeShaderSource), with the
// size of the buffer it is turned into, terminator included. The build checks that every text
// fits its buffer.
struct StoredShader {
    const uint8_t* bytes;
    int32_t length;
    int32_t bufferSize;
};

// Turns a stored source into text in `buffer` (at least bufferSize bytes), terminated; a text
// that would not fit is cut at bufferSize - 1 characters.
void decodeShaderSource(const StoredShader& source, char* buffer);

// The program of one pass method: its two sources and the base of its failure codes
// (base + 0 vertex compile, + 1 fragment compile, + 2 link, + 3 fragment buffer, + 4 vertex
// buffer).
struct PassProgram {
    const StoredShader* vertex;
    const StoredShader* fragment;
    RenderErrorCode base;
};

// Fixed-function state of a draw that some passes change; the defaults give the plain draw
// (clear to transparent black, one quad in the current colour, depth test off afterwards).
struct PassDrawState {
    double farPlane = 200.0;
    float clear[4] = {0, 0, 0, 0};
    bool depthTestOffBeforeClear = false;
    bool blendingOffBeforeClear = false;
    bool colorAfterClear = false;       // set `afterClearColor` as the current colour after the clear
    float afterClearColor[4] = {0, 0, 0, 0};
    GLuint rebindTexture = 0;  // bound again on the active unit just before the quad; 0: none
    bool quadColor = false;             // set `color` as the current colour before the quad
    float color[4] = {1, 1, 1, 1};
    // Per-vertex colours: `lowColor` before the first vertex (the two corners at y = -1, the
    // target's first row), `highColor` before the third (the corners at y = 1).
    bool vertexColors = false;
    float lowColor[4] = {1, 1, 1, 1};
    float highColor[4] = {0, 0, 0, 1};
    bool pushMatrix = false;            // the quad between glPushMatrix and glPopMatrix
    bool blendingOffAfter = false;      // beside the depth test, after the flush
};

class ShaderPass {
public:
    explicit ShaderPass(const GlFunctions& gl) : gl(gl) {}
    ShaderPass(const ShaderPass&) = delete;
    ShaderPass& operator=(const ShaderPass&) = delete;

    uint32_t program = 0;
    uint32_t vertexShader = 0;
    uint32_t fragmentShader = 0;
    int32_t status = 0;  // info-log length, then the compile or link status
    char infoLog[250] = {};

    // Uniform setters for a pass's uniform list; each looks the name up at every draw.
    void uniform(const char* name, float x);
    void uniform(const char* name, float x, float y);
    void uniform(const char* name, float x, float y, float z);
    void uniform(const char* name, float x, float y, float z, float w);
    void uniformInt(const char* name, int32_t x);
    // Binds `texture` to `unit` and points the sampler `name` at that unit.
    void sampler(const char* name, int32_t unit, GLuint texture);

protected:
    // The steps of `flags` in the order build, draw, delete; `setUniforms(*this)` sets the
    // pass's uniforms in its order while the program is in use. Returns 0 or base + 0..4.
    template <class SetUniforms>
    int32_t run(int32_t flags, const PassProgram& p, GLuint target, int32_t width,
                int32_t height, SetUniforms setUniforms, const PassDrawState& state = PassDrawState()) {
        if (flags & PassBuild)
            if (const int32_t code = build(p)) return code;
        if (flags & PassDraw) {
            beginDraw(target);
            setUniforms(*this);
            finishDraw(width, height, state);
        }
        if (flags & PassDelete) deleteProgram();
        return 0;
    }

    const GlFunctions& gl;

private:
    int32_t build(const PassProgram& p);
    void beginDraw(GLuint target);
    void finishDraw(int32_t width, int32_t height, const PassDrawState& state);
    void deleteProgram();
};

}  // namespace gpufx
