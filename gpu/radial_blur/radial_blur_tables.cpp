// Radial Blur's value words with their built-in defaults and load rules, and what the
// framework needs to know of its record.
#include "radial_blur_params.h"
#include "gpu_transition.h"

using namespace gpufx;

namespace {

// name, built-in default, accepted range when loaded, fallback
const ValueWord radialBlurWords[] = {
    rangedWord("blurAmount", 50, 0, 100, 50),
    rangedWord("centerX", 0, -50, 50, 0),
    rangedWord("centerY", 0, -50, 50, 0),
    rangedWord("blurDirection", 50, -50, 50, 50),
    rangedWord("reverseClipB", 0, 0, 1, 0),
    rangedWord("exposure", 25, 0, 100, 25),
};

}  // namespace

const GpuTransition gpufx::gpuTransition = describeTransition<RadialBlurParams>(
    "Ombrix Radial Blur - v1.0", "Ombrix_Radial_Blur.bin", radialBlurWords);
