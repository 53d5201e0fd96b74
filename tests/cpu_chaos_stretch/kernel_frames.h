// Float frames held in vectors for the kernel tests, and the zoom windows written out the
// long way, one formula step at a time, to hold the kernels against.
#pragma once

#include <cstddef>
#include <random>
#include <vector>

namespace kerneltest {

// `width` pixels a row, rows `stride` floats apart; the padding holds -7.
struct Frame {
    int width, height, stride;
    std::vector<float> data;
    Frame(int w, int h, int padFloats = 0)
        : width(w), height(h), stride(4 * w + padFloats), data(size_t(stride) * h, -7.0f) {}
    float* px(int x, int y) { return &data[size_t(y) * stride + 4 * x]; }
    const float* px(int x, int y) const { return &data[size_t(y) * stride + 4 * x]; }
    void randomize(unsigned seed) {
        std::mt19937 gen(seed);
        std::uniform_real_distribution<float> d(0.0f, 1.0f);
        for (int y = 0; y < height; ++y)
            for (int i = 0; i < 4 * width; ++i) data[size_t(y) * stride + i] = d(gen);
    }
    Frame transposed() const {
        Frame t(height, width);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 4; ++c) t.px(y, x)[c] = px(x, y)[c];
        return t;
    }
    bool operator==(const Frame& o) const { return width == o.width && height == o.height && data == o.data; }
};

template <class Worker>
void allBands(Worker worker) {
    for (int b = 0; b < 4; ++b) worker(b);
}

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

}  // namespace kerneltest
