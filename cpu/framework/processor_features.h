// The wider instruction sets this processor offers beyond SSE2, for kernels that keep a wider
// path beside their SSE2 one. Asked when a kernel runs rather than kept from load time:
// loading a library runs none of its own code, and the question is a few bit tests.
#pragma once

namespace cpufx {

struct ProcessorFeatures {
    bool avx;      // also tells that the system keeps the wide registers across thread switches
    bool avx2;
    bool avx512f;
};

ProcessorFeatures processorFeatures();

}  // namespace cpufx
