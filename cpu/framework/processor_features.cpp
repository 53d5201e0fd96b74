#include "processor_features.h"

namespace cpufx {

ProcessorFeatures processorFeatures() {
    // The run time looks at the processor once, from its own initialiser, which a library's
    // first call can precede; asking it again is cheap.
    __builtin_cpu_init();
    return {__builtin_cpu_supports("avx") != 0, __builtin_cpu_supports("avx2") != 0,
            __builtin_cpu_supports("avx512f") != 0};
}

}  // namespace cpufx
