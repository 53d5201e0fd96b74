// VHS Damage's value words with their built-in defaults and load rules. The ramp length is
// taken from the defaults file as stored (files written so rely on it); the render holds it
// to 0..100 where it uses it. A stored distortion outside 0..100 falls back to 15, not to its
// default.
#include "gpu_transition.h"
#include "vhs_damage_params.h"

using namespace gpufx;

namespace {

const ValueWord vhsDamageWords[] = {
    rangedWord("noisePattern", 50, 0, 100, 50),
    rangedWord("noiseResolution", 100, 0, 100, 100),
    rangedWord("noiseAmount", 50, 0, 100, 50),
    rangedWord("noiseRampHeight", 65, 0, 100, 65),
    uncheckedWord("noiseRampLength", 40),
    rangedWord("pixelDistortion", 50, 0, 100, 15),
    rangedWord("redChannelNoise", 20, 0, 100, 20),
    rangedWord("desaturation", 20, 0, 100, 20),
    rangedWord("verticalOffset", 50, 0, 100, 50),
};

}  // namespace

const GpuTransition gpufx::gpuTransition = describeTransition<VhsDamageParams>(
    "Ombrix VHS Damage - v1.0", "Ombrix_VHS_Distortion.bin", vhsDamageWords);
