// The box passes' band workers exactly as the framework had them before their vector
// versions: the reference for the sameness tests and the benchmark. Do not tune this file.
#include "plain_box_passes.h"

#include "float_frame.h"

#include <algorithm>
#include <cstdint>

using namespace cpufx;

namespace {

// Adds the window that precedes output sample 0 (offsets -k .. k-1, each clamped into
// 0 .. count-1) to the sums through add(index, times). Repeats of an edge sample are added as
// one multiple, so priming costs at most count steps however long the window is; a repeat
// count times a float is exact in double, which keeps the sums equal to adding one by one.
template <class AddTimes>
inline void primeWindow(int count, int k, AddTimes add) {
    if (k <= 0) return;
    if (count == 1) {
        add(0, 2.0 * k);
        return;
    }
    add(0, k + 1.0);
    const int middleEnd = std::min(k - 1, count - 2);
    for (int o = 1; o <= middleEnd; ++o) add(o, 1.0);
    if (k >= count) add(count - 1, double(k) - count + 1.0);
}

inline int lastIndex(int i, int k, int count) {
    return int(std::min<int64_t>(int64_t(i) + k, count - 1));
}
inline int firstIndex(int i, int k) { return int(std::max<int64_t>(int64_t(i) - k, 0)); }

// Columns carried down the frame at once by the vertical worker: each row is read as one
// run of this many pixels, which the memory system streams far better than single columns.
const int verticalStrip = 256;

}  // namespace

void plainBoxPassHorizontalBand(const float* src, int srcStride, float* dst, int dstStride,
                                int rowFloats, int width, int height, int bandIndex, int length) {
    const int n = std::max(length, 1);
    const int k = n / 2;
    const double divisor = n;
    const int count = rowFloats / 4;  // the last pixel sits at row floats - 4
    if (count <= 0) return;
    const BandRange rows = bandRange(height, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* in = pixelRow(src, srcStride, y);
        float* out = pixelRow(dst, dstStride, y);
        double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        primeWindow(count, k, [&](int i, double times) {
            s0 += times * in[4 * i];
            s1 += times * in[4 * i + 1];
            s2 += times * in[4 * i + 2];
            s3 += times * in[4 * i + 3];
        });
        for (int i = 0; i < count; ++i) {
            const float* add = in + 4 * lastIndex(i, k, count);
            s0 += add[0];
            s1 += add[1];
            s2 += add[2];
            s3 += add[3];
            out[4 * i] = float(s0 / divisor);
            out[4 * i + 1] = float(s1 / divisor);
            out[4 * i + 2] = float(s2 / divisor);
            out[4 * i + 3] = float(s3 / divisor);
            const float* sub = in + 4 * firstIndex(i, k);
            s0 -= sub[0];
            s1 -= sub[1];
            s2 -= sub[2];
            s3 -= sub[3];
        }
    }
}

void plainBoxPassVerticalBand(const float* src, int srcStride, float* dst, int dstStride,
                              int rowFloats, int width, int height, int bandIndex, int length) {
    const int n = std::max(length, 1);
    const int k = n / 2;
    const double divisor = n;
    if (height <= 0) return;
    const BandRange columns = bandRange(width, bandIndex);
    double sums[4 * verticalStrip];
    for (int x0 = columns.begin; x0 < columns.end; x0 += verticalStrip) {
        // The strip's floats: every column keeps its own four sums, updated in the same order
        // as if it were walked alone.
        const int first = 4 * x0;
        const int floats = 4 * std::min(verticalStrip, columns.end - x0);
        std::fill(sums, sums + floats, 0.0);
        primeWindow(height, k, [&](int row, double times) {
            const float* in = pixelRow(src, srcStride, row) + first;
            for (int j = 0; j < floats; ++j) sums[j] += times * in[j];
        });
        for (int i = 0; i < height; ++i) {
            const float* add = pixelRow(src, srcStride, lastIndex(i, k, height)) + first;
            const float* sub = pixelRow(src, srcStride, firstIndex(i, k)) + first;
            float* out = pixelRow(dst, dstStride, i) + first;
            for (int j = 0; j < floats; ++j) {
                const double s = sums[j] + add[j];
                out[j] = float(s / divisor);
                sums[j] = s - sub[j];
            }
        }
    }
}
