/*
 * Runs Directional Blur's two GLSL passes through the shared ShaderPass::run. Each pass first
 * computes its uniform values from the frame geometry and progress, then sets them and its
 * samplers in a callback, and draws with the state drawState builds. PassDelete is stripped from
 * the flags handed to run. When the caller asked for deletion and the draw returned 0, the pass
 * deletes its own program through deleteChecked, so each failing step gets its own code above the
 * program's base. Programs are looked up in programs_ by DirectionalPass index.
 */
#include "directional_blur_passes.h"

#include "color_channels.h"
#include "directional_blur_shaders.h"
#include "directional_blur_uniforms.h"

using namespace gpufx;

namespace {

// Both passes clear to the colour argument with alpha 0, draw in that colour, and bind their
// first texture on unit 0 again before the quad.
PassDrawState drawState(int32_t colour, GLuint first) {
    PassDrawState state;
    const ColorChannels k = colorChannels(colour);
    // The clear and the after-clear colour are the same channels with alpha 0, so colour 0 clears
    // to transparent black.
    const float c[4] = {k.r, k.g, k.b, 0.0f};
    for (int i = 0; i < 4; ++i) state.clear[i] = state.afterClearColor[i] = c[i];
    state.colorAfterClear = true;
    state.rebindTexture = first;
    return state;
}

}  // namespace

int32_t DirectionalBlurPass::deleteChecked(RenderErrorCode base) {
    // Each step's GL error is read once, so the step that failed decides the code.
    gl.glUseProgram(0);
    gl.glDetachShader(program, fragmentShader);
    // The first failing step returns at once: a failed vertex-shader detach returns base + 4, and
    // the two shaders and the program are not deleted.
    if (glGetError() != GL_NO_ERROR) return base + 3;
    gl.glDetachShader(program, vertexShader);
    if (glGetError() != GL_NO_ERROR) return base + 4;
    gl.glDeleteShader(fragmentShader);
    if (glGetError() != GL_NO_ERROR) return base + 5;
    gl.glDeleteShader(vertexShader);
    if (glGetError() != GL_NO_ERROR) return base + 6;
    gl.glDeleteProgram(program);
    if (glGetError() != GL_NO_ERROR) return base + 7;
    return 0;
}

// Indexed by DirectionalPass. The third value is each program's error base, so deleting pass 1's
// program reports 400283..400287 and pass 2's reports 400293..400297.
const PassProgram directionalBlurPrograms[directionalPassCount] = {
    {&directionalPass1Vertex, &directionalPass1Fragment, 400280},
    {&directionalPass2Vertex, &directionalPass2Fragment, 400290},
};

int32_t DirectionalBlurPass::pass1(int32_t flags, GLuint firstTexture, GLuint secondTexture,
                                   GLuint target, int32_t width, int32_t height, float blur,
                                   float angleRadians, int32_t direction, int32_t flip,
                                   float pixelAspect, float progress, int32_t colour) {
    const DirectionalPass1Uniforms u = directionalPass1Uniforms(
        width, height, blur, angleRadians, direction, flip, pixelAspect, progress);
    // run never sees PassDelete, so the program survives the draw and is deleted below, where each
    // step's failure is told apart.
    const int32_t code = run(
        flags & ~PassDelete, programs_[directionalPass1], target, width, height,
        [&](ShaderPass& p) {
            p.uniform("resolution", u.resolution.x, u.resolution.y);
            // The incoming clip (secondTexture) goes on unit 1 and the outgoing clip
            // (firstTexture) on unit 0.
            p.sampler("tex1", 1, secondTexture);
            p.sampler("tex0", 0, firstTexture);
            p.uniform("blend", u.blend);
            p.uniform("screenratio", u.screenratio);
            p.uniform("a1", u.a1.x, u.a1.y);
            p.uniform("a2", u.a2.x, u.a2.y);
            p.uniform("f1", u.f1.x, u.f1.y);
            p.uniform("f2", u.f2.x, u.f2.y);
        },
        drawState(colour, firstTexture));
    // Parsed as (code || !(flags & PassDelete)) ? code : deleteChecked(...): a nonzero draw code
    // is returned as it is, and deletion happens only after a successful draw with PassDelete set.
    return code || !(flags & PassDelete) ? code : deleteChecked(programs_[directionalPass1].base);
}

// The second texture, the direction and the flip are accepted for a signature matching pass1 but
// are unnamed and unused; only exposureValue is added.
int32_t DirectionalBlurPass::pass2(int32_t flags, GLuint firstTexture, GLuint, GLuint target,
                                   int32_t width, int32_t height, float blur,
                                   float angleRadians, int32_t, int32_t, float pixelAspect,
                                   float progress, int32_t colour, float exposureValue) {
    const DirectionalPass2Uniforms u = directionalPass2Uniforms(
        width, height, blur, angleRadians, pixelAspect, progress, exposureValue);
    const int32_t code = run(
        flags & ~PassDelete, programs_[directionalPass2], target, width, height,
        [&](ShaderPass& p) {
            p.uniform("resolution", u.resolution.x, u.resolution.y);
            // Only the crossed picture from pass 1 is sampled, on unit 0.
            p.sampler("tex0", 0, firstTexture);
            p.uniform("screenratio", u.screenratio);
            p.uniform("a", u.a.x, u.a.y);
            p.uniform("f", u.f.x, u.f.y);
            p.uniform("exposure", u.exposure);
        },
        drawState(colour, firstTexture));
    return code || !(flags & PassDelete) ? code : deleteChecked(programs_[directionalPass2].base);
}
