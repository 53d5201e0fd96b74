// Chroma Leaks' value words with their built-in defaults and load rules, and what the
// framework needs to know of its record.
#include "chroma_leaks_params.h"
#include "gpu_transition.h"

using namespace gpufx;

namespace {

// name, built-in default, accepted range when loaded, fallback
const ValueWord chromaLeaksWords[] = {
    rangedWord("angle", 90, 0, 360, 90),
    rangedWord("exposure", 50, 0, 100, 50),
    rangedWord("leakDistance", 50, 0, 100, 50),
    rangedWord("leakThickness", 12, 0, 100, 12),
    rangedWord("colorMix", 80, 0, 100, 80),
};

}  // namespace

const GpuTransition gpufx::gpuTransition = describeTransition<ChromaLeaksParams>(
    "Ombrix Chroma Leaks - v1.0", "Ombrix_Chroma_Leaks.bin", chromaLeaksWords);
