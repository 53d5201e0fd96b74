// The render handler's parts, for the tests and for transitions that need them.
#pragma once

#include "gpu_job.h"
#include "host_interface.h"
#include "thread_launch.h"

#include <cstdint>

namespace gpufx {

// Progress of the transition: numerator / denominator in single precision; 0 when the host
// gives a denominator of 0.
float progressOf(int32_t numerator, int32_t denominator);

// Fills the job record of a frame from the host: bounds, format, aspect, progress, pixels,
// row bytes and the first `paramWords` words of the parameter record. 100 when the host has
// no suite broker, else 0.
int32_t collectRenderJob(EffectRecord** record, int32_t paramWords, MyThreadInData* job);

// renderFrame with the number of parameter words to copy and the way to start the render
// thread. When the thread cannot be started, a frame in an offered format shows the error
// picture with code 500001; the result is 0 either way.
int32_t renderFrameWith(EffectRecord** record, int32_t paramWords, ThreadLauncher launch);

}  // namespace gpufx
