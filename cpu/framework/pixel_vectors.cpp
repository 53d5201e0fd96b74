#include "pixel_vectors.h"

namespace {

bool processorHasAvx() {
    // Load time may come before the run time's own look at the processor.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

}  // namespace

bool pixelvec::wideLuma = processorHasAvx();
