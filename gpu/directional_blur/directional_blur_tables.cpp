// Directional Blur's value words with their built-in defaults and load rules, and what the
// framework needs to know of its record.
#include "directional_blur_params.h"
#include "gpu_transition.h"

using namespace gpufx;

namespace {

// name, built-in default, accepted range when loaded, fallback
const ValueWord directionalBlurWords[] = {
    rangedWord("blurAmount", 50, 0, 100, 50),
    rangedWord("blurAngle", 315, 0, 360, 315),
    rangedWord("blurDirection", 50, -50, 50, 50),
    rangedWord("reverseClipB", 0, 0, 1, 0),
    rangedWord("exposure", 25, 0, 100, 25),
};

}  // namespace

const GpuTransition gpufx::gpuTransition = describeTransition<DirectionalBlurParams>(
    "Ombrix Directional Blur - v1.0", "Ombrix_Directional_Blur.bin", directionalBlurWords);
