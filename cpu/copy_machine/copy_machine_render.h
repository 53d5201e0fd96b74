// Copy Machine's render handler.
#pragma once

#include "host_interface.h"

namespace copy_machine {

int32_t renderFrame(EffectRecord** record);

}  // namespace copy_machine
