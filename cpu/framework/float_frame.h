// Kernel-side helpers for float BGRA work frames: the band split, the row loops that every
// per-pixel kernel shares, luma and the small float helpers the blends use. Nothing here
// knows about the host: a kernel gets pixel pointers, strides and sizes, and writes its band.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cpufx {

// One float pixel is four floats B, G, R, A; a stride counts floats between row starts.
enum : int { channelB = 0, channelG = 1, channelR = 2, channelA = 3 };

// Rows (or columns) [begin, end) of band `bandIndex` (0..3) out of `count`: four bands of
// count / 4, the last one taking the remainder. A count below 1 gives empty bands.
struct BandRange {
    int begin, end;
};
inline BandRange bandRange(int count, int bandIndex) {
    if (count <= 0 || bandIndex < 0 || bandIndex > 3) return {0, 0};
    const int k = count >> 2;
    return {bandIndex * k, bandIndex == 3 ? count : (bandIndex + 1) * k};
}

inline float* pixelRow(float* pixels, int stride, int y) { return pixels + ptrdiff_t(y) * stride; }
inline const float* pixelRow(const float* pixels, int stride, int y) {
    return pixels + ptrdiff_t(y) * stride;
}

// Calls op(in, out) for every pixel of the band's rows; `in` and `out` point at four floats.
// The frames may be the same one: op reads its input pixel before it writes.
template <class PixelOp>
inline void forEachPixel(const float* src, int srcStride, float* dst, int dstStride, int width,
                         int height, int bandIndex, PixelOp op) {
    const BandRange rows = bandRange(height, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* in = pixelRow(src, srcStride, y);
        float* out = pixelRow(dst, dstStride, y);
        for (int x = 0; x < width; ++x) op(in + 4 * x, out + 4 * x);
    }
}

// The same for two inputs: op(layer, base, out).
template <class PixelOp>
inline void forEachPixelPair(const float* layer, int layerStride, const float* base, int baseStride,
                             float* dst, int dstStride, int width, int height, int bandIndex,
                             PixelOp op) {
    const BandRange rows = bandRange(height, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* l = pixelRow(layer, layerStride, y);
        const float* b = pixelRow(base, baseStride, y);
        float* out = pixelRow(dst, dstStride, y);
        for (int x = 0; x < width; ++x) op(l + 4 * x, b + 4 * x, out + 4 * x);
    }
}

// Rec. 709 luma: the red term in single precision, the sum in double, rounded to float.
inline float luma(float r, float g, float b) {
    return float(double(0.2126f * r) + 0.7152 * double(g) + 0.0722 * double(b));
}
inline float lumaOf(const float* bgra) { return luma(bgra[channelR], bgra[channelG], bgra[channelB]); }

// Single-precision floor; the blend workers split a blend code with it.
float floorFloat(float x);

// Above 1 gives 1, above 0 stays, anything else (0, negative, not a number) gives 0.
inline float clampUnit(float v) { return v > 1.0f ? 1.0f : (v > 0.0f ? v : 0.0f); }

// float -> int32 truncating toward zero, as the processor's conversion does, but defined for
// every input: not-a-number and values outside the int32 range give INT32_MIN.
inline int32_t truncateToInt32(float v) {
    if (!(v > -2147483904.0f && v < 2147483648.0f)) return INT32_MIN;
    return int32_t(v);
}

}  // namespace cpufx
