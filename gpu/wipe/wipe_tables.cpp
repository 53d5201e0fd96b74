// Wipe's value words with their built-in defaults and load rules, and what the framework
// needs to know of its record.
#include "gpu_transition.h"
#include "wipe_params.h"

namespace {

// name, built-in default, load rule, upper bound, fallback
const ValueWord wipeWords[] = {
    {"blurAmount", 50, true, 100, 50},
    {"angle", 45, true, 359, 45},
    {"wipeBorder", 32, true, 100, 32},
    {"blurTarget", 0, true, 2, 0},
    {"wipeMode", 0, true, 2, 0},
    {"exposure", 25, true, 100, 0},  // the fallback is 0, not the default
};

}  // namespace

const GpuTransition gpuTransition = {
    "Ombrix Wipe - v1.0",
    "Ombrix_Wipe.bin",
    int32_t(sizeof(WipeParams) / 4),
    int32_t(sizeof wipeWords / sizeof wipeWords[0]),
    wipeWords,
};
