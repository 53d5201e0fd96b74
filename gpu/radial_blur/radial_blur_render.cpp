// Radial Blur's part of the render thread: its textures (linear filtering in the 8-bit
// format, none in the float format) and its two-pass chain. The outgoing texture is the last
// pass's target.
#include "radial_blur_params.h"
#include "radial_blur_passes.h"
#include "radial_blur_uniforms.h"
#include "host_interface.h"
#include "render_thread.h"

using namespace gpufx;

namespace {

enum RadialTexture : int32_t { texOutgoing, texIncoming, texWork, radialTextureCount };

const TextureSpec radialTextures[radialTextureCount] = {
    {textureOutgoing, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureIncoming, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
};

// The filters follow the format.
RadialValues describeRadialFrame(const MyThreadInData& job, const EmptySources&,
                                 TextureSpec* specs) {
    const GLint filter = job.pixelFormat == PixelFormatBgraFloat ? GL_NEAREST : GL_LINEAR;
    for (int32_t i = 0; i < radialTextureCount; ++i) specs[i].magFilter = specs[i].minFilter = filter;
    return radialValues(jobRecord<RadialBlurParams>(job));
}

int32_t runRadialChain(const FrameContext& frame, const RadialValues& v, int32_t* resultTexture) {
    const MyThreadInData& job = frame.job;
    const int32_t w = job.width, h = job.height;
    const GLuint* t = frame.textures;
    RadialBlurPass pass(frame.gl, frame.programs);
    int32_t code = pass.pass1(PassAll, t[texOutgoing], t[texIncoming], t[texWork], w, h, v.b,
                              v.cx, v.cy, v.direction, v.k, job.pixelAspect, job.progress,
                              radialPassColour);
    if (!code)
        code = pass.pass2(PassAll, t[texWork], t[texOutgoing], w, h, v.b, v.cx, v.cy,
                          job.pixelAspect, job.progress, radialPassColour, v.e);
    *resultTexture = texOutgoing;
    return code;
}

}  // namespace

const TransitionRender gpufx::transitionRender =
    describeRender<describeRadialFrame, runRadialChain>(
        radialTextures, FramebufferTexture{texWork}, radialBlurPrograms);
