// Earthquake's value words with their built-in defaults and load rules.
#include "earthquake_params.h"
#include "gpu_transition.h"

using namespace gpufx;

namespace {

// The four shakes default to 25 within 0..100. The balance defaults to 0, an even mix of
// horizontal and vertical, within -50..50.
const ValueWord earthquakeWords[] = {
    rangedWord("wigglePosition", 25, 0, 100, 25),
    rangedWord("wiggleScale", 25, 0, 100, 25),
    rangedWord("wiggleSkew", 25, 0, 100, 25),
    rangedWord("wiggleRotation", 25, 0, 100, 25),
    rangedWord("horizontalVsVertical", 0, -50, 50, 0),
};

}  // namespace

// The transition's display name and its defaults file, over the EarthquakeParams record.
const GpuTransition gpufx::gpuTransition = describeTransition<EarthquakeParams>(
    "Ombrix Earthquake - v1.0", "Ombrix_Earthquake.bin", earthquakeWords);
