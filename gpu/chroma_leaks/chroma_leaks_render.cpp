// Chroma Leaks' part of the render thread: its textures and its two-pass chain in the
// variant the transparency scan chooses.
#include "chroma_leaks_params.h"
#include "chroma_leaks_passes.h"
#include "render_thread.h"

using namespace gpufx;

namespace {

// Indices into frame.textures and leakTextures; texWork1 is the framebuffer texture and the first
// pass's target, texWork2 the result.
enum LeakTexture : int32_t { texOutgoing, texIncoming, texWork1, texWork2, leakTextureCount };

// Clip textures minify through mipmaps, work textures linearly without; all clamp to edge.
const TextureSpec leakTextures[leakTextureCount] = {
    {textureOutgoing, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureIncoming, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
};

// A frame's values: the record's, and the chain the scan chooses with its time.
struct LeakFrame {
    LeakValues v;
    // Chosen from the scan's empty flags in describeLeakFrame.
    LeakChain chain;
    // Already reversed for an empty outgoing clip.
    float time;
};

// leakChain tests the outgoing clip first, so when both are empty the chain is emptyOutgoing.
LeakFrame describeLeakFrame(const MyThreadInData& job, const EmptySources& empty, TextureSpec*) {
    const LeakChain chain = leakChain(empty.outgoing, empty.incoming);
    // Values are derived from the job's record each frame.
    return {leakValues(jobRecord<ChromaLeaksParams>(job)), chain, leakTime(chain, job.progress)};
}

int32_t runLeakChain(const FrameContext& frame, const LeakFrame& f, int32_t* resultTexture) {
    const MyThreadInData& job = frame.job;
    const LeakValues& v = f.v;
    const float p = job.pixelAspect, time = f.time;
    const int32_t w = job.width, h = job.height;
    const GLuint* t = frame.textures;

    ChromaLeaksPass pass(frame.gl, frame.programs);
    int32_t code;
    switch (f.chain) {
    case LeakChain::emptyOutgoing:
    case LeakChain::emptyIncoming: {
        // One chain for both: the clip that has pixels, then the empty one.
        const bool outgoingPresent = f.chain == LeakChain::emptyIncoming;
        // E.g. emptyOutgoing: present is the incoming texture and empty the outgoing one.
        const auto present = t[outgoingPresent ? texOutgoing : texIncoming];
        const auto empty = t[outgoingPresent ? texIncoming : texOutgoing];
        code = pass.pass1OneSource(PassAll, present, empty, t[texWork1], w, h, p, time, v.dist,
                                   v.thick, v.expo, v.a);
        // The second pass runs only when the first returned zero.
        if (!code)
            code = pass.pass2OneSource(PassAll, t[texWork1], present, empty, t[texWork2], w, h,
                                       1.0f, time, v.dist, v.mix, v.expo, v.a);
        break;
    }
    // Covers bothClips: outgoing as first, incoming as second.
    default:
        code = pass.pass1(PassAll, t[texOutgoing], t[texIncoming], t[texWork1], w, h, p, time,
                          v.dist, v.thick, v.expo, v.a);
        if (!code)
            code = pass.pass2(PassAll, t[texWork1], t[texOutgoing], t[texIncoming], t[texWork2], w,
                              h, p, time, v.dist, v.mix, v.expo, v.a);
        break;
    }
    *resultTexture = texWork2;
    // The code is zero, or the first nonzero pass result; texWork2 is reported as the result
    // either way.
    return code;
}

}  // namespace

// describeRender joins the frame description and the chain with the textures, the framebuffer
// texture texWork1, the program table and scanSources, which fills EmptySources.
const TransitionRender gpufx::transitionRender = describeRender<describeLeakFrame, runLeakChain>(
    leakTextures, FramebufferTexture{texWork1}, chromaLeaksPrograms, scanSources);
