/*
 * Runs Wipe's two GLSL programs with one shared set of uniform names. pass1 and pass2 both build a
 * WipeUniforms through wipeUniforms and hand it to wipePass, which chooses the program and draws
 * through ShaderPass::run. They differ only in which program is chosen and in the exposure value.
 * pass1 always passes 0 for it, and only the second program is sent the "exposure" uniform.
 */
#include "wipe_passes.h"

#include "wipe_shaders.h"

using namespace gpufx;

// The entries follow the WipeProgram order, because wipePass indexes this table with wipeFirst or
// wipeSecond.
const PassProgram wipePrograms[wipeProgramCount] = {
    {&wipePass1Vertex, &wipePass1Fragment, 400480},
    {&wipePass2Vertex, &wipePass2Fragment, 400180},
};

// Holds the draw state and uniform upload shared by both programs. It returns run's code
// unchanged, and runWipeChain stops its chain on the first nonzero code.
int32_t WipePass::wipePass(bool second, int32_t flags, GLuint firstTexture,
                           GLuint secondTexture, GLuint target, int32_t width, int32_t height,
                           const WipeUniforms& u) {
    PassDrawState state;
    state.depthTestOffBeforeClear = true;
    state.clear[1] = state.clear[3] = 1.0f;  // opaque green, never seen: the quad covers it
    state.quadColor = true;
    // The quad colour starts at 1 in red, green and alpha; only blue is lowered.
    state.color[2] = 0.4f;  // (1, 1, 0.4, 1)
    return run(
        flags, programs_[second ? wipeSecond : wipeFirst], target, width, height,
        [&](ShaderPass& p) {
            p.uniform("time", u.time);
            p.uniform("resolution", u.resolution.x, u.resolution.y);
            p.uniform("ratio", u.ratio);
            // Only the second program is sent "exposure". For the first program, the exposure
            // field computed by wipeUniforms (0) is not used.
            if (second) p.uniform("exposure", u.exposure);
            p.uniform("beginpoint", u.beginpoint.x, u.beginpoint.y);
            p.uniform("endpoint", u.endpoint.x, u.endpoint.y);
            p.uniform("border", u.border);
            p.uniformInt("wipeselector", u.wipeselector);
            p.uniform("screenratio", u.screenratio);
            p.uniform("blur1", u.blur1);
            p.uniform("blur2", u.blur2);
            // The sampler names cross the parameter order: "tex1" takes firstTexture on unit 1,
            // and "tex0" takes secondTexture on unit 0. That is why a WipeStep's tex1 and tex0
            // land here in that order.
            p.sampler("tex1", 1, firstTexture);
            p.sampler("tex0", 0, secondTexture);
        },
        state);
}

int32_t WipePass::pass1(int32_t flags, GLuint firstTexture, GLuint secondTexture, GLuint target,
                        int32_t width, int32_t height, float pixelAspect, float progress,
                        float angleValue, float borderBase, float blur1, float blur2,
                        int32_t mode) {
    // The first program gets exposure 0.
    return wipePass(false, flags, firstTexture, secondTexture, target, width, height,
                    wipeUniforms(width, height, pixelAspect, progress, angleValue, borderBase,
                                 blur1, blur2, mode, 0.0f));
}

int32_t WipePass::pass2(int32_t flags, GLuint firstTexture, GLuint secondTexture, GLuint target,
                        int32_t width, int32_t height, float pixelAspect, float progress,
                        float angleValue, float borderBase, float blur1, float blur2,
                        int32_t mode, float exposureValue) {
    // Passes the record's exposure, which wipeValues has already held at 0 or above.
    return wipePass(true, flags, firstTexture, secondTexture, target, width, height,
                    wipeUniforms(width, height, pixelAspect, progress, angleValue, borderBase,
                                 blur1, blur2, mode, exposureValue));
}
