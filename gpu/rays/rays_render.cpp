// Rays' part of the render thread: both clips and two work textures, pass 1 into work 1 and
// pass 2 over it into work 2, which is read back.
#include "rays_params.h"
#include "rays_passes.h"
#include "render_thread.h"

using namespace gpufx;

namespace {

enum RaysTexture : int32_t { texIncoming, texOutgoing, texWork1, texWork2, raysTextureCount };

const TextureSpec raysTextures[raysTextureCount] = {
    {textureIncoming, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureOutgoing, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
};

RaysValues describeRaysFrame(const MyThreadInData& job, const EmptySources&, TextureSpec*) {
    return raysValues(jobRecord<RaysParams>(job));
}

int32_t runRaysChain(const FrameContext& frame, const RaysValues& v, int32_t* resultTexture) {
    const MyThreadInData& job = frame.job;
    const GLuint* t = frame.textures;
    RaysPass pass(frame.gl, frame.programs);
    *resultTexture = texWork2;
    // The first source is the incoming clip: a blend of 0 shows the second, the outgoing one.
    int32_t code = pass.pass1(PassAll, t[texIncoming], t[texOutgoing], t[texWork1], job.width, job.height,
                              job.pixelAspect, job.progress, v.a, v.l, v.e, v.glowColor, v.f);
    if (!code)
        code = pass.pass2(PassAll, t[texWork1], t[texWork1], t[texWork2], job.width, job.height,
                          job.pixelAspect, job.progress, v.a, v.l, v.e, v.glowColor, v.f);
    return code;
}

}  // namespace

const TransitionRender gpufx::transitionRender = describeRender<describeRaysFrame, runRaysChain>(
    raysTextures, FramebufferTexture{texWork1}, raysPrograms);
