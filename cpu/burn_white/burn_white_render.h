// Burn White's render handler.
#pragma once

#include "host_interface.h"

namespace burn_white {

int32_t renderFrame(EffectRecord** record);

}  // namespace burn_white
