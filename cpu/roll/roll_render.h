// Roll's render handler.
#pragma once

#include "host_interface.h"

namespace roll {

int32_t renderFrame(EffectRecord** record);

}  // namespace roll
