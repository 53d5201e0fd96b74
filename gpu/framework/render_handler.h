// The render handler's parts, for the tests and for transitions that need them.
#pragma once

#include "host_interface.h"
#include "thread_launch.h"

#include <cstdint>

// Progress of the transition: numerator / denominator in single precision; 0 when the host
// gives a denominator of 0.
float progressOf(int32_t numerator, int32_t denominator);

// renderFrame with the number of parameter words to copy and the way to start the render
// thread. When the thread cannot be started, a frame in an offered format shows the error
// picture with code 500001; the result is 0 either way.
int32_t renderFrameWith(EffectRecord** record, int32_t paramWords, ThreadLauncher launch);
