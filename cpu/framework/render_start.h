// The opening of a render of 8-bit and float frames: the output frame's bounds, what the PPix
// suite tells of it, and the progress, read once, and whether the render goes on at all.
#pragma once

#include "host_frames.h"

// What a render answers for an output frame in neither 8-bit nor float.
enum class OtherFormat { failed, leftAsItIs };

// Unpacked at the call: `const auto& [bounds, out, t] = start;`
struct RenderStart {
    RECT bounds = {0, 0, 0, 0};  // outputBounds
    OutputInfo out;              // readOutputInfo; format 8-bit or float when the render goes on
    float t = 0.0f;              // renderProgress
};

// True when the render goes on. Else false with the render's answer in *answer, before any
// work frame is made: renderFailed without a broker or a PPix suite (nothing made then could be
// handed back), and for another format renderFailed or renderDone (the output left as the host
// passed it) as `other` says.
bool startRender(EffectRecord** record, OtherFormat other, RenderStart* start, int32_t* answer);
