// Zoom Blur's value words with their built-in defaults and load rules, and what the framework
// needs to know of its record.
#include "zoom_blur_params.h"
#include "gpu_transition.h"

using namespace gpufx;

namespace {

// name, built-in default, accepted range when loaded, fallback
const ValueWord zoomBlurWords[] = {
    rangedWord("centerX", 0, -50, 50, 0),
    rangedWord("centerY", 0, -50, 50, 0),
    rangedWord("zoomAmount", 25, 0, 100, 25),
    rangedWord("blurAmount", 75, 0, 100, 75),
    rangedWord("zoomDirection", 50, -50, 50, 50),
    rangedWord("invertClipB", 0, 0, 1, 0),
    rangedWord("exposure", 25, 0, 100, 25),
    rangedWord("imageBorder", 2, 0, 3, 2),
};

}  // namespace

const GpuTransition gpufx::gpuTransition = describeTransition<ZoomBlurParams>(
    "Ombrix Zoom Blur - v1.0", "Ombrix_Zoom_Blur.bin", zoomBlurWords);
