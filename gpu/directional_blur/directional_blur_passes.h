// Directional Blur's pass object: its two pass methods, each a GLSL program with its uniforms.
// Deleting a program here is checked for GL errors step by step (base + 3 .. + 7).
#pragma once

#include "shader_pass.h"

enum DirectionalPass : int { directionalPass1, directionalPass2, directionalPassCount };

extern const gpufx::PassProgram directionalBlurPrograms[directionalPassCount];

class DirectionalBlurPass : public gpufx::ShaderPass {
public:
    // `programs`: one program per DirectionalPass, normally directionalBlurPrograms.
    DirectionalBlurPass(const gpufx::GlFunctions& gl, const gpufx::PassProgram* programs)
        : ShaderPass(gl), programs_(programs) {}

    // Both clips smeared and crossed: set 2 on the first texture (outgoing clip), set 1 on
    // the second (incoming clip).
    int32_t pass1(int32_t flags, GLuint firstTexture, GLuint secondTexture, GLuint target,
                  int32_t width, int32_t height, float blur, float angleRadians,
                  int32_t direction, int32_t flip, float pixelAspect, float progress,
                  int32_t colour);
    // The crossed picture (first texture) smeared and flashed; the second texture is not
    // sampled.
    int32_t pass2(int32_t flags, GLuint firstTexture, GLuint secondTexture, GLuint target,
                  int32_t width, int32_t height, float blur, float angleRadians,
                  int32_t direction, int32_t flip, float pixelAspect, float progress,
                  int32_t colour, float exposureValue);

private:
    // Deleting the program, each step checked for a GL error: base + 3 .. + 7 for detaching
    // the fragment and the vertex shader, deleting them and deleting the program.
    int32_t deleteChecked(gpufx::RenderErrorCode base);
    const gpufx::PassProgram* programs_;
};
