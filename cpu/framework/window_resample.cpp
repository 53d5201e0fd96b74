#include "window_resample.h"

#include "float_frame.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <emmintrin.h>

namespace cpufx {

ResampleWindow resampleWindow(int length, float scale) {
    if (length <= 0) return {0, 0.0f};
    const float v = float(length) / scale;
    const int visible = v >= 1.0f ? (v < float(length) ? int(v) : length) : 1;
    return {visible, float(visible) / float(length)};
}

int windowStart(int length, int visible, int shift) {
    const int64_t room = int64_t(length) - visible;
    const int64_t start = ((room * (int64_t(shift) + 50)) / 50) >> 1;
    if (start < 0 || room < 0) return 0;
    return int(start < room ? start : room);
}

namespace {

// The accumulated step: k is the truncation of the running sum.
struct Stepper {
    float step, sum = 0.0f;
    int k = 0;
    void next() {
        sum += step;
        k = int(sum);
    }
};

inline int sampleAt(int start, int k, int length) {
    const int s = start + k;
    return s < length ? s : length - 1;
}

// The pixel whose B is the float at b, G the one at g, R at r and A at a.
inline __m128 pixelFrom(const float* b, const float* g, const float* r, const float* a) {
    return _mm_movelh_ps(_mm_unpacklo_ps(_mm_load_ss(b), _mm_load_ss(g)),
                         _mm_unpacklo_ps(_mm_load_ss(r), _mm_load_ss(a)));
}

}  // namespace

void windowResampleBand(const float* source, int sourceStride, float* destination,
                        int destinationStride, int width, int height, Axis axis, int bandIndex,
                        ChannelStarts starts, float step) {
    if (width <= 0 || height <= 0) return;
    if (axis == Axis::y) {
        // Row by row, so that each output row is one pass over contiguous memory: every column
        // steps through the same source rows.
        const BandRange columns = bandRange(width, bandIndex);
        if (columns.begin == columns.end) return;
        Stepper s{step};
        for (int y = 0; y < height; ++y, s.next()) {
            const float* b = pixelRow(source, sourceStride, sampleAt(starts.blue, s.k, height));
            const float* g = pixelRow(source, sourceStride, sampleAt(starts.green, s.k, height));
            const float* r = pixelRow(source, sourceStride, sampleAt(starts.red, s.k, height));
            const float* a = pixelRow(source, sourceStride,
                                      starts.alphaInPlace ? y : sampleAt(starts.alpha, s.k, height));
            float* out = pixelRow(destination, destinationStride, y);
            const ptrdiff_t from = 4 * ptrdiff_t(columns.begin), to = 4 * ptrdiff_t(columns.end);
            if (b == g && g == r && r == a) {
                // One source row for all four channels: a straight copy of the band's stretch.
                std::memcpy(out + from, b + from, size_t(to - from) * sizeof(float));
                continue;
            }
            for (ptrdiff_t p = from; p < to; p += 4)
                _mm_storeu_ps(out + p, pixelFrom(b + p + channelB, g + p + channelG,
                                                 r + p + channelR, a + p + channelA));
        }
        return;
    }
    const BandRange rows = bandRange(height, bandIndex);
    if (rows.begin == rows.end) return;
    // Every row steps through the same samples. So, a stretch of columns at a time, the band
    // works out once where each output float comes from, and then only copies, row by row.
    const bool oneSample = !starts.alphaInPlace && starts.blue == starts.green &&
                           starts.green == starts.red && starts.red == starts.alpha;
    enum { stretch = 4096 };
    int32_t from[4 * stretch];  // float offsets into the source row
    Stepper s{step};
    for (int begin = 0; begin < width; begin += stretch) {
        const int count = width - begin < stretch ? width - begin : stretch;
        for (int j = 0; j < count; ++j, s.next()) {
            const int i = begin + j;
            int32_t* f = from + 4 * j;
            f[channelB] = 4 * sampleAt(starts.blue, s.k, width) + channelB;
            f[channelG] = 4 * sampleAt(starts.green, s.k, width) + channelG;
            f[channelR] = 4 * sampleAt(starts.red, s.k, width) + channelR;
            const int alpha = starts.alphaInPlace ? i : sampleAt(starts.alpha, s.k, width);
            f[channelA] = 4 * alpha + channelA;
        }
        for (int y = rows.begin; y < rows.end; ++y) {
            const float* in = pixelRow(source, sourceStride, y);
            float* out = pixelRow(destination, destinationStride, y) + 4 * ptrdiff_t(begin);
            if (oneSample) {
                for (int j = 0; j < count; ++j)
                    _mm_storeu_ps(out + 4 * j, _mm_loadu_ps(in + from[4 * j]));
                continue;
            }
            for (int j = 0; j < count; ++j) {
                const int32_t* f = from + 4 * j;
                _mm_storeu_ps(out + 4 * j, pixelFrom(in + f[channelB], in + f[channelG],
                                                     in + f[channelR], in + f[channelA]));
            }
        }
    }
}

}  // namespace cpufx
