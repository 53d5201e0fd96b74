// Which side a wipe comes in from: solid clips (red out, blue in) half way, flat and unblurred,
// looked at in two points of the frame for each of the five wipes every wiping transition
// offers (three angles, centre out, corners in).
#pragma once

#include "gpu_bed.h"

#include <functional>

namespace gpubed {

// `words(angle, mode)`: the record words of a plain wipe (no blur, glow or distortion) along
// `angle` (mode 0) or from the centre (mode 1 inner to outer, 2 outer to inner).
void expectWipeComesInFromTheSideTheAnglePointsTo(
    GpuHost& g, const std::function<std::vector<int32_t>(int32_t angle, int32_t mode)>& words);

}  // namespace gpubed
