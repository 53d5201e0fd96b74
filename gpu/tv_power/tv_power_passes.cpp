/*
 * Draws TV Power's single pass. pass1 computes every uniform value from the effect time and the
 * four record colours, builds a draw state that rebinds the source and gives the quad a colour of
 * all zeros, then runs the program with a callback that sends the time curves, the four colours
 * and the two intensities and binds the source on unit 0.
 */
#include "tv_power_passes.h"

#include "tv_power_shaders.h"
#include "tv_power_uniforms.h"

using namespace gpufx;

// Failures of this program are numbered from 400250.
const PassProgram tvPowerProgram = {&tvPowerVertex, &tvPowerFragment, 400250};

int32_t TvPowerPass::pass1(int32_t flags, GLuint source, GLuint target, int32_t width,
                           int32_t height, float pixelAspect, float time, int32_t footageColor,
                           int32_t ghostColor, int32_t retraceColor, int32_t burnColor,
                           float intensity) {
    const TvPowerUniforms u = tvPowerUniforms(time, width, height, pixelAspect, footageColor,
                                              ghostColor, retraceColor, burnColor, intensity);
    PassDrawState state;
    state.rebindTexture = source;  // on unit 0, which the sampler set last
    state.quadColor = true;
    // Every component is 0, alpha included, so the quad colour is transparent black.
    state.color[0] = state.color[1] = state.color[2] = state.color[3] = 0.0f;
    // Sends all four components, so each colour arrives with the alpha of 1 that colorUniform
    // gives it.
    auto color = [](ShaderPass& p, const char* name, const Vec4& c) { p.uniform(name, c.x, c.y, c.z, c.w); };
    return run(flags, program_, target, width, height, [&](ShaderPass& p) {
        p.uniform("time", u.time);
        p.uniform("resolution", u.resolution.x, u.resolution.y);
        p.uniform("ratio", u.ratio);
        p.uniform("squeeze_t", u.squeeze_t);
        p.uniform("bar_t", u.bar_t);
        p.uniform("hole_t", u.hole_t);
        p.uniform("rgbflash_t", u.rgbflash_t);
        p.uniform("flash_t", u.flash_t);
        p.uniform("burn_t", u.burn_t);
        color(p, "footagecolor", u.footagecolor);
        color(p, "ghostcolor", u.ghostcolor);
        color(p, "retracecolor", u.retracecolor);
        color(p, "burncolor", u.burncolor);
        // tvPowerUniforms always sets this to 0.5; only the ring's intensity comes from the
        // record.
        p.uniform("burnintensity", u.burnintensity);
        p.uniform("rgbcircleintensity", u.rgbcircleintensity);
        p.sampler("tex0", 0, source);
    }, state);
}
