// Measures of a transition's look through its library: how close the first and last frames
// come to the clips, and how far a sweep moves from one frame to the next.
#pragma once

#include "gpu_bed.h"

namespace gpubed {

// Renders progress 0 and 1 into `f.output`; the larger difference from the clip each end
// should show (outgoing, then incoming), in 8-bit steps.
float endSteps(GpuHost& g, Frames& f);

// A difference between two frames, 0..1: meanDifference or visibleDifference.
using FrameDifference = float (*)(const subhost::HostFrame& a, const subhost::HostFrame& b);

struct SweepMeasure {
    float largestStep = 0;  // largest difference between neighbouring frames, 0..1 (1e9 when a
                            // render failed)
    float firstFrame = 0;   // difference of frame 1 from the outgoing clip
    float lastFrame = 0;    // difference of frame count - 1 from the incoming clip
};

// Renders frames 0..count of the transition into `f.output` (frame 0 compared with the
// outgoing clip), telling frames apart by `measure`.
SweepMeasure sweep(GpuHost& g, Frames& f, int count, FrameDifference measure = meanDifference);

}  // namespace gpubed
