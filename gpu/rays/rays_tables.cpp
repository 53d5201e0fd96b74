// Rays' value words with their built-in defaults and load rules.
#include "gpu_transition.h"
#include "rays_params.h"

using namespace gpufx;

namespace {

const ValueWord raysWords[] = {
    rangedWord("angle", 45, 0, 360, 45),
    rangedWord("rayLength", 75, 0, 100, 75),
    rangedWord("exposure", 50, 0, 100, 50),
    uncheckedWord("glowColor", 0x00007F),
    rangedWord("wipeFeather", 20, 0, 100, 20),
};

}  // namespace

const GpuTransition gpufx::gpuTransition = describeTransition<RaysParams>(
    "Ombrix Rays - v1.0", "Ombrix_Rays.bin", raysWords);
