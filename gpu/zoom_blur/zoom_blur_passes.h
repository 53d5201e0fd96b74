// Zoom Blur's pass object: its two pass methods, each a GLSL program with its uniforms.
#pragma once

#include "shader_pass.h"

enum ZoomPass : int { zoomPass1, zoomPass2, zoomPassCount };

extern const gpufx::PassProgram zoomBlurPrograms[zoomPassCount];

class ZoomBlurPass : public gpufx::ShaderPass {
public:
    // `programs`: one program per ZoomPass, normally zoomBlurPrograms.
    ZoomBlurPass(const gpufx::GlFunctions& gl, const gpufx::PassProgram* programs)
        : ShaderPass(gl), programs_(programs) {}

    // Both clips zoomed, streaked and crossed: set 1 on the first source (outgoing clip),
    // set 2 on the second (incoming clip).
    int32_t pass1(int32_t flags, GLuint firstSource, GLuint secondSource, GLuint target,
                  int32_t width, int32_t height, float progress, float cx, float cy, float z,
                  float b, float m, int32_t invertClipB);
    // The crossed picture (first source) streaked and flashed; the second source is the
    // incoming clip.
    int32_t pass2(int32_t flags, GLuint firstSource, GLuint secondSource, GLuint target,
                  int32_t width, int32_t height, float progress, float cx, float cy, float b,
                  float e);

private:
    const gpufx::PassProgram* programs_;
};
