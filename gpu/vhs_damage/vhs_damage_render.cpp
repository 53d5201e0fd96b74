// VHS Damage's part of the render thread: the two clips (repeating vertically, so a picture
// rolled up or down wraps around), the target, and two float noise textures of the noise's
// own size; two noise passes, then the main pass into the target.
#include "render_thread.h"
#include "vhs_damage_params.h"
#include "vhs_damage_passes.h"
#include "vhs_damage_uniforms.h"

using namespace gpufx;

namespace {

enum VhsDamageTexture : int32_t { texOutgoing, texIncoming, texTarget, texNoise1, texNoise2, vhsTextureCount };

const TextureSpec vhsDamageTextures[vhsTextureCount] = {
    {textureOutgoing, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_REPEAT},
    {textureIncoming, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_REPEAT},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_REPEAT, 0, 0, GL_FLOAT},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_REPEAT, 0, 0, GL_FLOAT},
};

// The noise textures take the size the noise resolution gives.
VhsDamageValues describeVhsDamageFrame(const MyThreadInData& job, const EmptySources&,
                                       TextureSpec* textures) {
    const VhsDamageValues v = vhsDamageValues(jobRecord<VhsDamageParams>(job));
    for (int32_t i : {texNoise1, texNoise2}) {
        textures[i].width = v.noiseWidth;
        textures[i].height = v.noiseHeight;
    }
    return v;
}

int32_t runVhsDamageChain(const FrameContext& frame, const VhsDamageValues& v,
                          int32_t* resultTexture) {
    const MyThreadInData& job = frame.job;
    const GLuint* t = frame.textures;
    const float p = job.progress;
    // The noise passes draw at the size describeVhsDamageFrame gave their textures.
    const int32_t nw = v.noiseWidth, nh = v.noiseHeight;
    VhsDamagePass pass(frame.gl, frame.programs);
    *resultTexture = texTarget;
    int32_t code = pass.pass1(PassAll, t[texIncoming], t[texNoise1], nw, nh, 0.1f, p, p, 0);
    if (!code) code = pass.pass2(PassAll, t[texNoise1], t[texNoise2], nw, nh, 0.1f, p, p, 0);
    if (!code)
        code = pass.pass3(PassAll, t[texOutgoing], t[texIncoming], t[texNoise2], t[texTarget],
                          job.width, job.height, p, v.pattern, v.amount, v.rampHeight,
                          v.rampLength, v.distortion, v.redNoise, v.desaturation, v.offset);
    return code;
}

}  // namespace

const TransitionRender gpufx::transitionRender =
    describeRender<describeVhsDamageFrame, runVhsDamageChain>(
        vhsDamageTextures, FramebufferTexture{texTarget}, vhsDamagePrograms);
