// TV Power's value words with their built-in defaults and load rules.
#include "gpu_transition.h"
#include "tv_power_params.h"

using namespace gpufx;

namespace {

const ValueWord tvPowerWords[] = {
    uncheckedWord("footageColor", 0xB3618C),
    uncheckedWord("ghostColor", 0xFF7AA6),
    uncheckedWord("retraceColor", 0xCC946F),
    uncheckedWord("burnColor", 0xB3B3FF),
    rangedWord("reserved4", -1, 0, 100, 75),
    rangedWord("rgbCircleIntensity", 50, 0, 100, 50),
};

}  // namespace

const GpuTransition gpufx::gpuTransition = describeTransition<TvPowerParams>(
    "Ombrix TV Power - v1.0", "Ombrix_TV_Power.bin", tvPowerWords);
