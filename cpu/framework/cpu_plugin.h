// The four handlers behind a CPU plug-in's xEffect. `renderFrame` is each transition's own;
// the others are the framework's, driven by the transition's tables.
#pragma once

#include "host_interface.h"

int32_t renderFrame(EffectRecord** record);
int32_t setupParameters(EffectRecord** record);
int32_t releaseDisposableHandle(EffectRecord** record);
int32_t offerPixelFormat(EffectRecord** record);
