/*
 * Moves whole frames between 8-bit BGRA words and four-float pixels, in both directions. Each
 * direction converts four pixels per SSE2 step and finishes each row's remaining pixels with
 * scalar code. The launchers fetch the source for reading and the destination for writing, then
 * take the bounds' right and bottom as width and height, so the bounds are treated as starting at
 * the origin.
 */
#include "convert.h"

#include "float_frame.h"
#include "host_frames.h"

#include <emmintrin.h>

namespace cpufx {

void convert8To32fRows(const uint32_t* src, int srcStride, float* dst, int dstStride, int width,
                       int height) {
    // Scalar lookup for the row tails. It uses the same float division as the vector path, so both
    // paths give identical bits for each byte value; for example, 128 becomes 128/255.
    float table[256];
    for (int i = 0; i < 256; ++i) table[i] = float(i) / 255.0f;
    // Four pixels a step: each byte widened to a float and divided by 255, as the table was
    // made; the alpha byte set to 255 first, so that alpha comes out as table[255].
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(int32_t(0xFF000000u));
    // Dividing rather than multiplying by a reciprocal keeps the vector results bit-identical to
    // the table.
    const __m128 scale = _mm_set1_ps(255.0f);
    auto toFloats = [&](__m128i words) { return _mm_div_ps(_mm_cvtepi32_ps(words), scale); };
    for (int y = 0; y < height; ++y) {
        const uint32_t* in = src + ptrdiff_t(y) * srcStride;
        float* out = pixelRow(dst, dstStride, y);
        int x = 0;
        // With width 10, this loop covers x = 0 and 4, and the scalar tail handles x = 8 and 9.
        for (; x + 4 <= width; x += 4) {
            const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
            const __m128i v = _mm_or_si128(words, opaque);
            // Interleaving with zeros widens the bytes to 16 and then 32 bits while keeping their
            // memory order, so each group of four floats holds one pixel's bytes.
            const __m128i low = _mm_unpacklo_epi8(v, zero), high = _mm_unpackhi_epi8(v, zero);
            float* o = out + 4 * x;
            _mm_storeu_ps(o, toFloats(_mm_unpacklo_epi16(low, zero)));
            _mm_storeu_ps(o + 4, toFloats(_mm_unpackhi_epi16(low, zero)));
            _mm_storeu_ps(o + 8, toFloats(_mm_unpacklo_epi16(high, zero)));
            _mm_storeu_ps(o + 12, toFloats(_mm_unpackhi_epi16(high, zero)));
        }
        for (; x < width; ++x) {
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
    // Four pixels a step. The processor's truncating conversion gives INT32_MIN for
    // not-a-number and for everything outside the int32 range, as truncateToInt32 does; the
    // low bytes (0..255 once masked) then pack into B, G, R, A words without saturating.
    const __m128 scale = _mm_set1_ps(255.0f);
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    auto toBytes = [&](const float* p) {
        // Values are truncated and then masked, so they wrap instead of clamping. For example, 1.5
        // gives 382.5, truncated to 382, stored as 126. Not-a-number becomes INT32_MIN, which
        // masks to 0.
        return _mm_and_si128(_mm_cvttps_epi32(_mm_mul_ps(_mm_loadu_ps(p), scale)), lowByte);
    };
    for (int y = 0; y < height; ++y) {
        const float* in = pixelRow(src, srcStride, y);
        uint32_t* out = dst + ptrdiff_t(y) * dstStride;
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            const float* p = in + 4 * x;
            // Each lane is already 0..255, so neither the signed 32-to-16 pack nor the unsigned
            // 16-to-8 pack saturates. The bytes come out in the float order.
            const __m128i first = _mm_packs_epi32(toBytes(p), toBytes(p + 4));
            const __m128i second = _mm_packs_epi32(toBytes(p + 8), toBytes(p + 12));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(first, second));
        }
        for (; x < width; ++x) {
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
    // Both frames are fetched in one call, with px[0] as the source and px[1] as the destination.
    // If the fetch fails, the function returns before any pixel is written.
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
