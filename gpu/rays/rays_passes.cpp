/*
 * Runs Rays' two shader passes. pass1 and pass2 only forward to draw, which computes every uniform
 * value once from the frame geometry, progress and scaled settings, then hands run the program
 * picked from programs_, the target, a callback that sets the uniforms and binds the two sources,
 * and a draw state. The two passes differ in program, in where the glow colour is set, and in that
 * only pass 1 switches blending off afterwards. The render chain feeds pass 1's target to pass 2
 * as both of its sources.
 */
#include "rays_passes.h"

#include "rays_shaders.h"

using namespace gpufx;

// Indexed by RaysProgram, so the order must match the enum; the third value is the number that
// pass's failure codes start from (400020 for pass 1, 400010 for pass 2).
const PassProgram raysPrograms[raysPassCount] = {
    {&raysPass1Vertex, &raysPass1Fragment, 400020},
    {&raysPass2Vertex, &raysPass2Fragment, 400010},
};

namespace {

// Both passes draw the quad white along the target's first row and black along its last.
PassDrawState raysDrawState(bool blendingOff) {
    PassDrawState state;
    state.vertexColors = true;
    // True only for pass 1, because draw passes which == raysPass1.
    state.blendingOffAfter = blendingOff;
    return state;
}

}  // namespace

int32_t RaysPass::draw(RaysProgram which, int32_t flags, GLuint first, GLuint second, GLuint target,
                             int32_t width, int32_t height, float pixelAspect, float progress, float a,
                             float l, float e, int32_t glowColor, float f) {
    // Computed once per draw, so both passes get values derived the same way from the same
    // arguments.
    const RaysUniforms u = raysUniforms(width, height, pixelAspect, progress, a, l, e, glowColor, f);
    // Both passes set the same uniforms in the same order, but for the glow colour: the second
    // pass sets it right after "master", the first after "bluramount2".
    auto glow = [&](ShaderPass& p) {
        // All four components are sent; raysUniforms always leaves the fourth at 0.
        p.uniform("glowcolor", u.glowcolor[0], u.glowcolor[1], u.glowcolor[2], u.glowcolor[3]);
    };
    // The callback runs inside run; run's result is returned as is, and the render chain starts
    // pass 2 only when pass 1 returned 0.
    return run(flags, programs_[which], target, width, height, [&](ShaderPass& p) {
        p.uniform("time", u.time);
        p.uniform("resolution", u.resolution.x, u.resolution.y);
        p.uniform("border", u.border);
        p.uniform("master", u.master);
        if (which == raysPass2) glow(p);
        p.uniform("screenratio", u.screenratio);
        p.uniform("aspectratio", u.aspectratio);
        p.uniform("beginpoint", u.beginpoint.x, u.beginpoint.y);
        p.uniform("endpoint", u.endpoint.x, u.endpoint.y);
        p.uniform("bluramount1", u.bluramount1);
        p.uniform("bluramount2", u.bluramount2);
        if (which == raysPass1) glow(p);
        // The second source goes on unit 1 before the first goes on unit 0, so unit 0 is the last
        // sampler set.
        p.sampler("tex1", 1, second);
        p.sampler("tex0", 0, first);
        p.uniform("blend", u.blend);
    }, raysDrawState(which == raysPass1));
}

int32_t RaysPass::pass1(int32_t flags, GLuint first, GLuint second, GLuint target, int32_t width,
                              int32_t height, float pixelAspect, float progress, float a, float l,
                              float e, int32_t glowColor, float f) {
    return draw(raysPass1, flags, first, second, target, width, height, pixelAspect, progress, a, l,
                e, glowColor, f);
}

int32_t RaysPass::pass2(int32_t flags, GLuint first, GLuint second, GLuint target, int32_t width,
                              int32_t height, float pixelAspect, float progress, float a, float l,
                              float e, int32_t glowColor, float f) {
    return draw(raysPass2, flags, first, second, target, width, height, pixelAspect, progress, a, l,
                e, glowColor, f);
}
