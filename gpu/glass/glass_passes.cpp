/*
 * Runs Glass's four GLSL programs through ShaderPass::run. Each public method first computes its
 * uniform values with the glass_uniforms functions. It then hands run a callback that only uploads
 * them, plus a draw state from glassDrawState. pass2 and pass3 share glassPass, where `third`
 * picks both the program and the uniform set, and every method returns run's code unchanged.
 */
#include "glass_passes.h"

#include "glass_shaders.h"

using namespace gpufx;

namespace {

// Every Glass pass draws its quad white along the target's first row and black along its
// last; the glass passes' white is transparent. Blending is switched off after every pass but
// the centre mask, and before the clear of the pass over the clips.
PassDrawState glassDrawState(float lowAlpha, bool blendingOffBeforeClear, bool blendingOffAfter) {
    // Every other field keeps PassDrawState's defaults; only the alpha of lowColor is chosen, 1
    // for the mask passes and 0 for the glass passes.
    PassDrawState state;
    state.vertexColors = true;
    state.lowColor[3] = lowAlpha;
    state.blendingOffBeforeClear = blendingOffBeforeClear;
    state.blendingOffAfter = blendingOffAfter;
    return state;
}

}  // namespace

// Read by index through programs_, so the rows must stay in GlassProgram's order: angle mask,
// centre mask, pass over the clips, frost pass.
const PassProgram glassPrograms[glassProgramCount] = {
    {&glassMaskAngleVertex, &glassMaskAngleFragment, 400170},
    {&glassMaskCenterVertex, &glassMaskCenterFragment, 400150},
    {&glassClipsVertex, &glassClipsFragment, 400130},
    {&glassFrostVertex, &glassFrostFragment, 400140},
};

int32_t GlassPass::pass1Angle(int32_t flags, GLuint target, int32_t width, int32_t height,
                              float pixelAspect, float angleValue) {
    // The begin and end points come from the angle and the screen ratio, so a change of width,
    // height or pixel aspect moves them.
    const GlassMaskAngleUniforms u = glassMaskAngleUniforms(width, height, pixelAspect, angleValue);
    return run(flags, programs_[glassMaskAngle], target, width, height, [&](ShaderPass& p) {
        p.uniform("resolution", u.resolution.x, u.resolution.y);
        p.uniform("screenratio", u.screenratio);
        p.uniform("aspectratio", u.aspectratio);
        p.uniform("beginpoint", u.beginpoint.x, u.beginpoint.y);
        p.uniform("endpoint", u.endpoint.x, u.endpoint.y);
    }, glassDrawState(1.0f, false, true));
}

int32_t GlassPass::pass1Center(int32_t flags, GLuint target, int32_t width, int32_t height,
                               float pixelAspect, int32_t mode) {
    // mode is passed on untouched as centerwipe; the chain calls this only for modes other than 0.
    const GlassMaskCenterUniforms u = glassMaskCenterUniforms(width, height, pixelAspect, mode);
    return run(flags, programs_[glassMaskCenter], target, width, height, [&](ShaderPass& p) {
        p.uniform("resolution", u.resolution.x, u.resolution.y);
        p.uniform("screenratio", u.screenratio);
        p.uniformInt("centerwipe", u.centerwipe);
    }, glassDrawState(1.0f, false, false));
}

int32_t GlassPass::glassPass(bool third, int32_t flags, GLuint tex1, GLuint tex0,
                             GLuint gradient, GLuint target, int32_t width, int32_t height,
                             const GlassPassUniforms& u) {
    // third selects the frost program, uploads supertime and leaves blending on before the clear;
    // the pass over the clips switches blending off before clearing.
    return run(flags, programs_[third ? glassFrost : glassClips], target, width, height,
               [&](ShaderPass& p) {
                   p.uniform("time", u.time);
                   p.uniform("resolution", u.resolution.x, u.resolution.y);
                   p.uniform("border", u.border);
                   if (third) p.uniform("supertime", u.supertime);
                   p.uniform("scalex", u.scalex);
                   p.uniform("scaley", u.scaley);
                   p.uniform("windowsx", u.windowsx);
                   p.uniform("windowsy", u.windowsy);
                   p.uniform("blend", u.blend);
                   // Texture units are fixed: gradient on 2, tex1 on 1, tex0 on 0, and tex1 and
                   // tex0 may name the same texture.
                   p.sampler("texgradient", 2, gradient);
                   p.sampler("tex1", 1, tex1);
                   p.sampler("tex0", 0, tex0);
               },
               glassDrawState(0.0f, !third, true));
}

int32_t GlassPass::pass2(int32_t flags, GLuint tex1, GLuint tex0, GLuint gradient, GLuint target,
                         int32_t width, int32_t height, float progress, float blocksX,
                         float blocksY, float featherBase, float strengthFactor) {
    // This is the pass over the clips: its border carries the 0.001 offset and supertime stays 0.
    return glassPass(false, flags, tex1, tex0, gradient, target, width, height,
                     glassPassUniforms(false, progress, width, height, blocksX, blocksY,
                                       featherBase, strengthFactor));
}

int32_t GlassPass::pass3(int32_t flags, GLuint tex1, GLuint tex0, GLuint gradient, GLuint target,
                         int32_t width, int32_t height, float progress, float blocksX,
                         float blocksY, float featherBase, float strengthFactor) {
    return glassPass(true, flags, tex1, tex0, gradient, target, width, height,
                     glassPassUniforms(true, progress, width, height, blocksX, blocksY,
                                       featherBase, strengthFactor));
}
