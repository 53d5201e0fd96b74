// Glass's part of the render thread: its five textures and its chain of a mask pass and
// three glass passes.
#include "glass_params.h"
#include "glass_passes.h"
#include "render_thread.h"

using namespace gpufx;

namespace {

// Indices into glassTextures and frame.textures, in the same order; texWork1 is both the
// framebuffer texture and the reported result.
enum GlassTexture : int32_t { texIncoming, texOutgoing, texWork1, texWork2, texGradient, glassTextureCount };

// Only the two clip textures minify through mipmaps; the work and gradient textures filter
// linearly without them.
const TextureSpec glassTextures[glassTextureCount] = {
    {textureIncoming, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureOutgoing, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
};

// Ignores the empty-source flags and keeps the listed texture specs, so only the record shapes the
// frame.
GlassValues describeGlassFrame(const MyThreadInData& job, const EmptySources&, TextureSpec*) {
    return glassValues(jobRecord<GlassParams>(job));
}

int32_t runGlassChain(const FrameContext& frame, const GlassValues& v, int32_t* resultTexture) {
    const MyThreadInData& job = frame.job;
    const int32_t w = job.width, h = job.height;
    const float t = job.progress;
    const GLuint* tex = frame.textures;

    GlassPass pass(frame.gl, frame.programs);
    // Mode 0 draws the angled mask into the gradient texture; any other value takes the centre
    // mask.
    int32_t code = v.mode == 0
                       ? pass.pass1Angle(PassAll, tex[texGradient], w, h, job.pixelAspect, v.angleValue)
                       : pass.pass1Center(PassAll, tex[texGradient], w, h, job.pixelAspect, v.mode);
    // Each later pass runs only while code is 0, so the first failing pass's code is the one
    // returned.
    if (!code)
        code = pass.pass2(PassAll, tex[texOutgoing], tex[texIncoming], tex[texGradient],
                          tex[texWork1], w, h, t, v.blocksX, v.blocksY, v.featherBase,
                          v.strengthFactor);
    // The frost pass runs twice, from work1 to work2 and back, so no pass samples the texture it
    // draws into.
    if (!code)
        code = pass.pass3(PassAll, tex[texWork1], tex[texWork1], tex[texGradient], tex[texWork2],
                          w, h, t, v.blocksX, v.blocksY, v.featherBase, v.strengthFactor);
    if (!code)
        code = pass.pass3(PassAll, tex[texWork2], tex[texWork2], tex[texGradient], tex[texWork1],
                          w, h, t, v.blocksX, v.blocksY, v.featherBase, v.strengthFactor);
    *resultTexture = texWork1;
    return code;
}

}  // namespace

const TransitionRender gpufx::transitionRender = describeRender<describeGlassFrame, runGlassChain>(
    glassTextures, FramebufferTexture{texWork1}, glassPrograms);
