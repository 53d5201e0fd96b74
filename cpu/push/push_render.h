// Push's render handler.
#pragma once

#include "host_interface.h"

namespace push {

int32_t renderFrame(EffectRecord** record);

}  // namespace push
