// Copy Machine's sine against the run time's sinf, bit for bit, on every path it has: the
// scalar one, four lanes with SSE2, eight with AVX2 and sixteen with AVX-512 (where the
// processor has them) and the one chosen at run time. The benchmark program (copy_machine_bench sine) checks every float the
// double path takes; these check a dense sample of them, every wave argument of frames up to
// 2200 pixels across and the ramp arguments in fine steps.
#include "copy_machine_kernels.h"
#include "copy_machine_sine.h"
#include "kernel_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace copy_machine;
using kerneltest::bitsOf;
using kerneltest::floatOf;
using kerneltest::infinity;
using kerneltest::notANumber;

namespace {

// Every way the kernels take a sine that this processor has, for `x`, against sinf; the
// first difference as text.
std::string sineDifference(const std::vector<float>& x) {
    const int n = int(x.size());
    std::vector<float> out(n);
    struct Path {
        const char* name;
        bool here;
        void (*sines)(const float*, float*, int);
    };
    const Path paths[] = {
        {"SSE2", true, sineFloatsSse2},
        {"AVX2", widestSine() >= SineWidth::avx2, sineFloatsAvx2},
        {"AVX-512", widestSine() >= SineWidth::avx512, sineFloatsAvx512},
        {"chosen", true, sineFloats},
        {"scalar", true, [](const float* in, float* result, int count) {
             for (int i = 0; i < count; ++i) result[i] = sineFloat(in[i]);
         }},
    };
    for (const Path& path : paths) {
        if (!path.here) continue;
        path.sines(x.data(), out.data(), n);
        for (int i = 0; i < n; ++i) {
            const float want = std::sin(x[i]);
            if (bitsOf(out[i]) != bitsOf(want)) {
                char text[160];
                std::snprintf(text, sizeof text, "%s path at %a: %a, sinf %a", path.name, double(x[i]),
                              double(out[i]), double(want));
                return text;
            }
        }
    }
    return "";
}

TEST(CopyMachineSine, EqualsTheRunTimeSineOnADenseSample) {
    // Both signs of: 2^15 evenly spaced floats of each binade from 2^-26 up to 8 (the double
    // path's range) and of the binade beyond it, 2^7 of each smaller one; every float within
    // 2^15 units of each multiple of pi/2 up to 8, where the argument's reduction cancels
    // most, and of 0. Then zeros, the smallest floats, infinities and not-a-number. (The
    // benchmark program checks every float up to 8.)
    std::vector<float> x;
    for (uint32_t sign : {0u, 0x80000000u}) {
        for (uint32_t exponent = 0; exponent <= 130; ++exponent)
            for (uint32_t m = 0; m < (1u << 23); m += exponent > 100 ? 256 : 1u << 16)
                x.push_back(floatOf(sign | exponent << 23 | m));
        for (int k = 1; k <= 5; ++k) {
            const uint32_t centre = bitsOf(float(k * 1.5707963267948966));
            for (uint32_t d = 0; d < (1u << 16); ++d) x.push_back(floatOf(sign | (centre - (1u << 15) + d)));
        }
        for (uint32_t d = 0; d < (1u << 15); ++d) x.push_back(floatOf(sign | d));
    }
    for (float f : {0.0f, -0.0f, floatOf(1), floatOf(0x80000001u), infinity, -infinity, notANumber, 8.0f,
                    floatOf(0x41000001u), -8.0f})
        x.push_back(f);
    EXPECT_EQ("", sineDifference(x)) << x.size() << " arguments";
}

TEST(CopyMachineSine, EqualsTheRunTimeSineWhereverTheKernelsTakeIt) {
    // The arguments the kernels form: wave 2pi (v / m) - pi/2 for every v < m of every m up to
    // 2200, ramp s pi/2 - pi/2 and burn 3pi/2 + r pi/2 for s and r over [-1.25, 1.25] in steps
    // of 2^-16 and for the ramp values that sine gives.
    std::vector<float> x;
    for (int m = 1; m <= 2200; ++m)
        for (int v = 0; v < m; ++v) x.push_back(twoPi * (float(v) / float(m)) - halfPi);
    for (int i = -(5 << 14); i <= (5 << 14); ++i) {
        const float s = float(i) / 65536.0f;
        x.push_back(s * halfPi - halfPi);
        x.push_back(threeHalfPi + s * halfPi);
        x.push_back(threeHalfPi + (std::sin(s * halfPi - halfPi) + 1.0f) * halfPi);
    }
    EXPECT_EQ("", sineDifference(x)) << x.size() << " arguments";
}

TEST(CopyMachineSine, TheRunTimeIsAskedOnlyNearRoundingMidpoints) {
    // Arguments of a burn ramp: the double path must carry nearly all of them, or the kernels
    // are as slow as before however right they are.
    int asked = 0, total = 0;
    for (int i = 0; i <= 1 << 18; ++i, ++total) asked += !sineFloatWithoutLibrary(-halfPi * (1.0f + float(i) / (1 << 18)));
    EXPECT_LT(asked, total / 200) << asked << " of " << total;
    EXPECT_FALSE(sineFloatWithoutLibrary(notANumber));
    EXPECT_FALSE(sineFloatWithoutLibrary(8.5f));
    EXPECT_FALSE(sineFloatWithoutLibrary(-infinity));
}

}  // namespace
