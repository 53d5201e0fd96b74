#include "window_resample.h"

#include "float_frame.h"

#include <cstddef>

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
            for (int x = columns.begin; x < columns.end; ++x) {
                const ptrdiff_t p = 4 * ptrdiff_t(x);
                out[p + channelB] = b[p + channelB];
                out[p + channelG] = g[p + channelG];
                out[p + channelR] = r[p + channelR];
                out[p + channelA] = a[p + channelA];
            }
        }
        return;
    }
    const BandRange rows = bandRange(height, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* in = pixelRow(source, sourceStride, y);
        float* out = pixelRow(destination, destinationStride, y);
        Stepper s{step};
        for (int i = 0; i < width; ++i, s.next()) {
            float* o = out + 4 * ptrdiff_t(i);
            o[channelB] = in[4 * ptrdiff_t(sampleAt(starts.blue, s.k, width)) + channelB];
            o[channelG] = in[4 * ptrdiff_t(sampleAt(starts.green, s.k, width)) + channelG];
            o[channelR] = in[4 * ptrdiff_t(sampleAt(starts.red, s.k, width)) + channelR];
            o[channelA] = in[4 * ptrdiff_t(starts.alphaInPlace ? i : sampleAt(starts.alpha, s.k, width)) +
                             channelA];
        }
    }
}

}  // namespace cpufx
