// Blur Dissolve's render handler.
#pragma once

#include "host_interface.h"

namespace blur_dissolve {

int32_t renderFrame(EffectRecord** record);

}  // namespace blur_dissolve
