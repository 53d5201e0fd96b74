/*
 * Runs Radial Blur's two GLSL programs through ShaderPass::run. Each method first computes its
 * uniform values with the radial_blur_uniforms functions. It then hands run a callback that binds
 * the sources and uploads those values, plus a draw state built by drawState. Both methods return
 * run's code.
 */
#include "radial_blur_passes.h"

#include "color_channels.h"
#include "radial_blur_shaders.h"
#include "radial_blur_uniforms.h"

using namespace gpufx;

namespace {

// Both passes clear to the colour argument with alpha 0, draw the quad in that colour and
// bind their first source again before it.
PassDrawState drawState(int32_t colour, GLuint first) {
    PassDrawState state;
    // Only the three colour channels come from the argument; alpha is forced to 0, and the same
    // four values fill both the clear and the quad colour.
    const ColorChannels k = colorChannels(colour);
    const float c[4] = {k.r, k.g, k.b, 0.0f};
    for (int i = 0; i < 4; ++i) state.clear[i] = state.color[i] = c[i];
    state.quadColor = true;
    state.rebindTexture = first;
    return state;
}

}  // namespace

// Read by index through programs_, so the rows must follow RadialPass.
const PassProgram radialBlurPrograms[radialPassCount] = {
    {&radialPass1Vertex, &radialPass1Fragment, 400260},
    {&radialPass2Vertex, &radialPass2Fragment, 400270},
};

int32_t RadialBlurPass::pass1(int32_t flags, GLuint firstSource, GLuint secondSource,
                              GLuint target, int32_t width, int32_t height, float b, float cx,
                              float cy, int32_t direction, int32_t k, float pixelAspect,
                              float progress, int32_t colour) {
    const RadialPass1Uniforms u =
        radialPass1Uniforms(width, height, b, cx, cy, direction, k, pixelAspect, progress);
    return run(
        flags, programs_[radialPass1], target, width, height,
        [&](ShaderPass& p) {
            // The second source goes to unit 1 and the first to unit 0, and drawState rebinds the
            // first before the draw.
            p.sampler("tex1", 1, secondSource);
            p.sampler("tex0", 0, firstSource);
            p.uniform("blend", u.blend);
            p.uniform("d_rotation1", u.d_rotation1);
            p.uniform("d_rotation2", u.d_rotation2);
            p.uniform("rotation_start2", u.rotation_start2);
            p.uniform("rotation_start1", u.rotation_start1);
            p.uniform("rotation_point", u.rotationPointX, u.rotationPointY);
            p.uniform("distortion", u.distortion);
        },
        drawState(colour, firstSource));
}

int32_t RadialBlurPass::pass2(int32_t flags, GLuint source, GLuint target, int32_t width,
                              int32_t height, float b, float cx, float cy, float pixelAspect,
                              float progress, int32_t colour, float e) {
    // Only the crossed picture is sampled, on unit 0; in the chain it is the work texture, and
    // target is the outgoing clip's texture.
    const RadialPass2Uniforms u = radialPass2Uniforms(width, height, b, cx, cy, pixelAspect, progress, e);
    return run(
        flags, programs_[radialPass2], target, width, height,
        [&](ShaderPass& p) {
            p.sampler("tex0", 0, source);
            p.uniform("d_rotation1", u.d_rotation1);
            p.uniform("rotation_point", u.rotationPointX, u.rotationPointY);
            p.uniform("rotation_start1", u.rotation_start1);
            p.uniform("distortion", u.distortion);
            p.uniform("exposure", u.exposure);
        },
        drawState(colour, source));
}
