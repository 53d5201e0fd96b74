// The four handlers behind a CPU plug-in's xEffect. The render handler is each transition's
// own `renderFrame` (in the transition's namespace, so that the renders of several transitions
// link into one test program), reached through the transition's table; the others are the
// framework's, driven by the transition's tables.
#pragma once

#include "host_interface.h"

namespace cpufx {

int32_t renderTransitionFrame(EffectRecord** record);
int32_t setupParameters(EffectRecord** record);
int32_t releaseDisposableHandle(EffectRecord** record);
int32_t offerPixelFormat(EffectRecord** record);

}  // namespace cpufx
