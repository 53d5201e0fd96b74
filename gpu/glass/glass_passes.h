// Glass's pass object: the two mask passes and the two glass passes, each a GLSL program with
// its uniforms.
#pragma once

#include "glass_uniforms.h"
#include "shader_pass.h"

// The programs in the order of GlassProgram.
enum GlassProgram : int { glassMaskAngle, glassMaskCenter, glassClips, glassFrost, glassProgramCount };

extern const gpufx::PassProgram glassPrograms[glassProgramCount];

class GlassPass : public gpufx::ShaderPass {
public:
    // `programs`: one program per GlassProgram, normally glassPrograms.
    GlassPass(const gpufx::GlFunctions& gl, const gpufx::PassProgram* programs)
        : ShaderPass(gl), programs_(programs) {}

    int32_t pass1Angle(int32_t flags, GLuint target, int32_t width, int32_t height,
                       float pixelAspect, float angleValue);
    int32_t pass1Center(int32_t flags, GLuint target, int32_t width, int32_t height,
                        float pixelAspect, int32_t mode);
    int32_t pass2(int32_t flags, GLuint tex1, GLuint tex0, GLuint gradient, GLuint target,
                  int32_t width, int32_t height, float progress, float blocksX, float blocksY,
                  float featherBase, float strengthFactor);
    int32_t pass3(int32_t flags, GLuint tex1, GLuint tex0, GLuint gradient, GLuint target,
                  int32_t width, int32_t height, float progress, float blocksX, float blocksY,
                  float featherBase, float strengthFactor);

private:
    int32_t glassPass(bool third, int32_t flags, GLuint tex1, GLuint tex0, GLuint gradient,
                      GLuint target, int32_t width, int32_t height, const GlassPassUniforms& u);
    const gpufx::PassProgram* programs_;
};
