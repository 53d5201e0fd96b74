// Measures of a transition's look through its library: how close the first and last frames
// come to the clips, and how far a sweep moves from one frame to the next.
#pragma once

#include "gpu_bed.h"

namespace gpubed {

// Renders progress 0 and 1 into `f.output`; the larger difference from the clip each end
// should show (outgoing, then incoming), in 8-bit steps.
float endSteps(GpuHost& g, Frames& f);

struct SweepMeasure {
    float largestStep = 0;  // largest mean difference between neighbouring frames, 0..1
    float firstFrame = 0;   // mean difference of frame 1 from the outgoing clip
    float lastFrame = 0;    // mean difference of frame count - 1 from the incoming clip
};

// Renders frames 0..count of the transition into `f.output` (frame 0 compared with the
// outgoing clip).
SweepMeasure sweep(GpuHost& g, Frames& f, int count);

}  // namespace gpubed
