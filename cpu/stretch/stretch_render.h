// Stretch's render handler.
#pragma once

#include "host_interface.h"

namespace stretch {

int32_t renderFrame(EffectRecord** record);

}  // namespace stretch
