// Wipe's value words with their built-in defaults and load rules, and what the framework
// needs to know of its record.
#include "gpu_transition.h"
#include "wipe_params.h"

using namespace gpufx;

namespace {

// name, built-in default, range kept when loaded, fallback
const ValueWord wipeWords[] = {
    rangedWord("blurAmount", 50, 0, 100, 50),
    rangedWord("angle", 45, 0, 359, 45),
    rangedWord("wipeBorder", 32, 0, 100, 32),
    rangedWord("blurTarget", 0, 0, 2, 0),
    rangedWord("wipeMode", 0, 0, 2, 0),
    rangedWord("exposure", 25, 0, 100, 0),  // the fallback is 0, not the default
};

}  // namespace

const GpuTransition gpufx::gpuTransition = describeTransition<WipeParams>(
    "Ombrix Wipe - v1.0", "Ombrix_Wipe.bin", wipeWords);
