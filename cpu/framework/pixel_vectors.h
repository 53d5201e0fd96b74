// The per-pixel loops of float_frame.h with the pixels in SSE2 registers (every x86-64
// processor has them): one pixel B, G, R, A is one __m128. The loops load a pixel (or four)
// before they store the result there, so that the output may be the very frame an input is
// (not one that only partly overlaps it), and the compiler has no aliasing to guard against.
// Each operation is written with the same arithmetic in the same order and precision as its
// one-pixel form, so that the results are the same to the bit: a branch on a comparison
// becomes a mask of the same comparison that picks between both outcomes, so that
// not-a-number falls on the same side. Only the luma, the costliest part, has a wider form
// for processors with AVX, chosen at run time and giving the same results.
#pragma once

#include "float_frame.h"
#include "processor_features.h"

#include <emmintrin.h>
#include <immintrin.h>

namespace cpufx {

namespace pixelvec {

inline __m128 load(const float* p) { return _mm_loadu_ps(p); }
inline void store(float* p, __m128 v) { _mm_storeu_ps(p, v); }

// Lanes where mask is all ones from `yes`, the others from `no`.
inline __m128 select(__m128 mask, __m128 yes, __m128 no) {
    return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}

// All ones in the alpha lane.
inline __m128 alphaLane() { return _mm_castsi128_ps(_mm_set_epi32(-1, 0, 0, 0)); }

// B, G and R from `colour`, alpha from `pixel`.
inline __m128 withAlphaOf(__m128 colour, __m128 pixel) {
    return select(alphaLane(), pixel, colour);
}

// Lane i of v in all four lanes.
template <int i>
inline __m128 broadcast(__m128 v) {
    return _mm_shuffle_ps(v, v, _MM_SHUFFLE(i, i, i, i));
}

// Comparisons that pick one of two values are the processor's minimum and maximum, which
// return their second operand unless the first compares below (above) it: so not-a-number and
// the sign of 0 fall exactly as in the one-pixel forms written beside each.

// v > 1 ? 1 : v (not-a-number stays).
inline __m128 capAtOne(__m128 v) { return _mm_min_ps(_mm_set1_ps(1.0f), v); }
// v > 1 ? 1 : (v > 0 ? v : 0): not-a-number and -0 give +0.
inline __m128 clampUnit(__m128 v) {
    return _mm_min_ps(_mm_set1_ps(1.0f), _mm_max_ps(v, _mm_setzero_ps()));
}

// Four pixels, and the same four by channel (b holds the blue of pixels 0..3, ...).
struct Quad {
    __m128 p[4];
};
struct QuadChannels {
    __m128 b, g, r, a;
};
inline Quad loadQuad(const float* p) { return {{load(p), load(p + 4), load(p + 8), load(p + 12)}}; }
inline void storeQuad(float* p, const Quad& q) {
    for (int i = 0; i < 4; ++i) store(p + 4 * i, q.p[i]);
}
inline QuadChannels byChannel(const Quad& q) {
    __m128 b = q.p[0], g = q.p[1], r = q.p[2], a = q.p[3];
    _MM_TRANSPOSE4_PS(b, g, r, a);
    return {b, g, r, a};
}
inline Quad byPixel(QuadChannels c) {
    _MM_TRANSPOSE4_PS(c.b, c.g, c.r, c.a);
    return {{c.b, c.g, c.r, c.a}};
}

// Four grey pixels: B, G and R of pixel i are lane i of v, its alpha lane i of alpha.
inline Quad greys(__m128 v, __m128 alpha) {
    const __m128 lowGreys = _mm_unpacklo_ps(v, v), lowAlphas = _mm_unpacklo_ps(v, alpha);
    const __m128 highGreys = _mm_unpackhi_ps(v, v), highAlphas = _mm_unpackhi_ps(v, alpha);
    return {{_mm_shuffle_ps(lowGreys, lowAlphas, _MM_SHUFFLE(1, 0, 1, 0)),
             _mm_shuffle_ps(lowGreys, lowAlphas, _MM_SHUFFLE(3, 2, 3, 2)),
             _mm_shuffle_ps(highGreys, highAlphas, _MM_SHUFFLE(1, 0, 1, 0)),
             _mm_shuffle_ps(highGreys, highAlphas, _MM_SHUFFLE(3, 2, 3, 2))}};
}

// The luma of float_frame.h for four pixels at once: the red term a single-precision product,
// widened; the sum in double precision in the same order; rounded to float. Two lanes of
// double precision at a time in SSE2, four with AVX; an operation that takes the luma is
// written once, for a luma given as an argument, and runs through withLuma below.
struct LumaSse2 {
    __m128 operator()(const QuadChannels& c) const {
        const __m128 red = _mm_mul_ps(_mm_set1_ps(0.2126f), c.r);
        const __m128d kg = _mm_set1_pd(0.7152), kb = _mm_set1_pd(0.0722);
        auto half = [&](__m128 r, __m128 g, __m128 b) {
            const __m128d sum = _mm_add_pd(_mm_cvtps_pd(r), _mm_mul_pd(kg, _mm_cvtps_pd(g)));
            return _mm_cvtpd_ps(_mm_add_pd(sum, _mm_mul_pd(kb, _mm_cvtps_pd(b))));
        };
        const __m128 low = half(red, c.g, c.b);
        const __m128 high =
            half(_mm_movehl_ps(red, red), _mm_movehl_ps(c.g, c.g), _mm_movehl_ps(c.b, c.b));
        return _mm_movelh_ps(low, high);
    }
};
struct LumaAvx {
    __attribute__((target("avx"))) __m128 operator()(const QuadChannels& c) const {
        const __m128 red = _mm_mul_ps(_mm_set1_ps(0.2126f), c.r);
        const __m256d green = _mm256_mul_pd(_mm256_set1_pd(0.7152), _mm256_cvtps_pd(c.g));
        const __m256d blue = _mm256_mul_pd(_mm256_set1_pd(0.0722), _mm256_cvtps_pd(c.b));
        return _mm256_cvtpd_ps(_mm256_add_pd(_mm256_add_pd(_mm256_cvtps_pd(red), green), blue));
    }
};

// Whether a band may take the AVX luma where the processor has it. Nothing but the tests
// turns it off, to hold the SSE2 luma to the same results on a processor with AVX. Its value
// is in the library's initialised data, so loading the library runs no code for it.
extern bool wideLumaAllowed;

// Whether the kernels take the AVX luma: asked when a band starts (a few bit tests), never
// per pixel and never at load.
inline bool wideLumaInUse() { return wideLumaAllowed && processorFeatures().avx; }

// rows(luma) with the AVX luma. Everything rows calls is inlined here and so compiled for AVX
// too: a function built for the baseline could only call the wide luma, not take it in.
template <class Rows>
__attribute__((target("avx"), flatten)) void withWideLuma(Rows rows) {
    rows(LumaAvx());
}

// Runs rows(luma) with the luma this processor takes.
template <class Rows>
inline void withLuma(Rows rows) {
    if (wideLumaInUse())
        withWideLuma(rows);
    else
        rows(LumaSse2());
}

}  // namespace pixelvec

// Calls out = op(in) for every pixel of the band's rows, in registers.
template <class PixelOp>
inline void forEachPixelVector(const float* src, int srcStride, float* dst, int dstStride,
                               int width, int height, int bandIndex, PixelOp op) {
    const BandRange rows = bandRange(height, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* in = pixelRow(src, srcStride, y);
        float* out = pixelRow(dst, dstStride, y);
        for (int x = 0; x < width; ++x)
            pixelvec::store(out + 4 * x, op(pixelvec::load(in + 4 * x)));
    }
}

// The same for two inputs: out = op(first, second).
template <class PixelOp>
inline void forEachPixelVectorPair(const float* first, int firstStride, const float* second,
                                   int secondStride, float* dst, int dstStride, int width,
                                   int height, int bandIndex, PixelOp op) {
    const BandRange rows = bandRange(height, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* a = pixelRow(first, firstStride, y);
        const float* b = pixelRow(second, secondStride, y);
        float* out = pixelRow(dst, dstStride, y);
        for (int x = 0; x < width; ++x)
            pixelvec::store(out + 4 * x, op(pixelvec::load(a + 4 * x), pixelvec::load(b + 4 * x)));
    }
}

// For operations that mix the channels of a pixel (luma): quadOp(in) gives four output pixels
// from four input pixels; the last width % 4 pixels of a row go to the one-pixel form
// pixelOp(in, out) of forEachPixel.
template <class QuadOp, class PixelOp>
inline void forEachPixelQuad(const float* src, int srcStride, float* dst, int dstStride,
                             int width, int height, int bandIndex, QuadOp quadOp, PixelOp pixelOp) {
    const BandRange rows = bandRange(height, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* in = pixelRow(src, srcStride, y);
        float* out = pixelRow(dst, dstStride, y);
        int x = 0;
        for (; x + 4 <= width; x += 4)
            pixelvec::storeQuad(out + 4 * x, quadOp(pixelvec::loadQuad(in + 4 * x)));
        for (; x < width; ++x) pixelOp(in + 4 * x, out + 4 * x);
    }
}

// The same for two inputs: quadOp(first, second) and pixelOp(first, second, out).
template <class QuadOp, class PixelOp>
inline void forEachPixelQuadPair(const float* first, int firstStride, const float* second,
                                 int secondStride, float* dst, int dstStride, int width,
                                 int height, int bandIndex, QuadOp quadOp, PixelOp pixelOp) {
    const BandRange rows = bandRange(height, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* a = pixelRow(first, firstStride, y);
        const float* b = pixelRow(second, secondStride, y);
        float* out = pixelRow(dst, dstStride, y);
        int x = 0;
        for (; x + 4 <= width; x += 4)
            pixelvec::storeQuad(out + 4 * x, quadOp(pixelvec::loadQuad(a + 4 * x),
                                                    pixelvec::loadQuad(b + 4 * x)));
        for (; x < width; ++x) pixelOp(a + 4 * x, b + 4 * x, out + 4 * x);
    }
}

}  // namespace cpufx
