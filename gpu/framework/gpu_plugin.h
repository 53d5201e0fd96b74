// The handlers behind a GPU plug-in's xEffect: the framework's render handler and setup
// pattern, driven by the transition's own tables and render thread body.
#pragma once

#include "host_interface.h"

namespace gpufx {

int32_t renderFrame(EffectRecord** record);
int32_t setupParameters(EffectRecord** record);

}  // namespace gpufx
