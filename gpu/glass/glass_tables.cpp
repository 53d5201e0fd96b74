// Glass's value words with their built-in defaults and load rules, and what the framework
// needs to know of its record.
#include "glass_params.h"
#include "gpu_transition.h"

using namespace gpufx;

namespace {

// name, built-in default, range kept when loaded, fallback (the block counts' fallbacks are
// half their defaults)
const ValueWord glassWords[] = {
    rangedWord("blocksX", 64, 1, 192, 32),
    rangedWord("blocksY", 36, 1, 108, 18),
    rangedWord("glassStrength", 40, 0, 100, 40),
    rangedWord("wipeAngle", 270, 0, 359, 270),
    rangedWord("wipeFeather", 50, 0, 100, 50),
    rangedWord("wipeMode", 0, 0, 2, 0),
};

}  // namespace

const GpuTransition gpufx::gpuTransition = describeTransition<GlassParams>(
    "Ombrix Glass - v1.0", "Ombrix_Glass.bin", glassWords);
