// Glass's value words with their built-in defaults and load rules, and what the framework
// needs to know of its record.
#include "glass_params.h"
#include "gpu_transition.h"

namespace {

// name, built-in default, load rule, upper bound, fallback
// PROVISIONAL: block counts need the "word - 1 <= bound" rule of the widened framework.
const ValueWord glassWords[] = {
    {"blocksX", 64, true, 192, 32},
    {"blocksY", 36, true, 108, 18},
    {"glassStrength", 40, true, 100, 40},
    {"wipeAngle", 270, true, 359, 270},
    {"wipeFeather", 50, true, 100, 50},
    {"wipeMode", 0, true, 2, 0},
};

}  // namespace

const GpuTransition gpuTransition = {
    "Ombrix Glass - v1.0",
    "Ombrix_Glass.bin",
    int32_t(sizeof(GlassParams) / 4),
    int32_t(sizeof glassWords / sizeof glassWords[0]),
    glassWords,
};
