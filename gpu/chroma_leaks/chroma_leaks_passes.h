// Chroma Leaks' pass object: the four pass methods, each a GLSL program with its uniforms.
#pragma once

#include "chroma_leaks_uniforms.h"
#include "shader_pass.h"

// The programs in the order of LeakPass.
enum LeakPass : int { leakPass1, leakPass1OneSource, leakPass2, leakPass2OneSource, leakPassCount };

// One PassProgram per LeakPass, defined in chroma_leaks_passes.cpp.
extern const gpufx::PassProgram chromaLeaksPrograms[leakPassCount];

// Borrows a program table and maps each of the four public methods to one LeakPass entry; each
// returns the code of ShaderPass's run, which the render chain treats as success when zero.
class ChromaLeaksPass : public gpufx::ShaderPass {
public:
    // `programs`: one program per LeakPass, normally chromaLeaksPrograms.
    ChromaLeaksPass(const gpufx::GlFunctions& gl, const gpufx::PassProgram* programs)
        : ShaderPass(gl), programs_(programs) {}

    // first and second are the two clip textures; target receives the pass's output; time is the
    // value leakTime chose.
    int32_t pass1(int32_t flags, GLuint first, GLuint second, GLuint target, int32_t width,
                  int32_t height, float pixelAspect, float time, float dist, float thick,
                  float expo, float a);
    int32_t pass1OneSource(int32_t flags, GLuint first, GLuint second, GLuint target,
                           int32_t width, int32_t height, float pixelAspect, float time,
                           float dist, float thick, float expo, float a);
    // Adds a third texture; in the chain `first` is the first pass's target.
    int32_t pass2(int32_t flags, GLuint first, GLuint second, GLuint third, GLuint target,
                  int32_t width, int32_t height, float pixelAspect, float time, float dist,
                  float mix, float expo, float a);
    int32_t pass2OneSource(int32_t flags, GLuint first, GLuint second, GLuint third,
                           GLuint target, int32_t width, int32_t height, float pixelAspect,
                           float time, float dist, float mix, float expo, float a);

private:
    // Shared bodies: pick the program by oneSource and set the given uniforms.
    int32_t firstPass(bool oneSource, int32_t flags, GLuint first, GLuint second, GLuint target,
                      int32_t width, int32_t height, const Pass1Uniforms& u);
    int32_t secondPass(bool oneSource, int32_t flags, GLuint first, GLuint second, GLuint third,
                       GLuint target, int32_t width, int32_t height, const Pass2Uniforms& u);
    // Not owned; must outlive this object and hold leakPassCount entries.
    const gpufx::PassProgram* programs_;
};
