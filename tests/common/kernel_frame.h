// Frames for kernel tests: float pixels in a vector, rows optionally padded, so a kernel can
// be run band by band without a host. Shared by the kernel tests of every CPU transition.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace kerneltest {

inline const float notANumber = std::numeric_limits<float>::quiet_NaN();
inline const float infinity = std::numeric_limits<float>::infinity();

// A float's bits and back, for comparing results bit for bit (not-a-number and -0 included).
inline uint32_t bitsOf(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
inline float floatOf(uint32_t u) {
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

// A float frame held in a vector: `width` pixels a row, rows `stride` floats apart.
struct Frame {
    int width, height, stride;
    std::vector<float> data;
    Frame(int w, int h, int padFloats = 0)
        : width(w), height(h), stride(4 * w + padFloats), data(size_t(stride) * h, -7.0f) {}
    float* px(int x, int y) { return &data[size_t(y) * stride + 4 * x]; }
    void set(int x, int y, float b, float g, float r, float a) {
        float* p = px(x, y);
        p[0] = b, p[1] = g, p[2] = r, p[3] = a;
    }
    void randomize(unsigned seed) {
        std::mt19937 gen(seed);
        std::uniform_real_distribution<float> d(0.0f, 1.0f);
        for (int y = 0; y < height; ++y)
            for (int i = 0; i < 4 * width; ++i) data[size_t(y) * stride + i] = d(gen);
    }
};

// Runs a band worker on all four bands, one after the other.
template <class Worker>
inline void allBands(Worker worker) {
    for (int b = 0; b < 4; ++b) worker(b);
}

}  // namespace kerneltest
