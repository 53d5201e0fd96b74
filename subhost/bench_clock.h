// The clock and the middle value of the benchmarks.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

namespace subhost {

// Milliseconds on the performance counter.
inline double nowMs() {
    LARGE_INTEGER t, f;
    QueryPerformanceCounter(&t);
    QueryPerformanceFrequency(&f);
    return double(t.QuadPart) * 1000.0 / double(f.QuadPart);
}

// The median; of an even count, the mean of the two middle values.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

}  // namespace subhost
