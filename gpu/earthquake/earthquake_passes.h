// Earthquake's pass object: one full-screen pass drawing both clips shaken and crossed.
#pragma once

#include "shader_pass.h"

#include <cstdint>

extern const gpufx::PassProgram earthquakeProgram;  // failure codes 400120..400124

class EarthquakePass : public gpufx::ShaderPass {
public:
    EarthquakePass(const gpufx::GlFunctions& gl, const gpufx::PassProgram& program = earthquakeProgram)
        : ShaderPass(gl), program_(program) {}

    // `firstTexture` is the incoming clip (sampler "tex1", unit 1), `secondTexture` the
    // outgoing one ("tex0", unit 0).
    int32_t pass1(int32_t flags, GLuint firstTexture, GLuint secondTexture, GLuint target,
                  int32_t width, int32_t height, float pixelAspect, float progress,
                  float scaleAmount, float positionAmount, float rotationAmount,
                  float skewAmount, float balance);

private:
    const gpufx::PassProgram& program_;
};
