// The opening every CPU render makes: the parameter record, the output frame's bounds, what
// the PPix suite tells of it, the progress and the render's work frames, each read or made
// once, and whether the render goes on at all. A render reads
//
//     BurnWhiteParams p;
//     RenderStart start(record, &p, OtherFormat::failed, 4);
//     if (!start.goesOn()) return start.answer();
//     auto& [bounds, out, t, work] = start.frame;
#pragma once

#include "host_frames.h"

namespace cpufx {

// What a render answers for an output frame in neither 8-bit nor float. The output is left as
// the host passed it in every case.
enum class OtherFormat {
    failed,               // renderFailed, before any work frame is made
    leftAsItIs,           // renderDone, before any work frame is made
    leftAfterWorkFrames,  // renderDone once the work frames were made and handed back
};

// What a render that goes on works with.
struct StartedFrame {
    StartedFrame(EffectRecord** record, const RECT& outputBounds)
        : bounds(outputBounds), work(record, bounds) {}
    RECT bounds;      // outputBounds
    OutputInfo out;   // readOutputInfo; format 8-bit or float when the render goes on
    float t = 0.0f;   // renderProgress
    WorkFrames work;  // the frames asked for; a path that needs more creates them here too
};

// The render goes on when goesOn(). Else answer() is its answer: renderFailed without a
// parameter record (no setup call yet, and nothing else is asked of the host), without a
// broker or a PPix suite (nothing made then could be handed back), or when a work frame could
// not be made (what was made is handed back when the render returns); for another format
// what `other` says, and renderFailed when the frames made first cannot be handed back.
class RenderStart {
public:
    template <class Params>
    RenderStart(EffectRecord** record, Params* params, OtherFormat other, int workFrames)
        : RenderStart(record, readParams(record, params), other, workFrames) {}

    bool goesOn() const { return goesOn_; }
    int32_t answer() const { return answer_; }

    StartedFrame frame;

private:
    RenderStart(EffectRecord** record, bool hadParams, OtherFormat other, int workFrames);

    bool goesOn_ = false;
    int32_t answer_ = renderFailed;
};

}  // namespace cpufx
