// Directional Blur's part of the render thread: its textures and its two-pass chain on one
// pass object; the float format checks the framebuffer's release for GL errors. The outgoing
// texture is the last pass's target.
#include "directional_blur_params.h"
#include "directional_blur_passes.h"
#include "directional_blur_uniforms.h"
#include "render_thread.h"

using namespace gpufx;

namespace {

// Indices into frame.textures and directionalTextures. texWork receives pass 1, and texOutgoing is
// reused as pass 2's target once pass 1 has read it.
enum DirectionalTexture : int32_t { texOutgoing, texIncoming, texWork, directionalTextureCount };

const TextureSpec directionalTextures[directionalTextureCount] = {
    {textureOutgoing, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureIncoming, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
};

// Reads the job's record as DirectionalBlurParams and derives the frame's values from it; the
// sources and texture-spec arguments are not used.
DirectionalValues describeDirectionalFrame(const MyThreadInData& job, const EmptySources&,
                                           TextureSpec*) {
    return directionalValues(jobRecord<DirectionalBlurParams>(job));
}

int32_t runDirectionalChain(const FrameContext& frame, const DirectionalValues& v,
                            int32_t* resultTexture) {
    const MyThreadInData& job = frame.job;
    const int32_t w = job.width, h = job.height;
    const GLuint* t = frame.textures;
    DirectionalBlurPass pass(frame.gl, frame.programs);
    // Pass 1 smears with three quarters of the amount: blurAmount 50 gives amount 0.5 and a blur
    // of 0.375. Pass 2 gets the full 0.5.
    int32_t code = pass.pass1(PassAll, t[texOutgoing], t[texIncoming], t[texWork], w, h,
                              v.amount * 0.75f, v.angleRadians, v.direction, v.flip,
                              job.pixelAspect, job.progress, v.colour);
    // Pass 2 runs only after pass 1 returned 0. It reads texWork and overwrites texOutgoing, whose
    // outgoing clip pass 1 has already consumed.
    if (!code)
        code = pass.pass2(PassAll, t[texWork], t[texIncoming], t[texOutgoing], w, h, v.amount,
                          v.angleRadians, v.direction, v.flip, job.pixelAspect, job.progress,
                          v.colour, v.exposureValue);
    *resultTexture = texOutgoing;
    // The result slot is texOutgoing even when a pass failed; the caller gets the nonzero code
    // with it.
    return code;
}

}  // namespace

// Wires the frame description and the chain to the texture table, with texWork as the framebuffer
// texture, the two programs and checkFloatRelease.
const TransitionRender gpufx::transitionRender =
    describeRender<describeDirectionalFrame, runDirectionalChain>(
        directionalTextures, FramebufferTexture{texWork}, directionalBlurPrograms,
        checkFloatRelease);
