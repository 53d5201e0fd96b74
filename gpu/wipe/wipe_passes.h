// Wipe's pass object: its two programs, each with its uniforms.
#pragma once

#include "shader_pass.h"
#include "wipe_uniforms.h"

// Indexes the program table. wipeProgramCount sizes wipePrograms, so it must stay last.
enum WipeProgram : int { wipeFirst, wipeSecond, wipeProgramCount };

// Holds one entry per WipeProgram, in enum order.
extern const gpufx::PassProgram wipePrograms[wipeProgramCount];

class WipePass : public gpufx::ShaderPass {
public:
    // `programs`: one program per WipeProgram, normally wipePrograms.
    WipePass(const gpufx::GlFunctions& gl, const gpufx::PassProgram* programs)
        : ShaderPass(gl), programs_(programs) {}

    // Draws with the first program, which has no exposure. It returns run's code; runWipeChain
    // treats 0 as success.
    int32_t pass1(int32_t flags, GLuint firstTexture, GLuint secondTexture, GLuint target,
                  int32_t width, int32_t height, float pixelAspect, float progress,
                  float angleValue, float borderBase, float blur1, float blur2, int32_t mode);
    // Same as pass1, but with the second program and exposureValue.
    int32_t pass2(int32_t flags, GLuint firstTexture, GLuint secondTexture, GLuint target,
                  int32_t width, int32_t height, float pixelAspect, float progress,
                  float angleValue, float borderBase, float blur1, float blur2, int32_t mode,
                  float exposureValue);

private:
    // Shared body of pass1 and pass2. `second` chooses the program and whether "exposure" is set.
    int32_t wipePass(bool second, int32_t flags, GLuint firstTexture, GLuint secondTexture,
                     GLuint target, int32_t width, int32_t height, const WipeUniforms& u);
    // Not owned by the pass. It must hold wipeProgramCount entries and outlive the pass.
    const gpufx::PassProgram* programs_;
};
