// The float path's answer to an empty clip: a clip whose every pixel is fully transparent
// hands the whole transition to the other one.
#pragma once

#include "host_interface.h"

namespace cpufx {

// Tests both clips (always both); an empty outgoing clip moves t to t / 2 + 0.51 (the second
// half, above 0.5 for every t >= 0), else an empty incoming clip to t / 2 (the first half).
// False, with t unchanged, when a test could not run.
bool remapForEmptyClips(EffectRecord** record, const RECT* bounds, float* t);

}  // namespace cpufx
