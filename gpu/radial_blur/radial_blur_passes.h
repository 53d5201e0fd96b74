// Radial Blur's pass object: its two pass methods, each a GLSL program with its uniforms.
#pragma once

#include "shader_pass.h"

enum RadialPass : int { radialPass1, radialPass2, radialPassCount };

extern const gpufx::PassProgram radialBlurPrograms[radialPassCount];

class RadialBlurPass : public gpufx::ShaderPass {
public:
    // `programs`: one program per RadialPass, normally radialBlurPrograms.
    RadialBlurPass(const gpufx::GlFunctions& gl, const gpufx::PassProgram* programs)
        : ShaderPass(gl), programs_(programs) {}

    // Both clips spun and crossed: set 2 on the first source (outgoing clip), set 1 on the
    // second (incoming clip).
    int32_t pass1(int32_t flags, GLuint firstSource, GLuint secondSource, GLuint target,
                  int32_t width, int32_t height, float b, float cx, float cy, int32_t direction,
                  int32_t k, float pixelAspect, float progress, int32_t colour);
    // The crossed picture spun and flashed.
    int32_t pass2(int32_t flags, GLuint source, GLuint target, int32_t width, int32_t height,
                  float b, float cx, float cy, float pixelAspect, float progress,
                  int32_t colour, float e);

private:
    const gpufx::PassProgram* programs_;
};
