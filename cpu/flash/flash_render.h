// Flash's render handler.
#pragma once

#include "host_interface.h"

namespace flash {

int32_t renderFrame(EffectRecord** record);

}  // namespace flash
