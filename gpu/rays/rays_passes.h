// Rays' pass object: pass 1 wipes between the clips with a glowing edge, pass 2 throws rays
// of light from the bright parts of pass 1's picture.
#pragma once

#include "rays_uniforms.h"
#include "shader_pass.h"

enum RaysProgram : int { raysPass1, raysPass2, raysPassCount };

extern const gpufx::PassProgram raysPrograms[raysPassCount];  // 400020.., 400010..

class RaysPass : public gpufx::ShaderPass {
public:
    RaysPass(const gpufx::GlFunctions& gl, const gpufx::PassProgram* programs = raysPrograms)
        : ShaderPass(gl), programs_(programs) {}

    int32_t pass1(int32_t flags, GLuint firstSource, GLuint secondSource, GLuint target, int32_t width,
                  int32_t height, float pixelAspect, float progress, float a, float l, float e,
                  int32_t glowColor, float f);
    int32_t pass2(int32_t flags, GLuint firstSource, GLuint secondSource, GLuint target, int32_t width,
                  int32_t height, float pixelAspect, float progress, float a, float l, float e,
                  int32_t glowColor, float f);

private:
    int32_t draw(RaysProgram which, int32_t flags, GLuint first, GLuint second, GLuint target,
                 int32_t width, int32_t height, float pixelAspect, float progress, float a, float l,
                 float e, int32_t glowColor, float f);
    const gpufx::PassProgram* programs_;
};
