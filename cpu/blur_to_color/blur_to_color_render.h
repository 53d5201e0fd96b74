// Blur to Color's render handler.
#pragma once

#include "host_interface.h"

namespace blur_to_color {

int32_t renderFrame(EffectRecord** record);

}  // namespace blur_to_color
