// Chaos's render handler.
#pragma once

#include "host_interface.h"

namespace chaos {

int32_t renderFrame(EffectRecord** record);

}  // namespace chaos
