// TV Power's pass object: one full-screen pass drawing the powering-off picture of one clip.
#pragma once

#include "shader_pass.h"

#include <cstdint>

extern const gpufx::PassProgram tvPowerProgram;  // failure codes 400250..400254

class TvPowerPass : public gpufx::ShaderPass {
public:
    TvPowerPass(const gpufx::GlFunctions& gl, const gpufx::PassProgram& program = tvPowerProgram)
        : ShaderPass(gl), program_(program) {}

    int32_t pass1(int32_t flags, GLuint source, GLuint target, int32_t width, int32_t height,
                  float pixelAspect, float time, int32_t footageColor, int32_t ghostColor,
                  int32_t retraceColor, int32_t burnColor, float intensity);

private:
    const gpufx::PassProgram& program_;
};
