/*
 * A hard-cut transition that the framework tests use to drive the render road, plus helpers that
 * build its frames and jobs. describeCut picks the outgoing clip's texture below progress 0.5 and
 * the incoming clip's from 0.5 on, and runCut passes that index through as the result, so no
 * program runs. CutFrames fills both clips with gradients and the record with known words, and
 * jobOf collects the job the render handler would see at a given progress.
 */
#include "cut_transition.h"

#include "gpu_transition.h"
#include "render_handler.h"

using namespace gpufx;

namespace {

// Texture slot indices, in the same order as cutTextures; texTarget is the framebuffer's texture.
enum CutTexture : int32_t { texOutgoing, texIncoming, texTarget, cutTextureCount };

// The two clips take a mipmapped minifying filter and the work texture plain linear filtering; all
// three clamp at the edges.
const TextureSpec cutTextures[cutTextureCount] = {
    {textureOutgoing, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureIncoming, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {textureWork, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
};

// The clip a frame shows.
int32_t describeCut(const MyThreadInData& job, const EmptySources&, TextureSpec*) {
    // At progress 0.5 exactly the incoming clip shows.
    return job.progress < 0.5f ? texOutgoing : texIncoming;
}

// shown is describeCut's choice; handing it back as the result texture means the chain draws
// nothing.
int32_t runCut(const FrameContext&, const int32_t& shown, int32_t* resultTexture) {
    *resultTexture = shown;
    return 0;
}

struct CutParams {
    int32_t unused;
    int32_t reserved[8];
    int32_t last;
};
// Holds the record layout to recordWords words of four bytes each.
static_assert(sizeof(CutParams) == cut::recordWords * 4, "the cut's record is ten words");

const ValueWord cutWords[] = {uncheckedWord("unused", 0)};

}  // namespace

const GpuTransition gpufx::gpuTransition =
    describeTransition<CutParams>("Ombrix Cut - v1.0", "Ombrix_Cut.bin", cutWords);

// No programs: the chain draws nothing.
const TransitionRender gpufx::transitionRender = renderWithSteps<FrameSteps<describeCut, runCut>>(
    cutTextures, cutTextureCount, FramebufferTexture{texTarget}, nullptr, 0, scanSources);

namespace cut {

CutFrames::CutFrames(int w, int h, PrPixelFormat format, int rowBytes)
    : outgoing(w, h, format, rowBytes), incoming(w, h, format, rowBytes),
      output(w, h, format, rowBytes) {
    outgoing.fill([&](int x, int y, float p[4]) {
        p[0] = float(x) / w, p[1] = float(y) / h, p[2] = 0.25f, p[3] = 1.0f;
    });
    incoming.fill([&](int x, int y, float p[4]) {
        p[0] = 0.75f, p[1] = float(x) / w, p[2] = float(y) / h, p[3] = 1.0f;
    });
    output.fillSolid(0.5f, 0.25f, 0.75f, 0.5f);
    host.record()->paramsHandle = host.newHandle(recordWords * 4);
    // Word i holds 7 i + 1 (word 3 is 22), so a test can spot any word read from the wrong place.
    for (int i = 0; i < recordWords; ++i) host.params()[i] = 7 * i + 1;
    host.setFrames(&outgoing, &incoming, &output);
}

// Progress is out of 100: 50 gives 0.5 and the incoming clip.
MyThreadInData jobOf(CutFrames& f, int progress) {
    f.host.setProgress(progress, 100);
    MyThreadInData job;
    collectRenderJob(f.host.recordHandle(), recordWords, &job);
    return job;
}

}  // namespace cut
