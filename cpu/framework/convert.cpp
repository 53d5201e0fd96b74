#include "convert.h"

#include "float_frame.h"
#include "host_frames.h"

namespace cpufx {

void convert8To32fRows(const uint32_t* src, int srcStride, float* dst, int dstStride, int width,
                       int height) {
    float table[256];
    for (int i = 0; i < 256; ++i) table[i] = float(i) / 255.0f;
    for (int y = 0; y < height; ++y) {
        const uint32_t* in = src + ptrdiff_t(y) * srcStride;
        float* out = pixelRow(dst, dstStride, y);
        for (int x = 0; x < width; ++x) {
            const uint32_t v = in[x];
            out[4 * x + channelB] = table[v & 0xFF];
            out[4 * x + channelG] = table[(v >> 8) & 0xFF];
            out[4 * x + channelR] = table[(v >> 16) & 0xFF];
            out[4 * x + channelA] = table[255];
        }
    }
}

void convert32fTo8Rows(const float* src, int srcStride, uint32_t* dst, int dstStride, int width,
                       int height) {
    for (int y = 0; y < height; ++y) {
        const float* in = pixelRow(src, srcStride, y);
        uint32_t* out = dst + ptrdiff_t(y) * dstStride;
        for (int x = 0; x < width; ++x) {
            uint32_t word = 0;
            for (int c = 0; c < 4; ++c)
                word |= (uint32_t(truncateToInt32(in[4 * x + c] * 255.0f)) & 0xFF) << (8 * c);
            out[x] = word;
        }
    }
}

bool convert8To32f(EffectRecord** record, PPixHand source, PPixHand destination,
                   const RECT* bounds) {
    FramePixels px[2];
    if (!fetchFramePixels(record, {{source, frameAccessRead}, {destination, frameAccessWrite}}, px))
        return false;
    convert8To32fRows(px[0].words(), px[0].stride, px[1].pixels, px[1].stride, bounds->right,
                      bounds->bottom);
    return true;
}

bool convert32fTo8(EffectRecord** record, PPixHand source, PPixHand destination,
                   const RECT* bounds) {
    FramePixels px[2];
    if (!fetchFramePixels(record, {{source, frameAccessRead}, {destination, frameAccessWrite}}, px))
        return false;
    convert32fTo8Rows(px[0].pixels, px[0].stride, px[1].words(), px[1].stride, bounds->right,
                      bounds->bottom);
    return true;
}

}  // namespace cpufx
