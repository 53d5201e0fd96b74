// Chroma Leaks' value words with their built-in defaults and load rules, and what the
// framework needs to know of its record.
#include "chroma_leaks_params.h"
#include "gpu_transition.h"

namespace {

// name, built-in default, load rule, upper bound, fallback
const ValueWord chromaLeaksWords[] = {
    {"angle", 90, true, 360, 90},
    {"exposure", 50, true, 100, 50},
    {"leakDistance", 50, true, 100, 50},
    {"leakThickness", 12, true, 100, 12},
    {"colorMix", 80, true, 100, 80},
};

}  // namespace

const GpuTransition gpuTransition = {
    "Ombrix Chroma Leaks - v1.0",
    "Ombrix_Chroma_Leaks.bin",
    int32_t(sizeof(ChromaLeaksParams) / 4),
    int32_t(sizeof chromaLeaksWords / sizeof chromaLeaksWords[0]),
    chromaLeaksWords,
};
