// The zoom windows written out the long way, one formula step at a time, to hold the kernels
// against, and a frame turned on its side.
#pragma once

#include "kernel_frame.h"

#include <vector>

namespace kerneltest {

// The source sample of every output sample of a window, as the formulas give it: n source
// samples from `start`, the running sum of n / length truncated.
inline std::vector<int> formulaSamples(int length, int n, int start) {
    std::vector<int> samples;
    const float step = float(n) / float(length);
    float a = 0.0f;
    int k = 0;
    for (int i = 0; i < length; ++i) {
        samples.push_back(start + k);
        a = a + step;
        k = int(a);
    }
    return samples;
}

inline int formulaStart(int length, int n, int shift) { return (((length - n) * (shift + 50)) / 50) >> 1; }

// Columns become rows; the result is packed.
inline Frame transposed(Frame& f) {
    Frame t(f.height, f.width);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            for (int c = 0; c < 4; ++c) t.px(y, x)[c] = f.px(x, y)[c];
    return t;
}

}  // namespace kerneltest
