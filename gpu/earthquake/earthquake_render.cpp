// Earthquake's part of the render thread: both clips (mipmapped, so a shrinking shake stays
// smooth) and the target, one pass from the clips into the target.
#include "earthquake_params.h"
#include "earthquake_passes.h"
#include "earthquake_uniforms.h"
#include "render_thread.h"

using namespace gpufx;

namespace {

// Indices into frame.textures and earthquakeTextures. The slot order differs from Directional
// Blur's: incoming comes first.
enum EarthquakeTexture : int32_t { texIncoming, texOutgoing, texTarget, earthquakeTextureCount };

// Only the two clips use a mipmapped minifying filter; the target is plain linear.
const TextureSpec earthquakeTextures[earthquakeTextureCount] = {
    {textureIncoming, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureOutgoing, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
};

EarthquakeAmounts describeEarthquakeFrame(const MyThreadInData& job, const EmptySources&,
                                          TextureSpec*) {
    // The record is read from the job and turned into amounts in 0..1, plus the balance left in
    // -50..50.
    return earthquakeAmounts(jobRecord<EarthquakeParams>(job));
}

int32_t runEarthquakeChain(const FrameContext& frame, const EarthquakeAmounts& a,
                           int32_t* resultTexture) {
    const MyThreadInData& job = frame.job;
    const GLuint* t = frame.textures;
    // The single program is programs[0].
    EarthquakePass pass(frame.gl, frame.programs[0]);
    *resultTexture = texTarget;
    // The incoming clip is pass1's first texture (tex1) and the outgoing clip its second (tex0);
    // the amounts are passed by field name.
    return pass.pass1(PassAll, t[texIncoming], t[texOutgoing], t[texTarget], job.width, job.height,
                      job.pixelAspect, job.progress, a.scaleAmount, a.positionAmount,
                      a.rotationAmount, a.skewAmount, a.balance);
}

}  // namespace

// Wires the frame description and the chain to the texture table, with texTarget as the
// framebuffer texture and the one program; unlike Directional Blur, no release check is given.
const TransitionRender gpufx::transitionRender =
    describeRender<describeEarthquakeFrame, runEarthquakeChain>(
        earthquakeTextures, FramebufferTexture{texTarget}, earthquakeProgram);
