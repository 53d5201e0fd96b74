// TV Power's part of the render thread: the clip the scan and the progress choose goes up as
// the source, one pass draws it into the target.
#include "render_thread.h"
#include "tv_power_params.h"
#include "tv_power_passes.h"
#include "tv_power_uniforms.h"

using namespace gpufx;

namespace {

enum TvTexture : int32_t { texSource, texTarget, tvTextureCount };

const TextureSpec tvTextures[tvTextureCount] = {
    // The clip is chosen per frame; outside it the pass reads the border, transparent black.
    {textureOutgoing, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_BORDER, GL_CLAMP_TO_BORDER},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
};

// A frame's values: the record, the ring's intensity, and the clip and time the scan and the
// progress choose.
struct TvPowerFrame {
    TvPowerParams params;
    float intensity;
    TvPowerSource source;
};

// The source texture holds the chosen clip.
TvPowerFrame describeTvPowerFrame(const MyThreadInData& job, const EmptySources& empty,
                                  TextureSpec* textures) {
    const TvPowerParams params = jobRecord<TvPowerParams>(job);
    const TvPowerSource s = tvPowerSource(empty.outgoing, empty.incoming, job.progress);
    textures[texSource].content = s.incoming ? textureIncoming : textureOutgoing;
    return {params, float(params.rgbCircleIntensity) / 100.0f, s};
}

int32_t runTvPowerChain(const FrameContext& frame, const TvPowerFrame& f, int32_t* resultTexture) {
    const MyThreadInData& job = frame.job;
    const TvPowerParams& params = f.params;
    TvPowerPass pass(frame.gl, frame.programs[0]);
    *resultTexture = texTarget;
    return pass.pass1(PassAll, frame.textures[texSource], frame.textures[texTarget], job.width,
                      job.height, job.pixelAspect, f.source.time, params.footageColor,
                      params.ghostColor, params.retraceColor, params.burnColor, f.intensity);
}

}  // namespace

const TransitionRender gpufx::transitionRender =
    describeRender<describeTvPowerFrame, runTvPowerChain>(
        tvTextures, FramebufferTexture{texTarget}, tvPowerProgram, scanSources);
