// Wipe's part of the render thread: its four textures and its three-step chain.
#include "render_thread.h"
#include "wipe_params.h"
#include "wipe_passes.h"

using namespace gpufx;

namespace {

// The order follows WipeTexture. Two work textures let each step that uses the second program read
// one while drawing into the other. All four use nearest filtering and edge clamping.
const TextureSpec wipeTextures[wipeTextureCount] = {
    {textureOutgoing, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureIncoming, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
};

// A frame's values: the record's, and the three steps they route the textures through.
struct WipeFrame {
    WipeValues v;
    WipeStep steps[wipeStepCount];
};

// Reads the record from the job and derives both the values and the step routing once per frame.
// The sources and specs are ignored, so every texture keeps its table settings.
WipeFrame describeWipeFrame(const MyThreadInData& job, const EmptySources&, TextureSpec*) {
    const WipeParams params = jobRecord<WipeParams>(job);
    WipeFrame f;
    f.v = wipeValues(params);
    wipeSteps(params, f.v, f.steps);
    return f;
}

int32_t runWipeChain(const FrameContext& frame, const WipeFrame& f, int32_t* resultTexture) {
    const MyThreadInData& job = frame.job;
    const WipeValues& v = f.v;
    WipePass pass(frame.gl, frame.programs);
    const GLuint* tex = frame.textures;
    // Steps run in order, and each step's target feeds the next. Step 0 draws into work1. Step 1
    // reads work1 and draws into work2. Step 2 reads work2 and draws into work1.
    for (const WipeStep& s : f.steps) {
        const int32_t code =
            s.secondProgram
                ? pass.pass2(PassAll, tex[s.tex1], tex[s.tex0], tex[s.target], job.width,
                             job.height, job.pixelAspect, job.progress, v.angleValue,
                             v.borderBase, s.blur1, s.blur2, v.mode, v.exposureValue)
                : pass.pass1(PassAll, tex[s.tex1], tex[s.tex0], tex[s.target], job.width,
                             job.height, job.pixelAspect, job.progress, v.angleValue,
                             v.borderBase, s.blur1, s.blur2, v.mode);
        // The first failing pass ends the frame with its code, and resultTexture is left unset.
        if (code) return code;
    }
    *resultTexture = f.steps[wipeStepCount - 1].target;
    return 0;
}

}  // namespace

// wipeWork1 is named as the framebuffer texture, the same texture that holds the result.
const TransitionRender gpufx::transitionRender = describeRender<describeWipeFrame, runWipeChain>(
    wipeTextures, FramebufferTexture{wipeWork1}, wipePrograms);
