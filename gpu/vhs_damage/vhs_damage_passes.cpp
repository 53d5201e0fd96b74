/*
 * Runs VHS Damage's three shader passes. pass1 and pass2 forward to noisePass with the grain or
 * the streaks program; noisePass derives the noise uniforms, clears the target to the given
 * colour, keeps that colour as the current one and rebinds the input before drawing. pass3 derives
 * the main uniforms, pushes the matrix, and binds the noise on unit 2, the incoming clip on unit 1
 * and the main source on unit 0. The render chain calls them in order, grain into the first noise
 * texture, streaks from it into the second, then the main pass, and starts each pass only when the
 * one before returned 0.
 */
#include "vhs_damage_passes.h"

#include "color_channels.h"
#include "vhs_damage_shaders.h"
#include "vhs_damage_uniforms.h"

using namespace gpufx;

namespace {

// Every pass looks through the far plane 2048 and switches blending off after its flush.
PassDrawState vhsDrawState() {
    PassDrawState state;
    state.farPlane = 2048.0;
    state.quadColor = true;  // white, opaque
    // Every pass built on this state leaves blending off after it draws.
    state.blendingOffAfter = true;
    return state;
}

}  // namespace

// Indexed by VhsDamageProgram, so the order must match the enum: grain, streaks, main. The third
// value is the number each program's failure codes start from.
const PassProgram vhsDamagePrograms[vhsProgramCount] = {
    {&vhsGrainVertex, &vhsGrainFragment, 400050},
    {&vhsStreaksVertex, &vhsStreaksFragment, 400060},
    {&vhsDamageVertex, &vhsDamageFragment, 400030},
};

int32_t VhsDamagePass::noisePass(VhsDamageProgram which, int32_t flags, GLuint input,
                                 GLuint target, int32_t width, int32_t height, float scale,
                                 float rotation, float time, int32_t clearColor) {
    // Depends only on the noise texture's size, scale, rotation and time; the render chain passes
    // 0.1 as the scale and the progress as both the rotation and the time.
    const VhsNoiseUniforms u = vhsNoiseUniforms(width, height, scale, rotation, time);
    // Cleared to the clear colour, which then stays the current colour (transparent) until
    // the input is bound on the active unit; the quad itself is white.
    PassDrawState state = vhsDrawState();
    const ColorChannels k = colorChannels(clearColor);
    const float rgb[3] = {k.r, k.g, k.b};
    // Only the three colour channels are copied; the render chain passes 0 as the clear colour.
    for (int c = 0; c < 3; ++c) state.clear[c] = state.afterClearColor[c] = rgb[c];
    state.colorAfterClear = true;
    // The input is bound again before drawing, which is how the grain pass, with no sampler of its
    // own, reads it on unit 0.
    state.rebindTexture = input;
    return run(flags, programs_[which], target, width, height, [&](ShaderPass& p) {
        p.uniform("resolution", u.resolution.x, u.resolution.y);
        p.uniform("time", u.time);
        p.uniform("d_scale", u.d_scale);
        p.uniform("d_rotation", u.d_rotation);
        // The first noise pass sets no sampler: its samplers read unit 0, the active unit,
        // where its input is bound. The second points "tex0" at its input on unit 0.
        if (which == vhsStreaks) p.sampler("tex0", 0, input);
    }, state);
}

int32_t VhsDamagePass::pass1(int32_t flags, GLuint input, GLuint target, int32_t width,
                             int32_t height, float scale, float rotation, float time,
                             int32_t clearColor) {
    // Grain program; in the render chain its input is the incoming clip.
    return noisePass(vhsGrain, flags, input, target, width, height, scale, rotation, time, clearColor);
}

int32_t VhsDamagePass::pass2(int32_t flags, GLuint input, GLuint target, int32_t width,
                             int32_t height, float scale, float rotation, float time,
                             int32_t clearColor) {
    // Streaks program; in the render chain its input is the first noise texture.
    return noisePass(vhsStreaks, flags, input, target, width, height, scale, rotation, time, clearColor);
}

int32_t VhsDamagePass::pass3(int32_t flags, GLuint outgoing, GLuint incoming, GLuint noise,
                             GLuint target, int32_t width, int32_t height, float progress,
                             float pattern, float amount, float rampHeight, float rampLength,
                             float distortion, float redNoise, float desaturation, float offset) {
    // Derived from the frame size, the progress and the scaled settings; the noise texture's size
    // plays no part here.
    const VhsMainUniforms u = vhsMainUniforms(width, height, progress, pattern, amount, rampHeight,
                                              rampLength, distortion, redNoise, desaturation, offset);
    PassDrawState state = vhsDrawState();
    // Only the main pass pushes the matrix; the noise passes use the plain state.
    state.pushMatrix = true;
    return run(flags, programs_[vhsDamage], target, width, height, [&](ShaderPass& p) {
        p.uniform("resolution", u.resolution.x, u.resolution.y);
        p.uniform("time", u.time);
        p.uniform("noiserandomize", u.noiserandomize);
        p.uniform("noiseamount", u.noiseamount);
        p.uniform("distortionmax", u.distortionmax.x, u.distortionmax.y);
        p.uniform("horizontaldisplacement", u.horizontaldisplacement);
        p.uniform("fullnoiselength", u.fullnoiselength);
        p.uniform("noise", u.noise);
        p.uniform("desaturation", u.desaturation);
        p.uniform("verticaloffset", u.verticaloffset);
        p.uniform("thickness", u.thickness);
        p.uniform("noiserampheight", u.noiserampheight);
        p.sampler("tex2", 2, noise);
        p.sampler("tex1", 1, incoming);
        // Progress 0.49 reads the outgoing clip here and 0.5 the incoming one, so from the
        // midpoint on, units 0 and 1 both hold the incoming clip.
        p.sampler("tex0", 0, progress < 0.5f ? outgoing : incoming);
    }, state);
}
