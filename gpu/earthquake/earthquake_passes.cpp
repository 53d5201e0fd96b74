/*
 * Runs Earthquake's single GLSL pass. The uniforms come from the frame geometry, the progress, the
 * four shake amounts and the balance, and both clips are drawn into the target through
 * ShaderPass::run with vertex colours and blending off. The flags go to run unchanged, so any
 * program deletion happens there.
 */
#include "earthquake_passes.h"

#include "earthquake_shaders.h"
#include "earthquake_uniforms.h"

using namespace gpufx;

// 400120 is the program's error base.
const PassProgram earthquakeProgram = {&earthquakeVertex, &earthquakeFragment, 400120};

int32_t EarthquakePass::pass1(int32_t flags, GLuint firstTexture, GLuint secondTexture,
                              GLuint target, int32_t width, int32_t height, float pixelAspect,
                              float progress, float scaleAmount, float positionAmount,
                              float rotationAmount, float skewAmount, float balance) {
    const EarthquakeUniforms u = earthquakeUniforms(width, height, pixelAspect, progress, scaleAmount,
                                                    positionAmount, rotationAmount, skewAmount, balance);
    // The quad is white and transparent along the target's first row, opaque black along its
    // last; blending is off for the draw and stays off after it.
    PassDrawState state;
    state.blendingOffBeforeClear = true;
    state.vertexColors = true;
    state.lowColor[3] = 0.0f;
    state.blendingOffAfter = true;
    return run(flags, program_, target, width, height, [&](ShaderPass& p) {
        p.uniform("time", u.time);
        p.uniform("resolution", u.resolution.x, u.resolution.y);
        // Set as an integer uniform, with the value fixed at 4 by earthquakeUniforms.
        p.uniformInt("maxlayers", u.maxlayers);
        p.uniform("horverselection", u.horverselection.x, u.horverselection.y);
        p.uniform("maxpositionshake", u.maxpositionshake);
        p.uniform("maxscaleshake", u.maxscaleshake);
        p.uniform("maxangleshake", u.maxangleshake);
        p.uniform("maxscewshake", u.maxscewshake);
        p.uniform("distortion", u.distortion);
        p.uniform("blend", u.blend);
        p.uniform("masterblend", u.masterblend);
        // The incoming clip goes on unit 1 and the outgoing one on unit 0, the same units
        // Directional Blur's pass 1 uses for its two clips.
        p.sampler("tex1", 1, firstTexture);
        p.sampler("tex0", 0, secondTexture);
    }, state);
}
