/*
 * Runs Zoom Blur's two GLSL programs. pass1 crosses both clips, each with its own zoom and streak;
 * pass2 streaks and flashes that crossed picture. Each pass computes its uniforms with the
 * matching zoom_blur_uniforms function, marks its first source in rebindTexture and returns
 * ShaderPass::run's code. runZoomChain uses that code to skip pass2 when pass1 fails.
 */
#include "zoom_blur_passes.h"

#include "zoom_blur_shaders.h"
#include "zoom_blur_uniforms.h"

using namespace gpufx;

// The entries follow the ZoomPass order, because each pass indexes this table with zoomPass1 or
// zoomPass2.
const PassProgram zoomBlurPrograms[zoomPassCount] = {
    {&zoomPass1Vertex, &zoomPass1Fragment, 400230},
    {&zoomPass2Vertex, &zoomPass2Fragment, 400240},
};

int32_t ZoomBlurPass::pass1(int32_t flags, GLuint firstSource, GLuint secondSource,
                            GLuint target, int32_t width, int32_t height, float progress,
                            float cx, float cy, float z, float b, float m, int32_t invertClipB) {
    // The uniforms are computed before run. The lambda captures them by reference and reads them
    // only during the call.
    const ZoomPass1Uniforms u = zoomPass1Uniforms(progress, cx, cy, z, b, m, invertClipB);
    PassDrawState state;
    state.rebindTexture = firstSource;
    return run(
        flags, programs_[zoomPass1], target, width, height,
        [&](ShaderPass& p) {
            p.uniform("time", u.time);
            p.uniform("zoomfactor1", u.zoomfactor1);
            p.uniform("bluramount1", u.bluramount1);
            p.uniform("centerofblur1", u.centerofblur1);
            p.uniform("zoomfactor2", u.zoomfactor2);
            p.uniform("bluramount2", u.bluramount2);
            p.uniform("centerofblur2", u.centerofblur2);
            // "tex1" takes the second source on unit 1, and "tex0" takes the first source on unit
            // 0. In runZoomChain, tex0 is the outgoing clip here and the work texture in pass2.
            p.sampler("tex1", 1, secondSource);
            p.sampler("tex0", 0, firstSource);
            p.uniform("blend", u.blend);
            // The rotation point is the zoom centre cx, cy from zoomValues.
            p.uniform("rotation_point", u.rotationPointX, u.rotationPointY);
        },
        state);
}

int32_t ZoomBlurPass::pass2(int32_t flags, GLuint firstSource, GLuint secondSource,
                            GLuint target, int32_t width, int32_t height, float progress,
                            float cx, float cy, float b, float e) {
    // pass2 takes no zoom, mix or invert values. Only the progress, centre, blur and exposure
    // shape it.
    const ZoomPass2Uniforms u = zoomPass2Uniforms(progress, cx, cy, b, e);
    PassDrawState state;
    state.rebindTexture = firstSource;
    return run(
        flags, programs_[zoomPass2], target, width, height,
        [&](ShaderPass& p) {
            p.uniform("time", u.time);
            p.sampler("tex1", 1, secondSource);
            p.sampler("tex0", 0, firstSource);
            p.uniform("exposure", u.exposure);
            p.uniform("bluramount", u.bluramount);
            // The centre is sent again so the second streak radiates from the same point as pass1.
            p.uniform("rotation_point", u.rotationPointX, u.rotationPointY);
        },
        state);
}
