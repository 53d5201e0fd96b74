/*
 * Runs Chroma Leaks' two GLSL passes, each in a two-clip and a one-source variant. Each public
 * pass method turns plain numbers into uniform values through pass1Uniforms or pass2Uniforms.
 * firstPass or secondPass then picks the program from programs_ by variant, and inside the
 * callback ShaderPass::run supplies, binds the samplers and sets the uniforms. The render chain
 * feeds the first pass's target to the second as `first`.
 */
#include "chroma_leaks_passes.h"

#include "chroma_leaks_shaders.h"

using namespace gpufx;

// Indexed by LeakPass, so the entry order must match the enum; both variants of a pass carry the
// same third value.
const PassProgram chromaLeaksPrograms[leakPassCount] = {
    {&leaksPass1Vertex, &leaksPass1Fragment, 400200},
    {&leaksPass1OneSourceVertex, &leaksPass1OneSourceFragment, 400200},
    {&leaksPass2Vertex, &leaksPass2Fragment, 400210},
    {&leaksPass2OneSourceVertex, &leaksPass2OneSourceFragment, 400210},
};

// oneSource only selects the program; the variant's numeric differences already sit in `u`.
int32_t ChromaLeaksPass::firstPass(bool oneSource, int32_t flags, GLuint first, GLuint second,
                                   GLuint target, int32_t width, int32_t height,
                                   const Pass1Uniforms& u) {
    PassDrawState state;
    state.rebindTexture = first;  // unit 0 holds it already; bound again before the quad
    // run draws with the chosen program into `target` at width × height; the render chain goes on
    // only when it returns zero.
    return run(
        flags, programs_[oneSource ? leakPass1OneSource : leakPass1], target, width, height,
        [&](ShaderPass& p) {
            // Uniform names must match the shader's exactly; threshold and smooth both receive the
            // time value.
            p.uniform("time", u.time);
            p.uniform("glowexpansion", u.glowexpansion.x, u.glowexpansion.y);
            p.uniform("threshold", u.threshold);
            p.uniform("smooth", u.smooth);
            p.uniform("exposure", u.exposure.x, u.exposure.y);
            p.uniform("bluramount1", u.bluramount1);
            p.uniform("screenratio", u.screenratio);
            p.uniform("angledbluramount", u.angledbluramount.x, u.angledbluramount.y);
            // `second` goes to unit 1 and `first` to unit 0; the unit numbers must match the ones
            // the program expects for tex1 and tex0.
            p.sampler("tex1", 1, second);
            p.sampler("tex0", 0, first);
            p.uniform("blend", u.blend);
        },
        state);
}

// Three textures on units 0..2; no PassDrawState is passed here, unlike firstPass.
int32_t ChromaLeaksPass::secondPass(bool oneSource, int32_t flags, GLuint first, GLuint second,
                                    GLuint third, GLuint target, int32_t width, int32_t height,
                                    const Pass2Uniforms& u) {
    return run(flags, programs_[oneSource ? leakPass2OneSource : leakPass2], target, width,
               height, [&](ShaderPass& p) {
                   p.uniform("time", u.time);
                   p.uniform("smoother", u.smoother.x, u.smoother.y);
                   // In the render chain `first` is the first pass's output and `second`, `third`
                   // are the clips (present then empty in the one-source chain).
                   p.sampler("tex2", 2, third);
                   p.sampler("tex1", 1, second);
                   p.sampler("tex0", 0, first);
                   p.uniform("blend", u.blend);
                   p.uniform("screenratio", u.screenratio);
                   p.uniform("angledbluramount1", u.angledbluramount1.x, u.angledbluramount1.y);
               });
}

// pass1 and pass1OneSource differ only in the flag, which changes both the program and the uniform
// values.
int32_t ChromaLeaksPass::pass1(int32_t flags, GLuint first, GLuint second, GLuint target,
                               int32_t width, int32_t height, float pixelAspect, float time,
                               float dist, float thick, float expo, float a) {
    // The uniforms are computed before the draw, from the time, geometry and record-derived
    // values.
    return firstPass(false, flags, first, second, target, width, height,
                     pass1Uniforms(false, time, width, height, pixelAspect, dist, thick, expo, a));
}

int32_t ChromaLeaksPass::pass1OneSource(int32_t flags, GLuint first, GLuint second,
                                        GLuint target, int32_t width, int32_t height,
                                        float pixelAspect, float time, float dist, float thick,
                                        float expo, float a) {
    return firstPass(true, flags, first, second, target, width, height,
                     pass1Uniforms(true, time, width, height, pixelAspect, dist, thick, expo, a));
}

// The second pass takes mix instead of thick; expo still reaches the uniforms.
int32_t ChromaLeaksPass::pass2(int32_t flags, GLuint first, GLuint second, GLuint third,
                               GLuint target, int32_t width, int32_t height, float pixelAspect,
                               float time, float dist, float mix, float expo, float a) {
    return secondPass(false, flags, first, second, third, target, width, height,
                      pass2Uniforms(false, time, width, height, pixelAspect, dist, mix, expo, a));
}

// The one-source second pass; the render chain passes 1.0f as its pixel aspect.
int32_t ChromaLeaksPass::pass2OneSource(int32_t flags, GLuint first, GLuint second,
                                        GLuint third, GLuint target, int32_t width,
                                        int32_t height, float pixelAspect, float time,
                                        float dist, float mix, float expo, float a) {
    return secondPass(true, flags, first, second, third, target, width, height,
                      pass2Uniforms(true, time, width, height, pixelAspect, dist, mix, expo, a));
}
