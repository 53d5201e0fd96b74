// Zoom Blur's part of the render thread: its textures (both clips wrapped as the image-border
// word says) and its two-pass chain. The outgoing texture is the last pass's target.
#include "zoom_blur_params.h"
#include "zoom_blur_passes.h"
#include "zoom_blur_uniforms.h"
#include "render_thread.h"

using namespace gpufx;

namespace {

enum ZoomTexture : int32_t { texOutgoing, texIncoming, texWork, zoomTextureCount };

const TextureSpec zoomTextures[zoomTextureCount] = {
    {textureOutgoing, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureIncoming, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
};

// The clips wrap as the image-border word says.
ZoomValues describeZoomFrame(const MyThreadInData& job, const EmptySources&, TextureSpec* specs) {
    const ZoomBlurParams params = jobRecord<ZoomBlurParams>(job);
    const GLint wrap = zoomWrapMode(params.imageBorder);
    for (int32_t i : {texOutgoing, texIncoming}) specs[i].wrapS = specs[i].wrapT = wrap;
    return zoomValues(params);
}

int32_t runZoomChain(const FrameContext& frame, const ZoomValues& v, int32_t* resultTexture) {
    const MyThreadInData& job = frame.job;
    const int32_t w = job.width, h = job.height;
    const GLuint* t = frame.textures;
    ZoomBlurPass pass(frame.gl, frame.programs);
    int32_t code = pass.pass1(PassAll, t[texOutgoing], t[texIncoming], t[texWork], w, h,
                              job.progress, v.cx, v.cy, v.z, v.b, v.m, v.invertClipB);
    if (!code)
        code = pass.pass2(PassAll, t[texWork], t[texIncoming], t[texOutgoing], w, h,
                          job.progress, v.cx, v.cy, v.b, v.e);
    *resultTexture = texOutgoing;
    return code;
}

}  // namespace

const TransitionRender gpufx::transitionRender = describeRender<describeZoomFrame, runZoomChain>(
    zoomTextures, FramebufferTexture{texWork}, zoomBlurPrograms);
