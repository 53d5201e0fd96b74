// Burn Alpha's render handler.
#pragma once

#include "host_interface.h"

namespace burn_alpha {

int32_t renderFrame(EffectRecord** record);

}  // namespace burn_alpha
