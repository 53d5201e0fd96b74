#include "burn_alpha_kernels.h"

#include "blend.h"
#include "box_blur.h"
#include "ease_curve.h"
#include "float_frame.h"
#include "pixel_ops.h"
#include "pixel_vectors.h"
#include "processor_features.h"

#include <immintrin.h>

#include <cmath>

using namespace cpufx;

namespace {

// The matte of one pixel, as the vector loops below compute it four or eight at a time.
inline void burnMattePixel(const float* in, float* out, float threshold, float below) {
    const bool lit = lumaOf(in) > threshold;
    const float v = lit ? 1.0f : below;
    out[channelB] = v;
    out[channelG] = v;
    out[channelR] = v;
    out[channelA] = lit ? 1.0f : 0.0f;
}

// The matte of four pixels: their luma against the threshold, each put back as a grey with
// its alpha.
inline pixelvec::Quad burnMatteQuad(__m128 luma, float threshold, float below) {
    using namespace pixelvec;
    const __m128 lit = _mm_cmpgt_ps(luma, _mm_set1_ps(threshold));
    const __m128 one = _mm_set1_ps(1.0f);
    return greys(select(lit, one, _mm_set1_ps(below)), _mm_and_ps(lit, one));
}

// The matte eight pixels at a time with AVX, from pixel 0 while eight are left. A 256-bit
// register holds two pixels, one in each 128-bit half, and AVX shuffles stay within halves:
// gathered, the low halves hold pixels 0, 2, 4, 6 and the high halves 1, 3, 5, 7, each four
// taking the framework's AVX luma. The eight are read before any is written, so the row may
// be its own output. Returns the first pixel not done.
__attribute__((target("avx"))) int burnMatteEights(const float* in, float* out, int width,
                                                   float threshold, float below) {
    const __m256 limit = _mm256_set1_ps(threshold);
    const __m256 one = _mm256_set1_ps(1.0f), fill = _mm256_set1_ps(below);
    const pixelvec::LumaAvx luma;
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256 p01 = _mm256_loadu_ps(in + 4 * x), p23 = _mm256_loadu_ps(in + 4 * x + 8);
        const __m256 p45 = _mm256_loadu_ps(in + 4 * x + 16), p67 = _mm256_loadu_ps(in + 4 * x + 24);
        const __m256 bg0 = _mm256_unpacklo_ps(p01, p23), ra0 = _mm256_unpackhi_ps(p01, p23);
        const __m256 bg4 = _mm256_unpacklo_ps(p45, p67), ra4 = _mm256_unpackhi_ps(p45, p67);
        const __m256 b = _mm256_shuffle_ps(bg0, bg4, _MM_SHUFFLE(1, 0, 1, 0));
        const __m256 g = _mm256_shuffle_ps(bg0, bg4, _MM_SHUFFLE(3, 2, 3, 2));
        const __m256 r = _mm256_shuffle_ps(ra0, ra4, _MM_SHUFFLE(1, 0, 1, 0));
        const __m128 even = luma({_mm256_castps256_ps128(b), _mm256_castps256_ps128(g),
                                  _mm256_castps256_ps128(r), _mm_setzero_ps()});
        const __m128 odd = luma({_mm256_extractf128_ps(b, 1), _mm256_extractf128_ps(g, 1),
                                 _mm256_extractf128_ps(r, 1), _mm_setzero_ps()});
        const __m256 lit = _mm256_cmp_ps(_mm256_insertf128_ps(_mm256_castps128_ps256(even), odd, 1),
                                         limit, _CMP_GT_OQ);
        const __m256 alpha = _mm256_and_ps(lit, one);
        const __m256 v = _mm256_or_ps(alpha, _mm256_andnot_ps(lit, fill));
        const __m256 first = _mm256_unpacklo_ps(v, alpha), second = _mm256_unpackhi_ps(v, alpha);
        float* o = out + 4 * x;
        _mm256_storeu_ps(o, _mm256_shuffle_ps(first, first, _MM_SHUFFLE(1, 0, 0, 0)));
        _mm256_storeu_ps(o + 8, _mm256_shuffle_ps(first, first, _MM_SHUFFLE(3, 2, 2, 2)));
        _mm256_storeu_ps(o + 16, _mm256_shuffle_ps(second, second, _MM_SHUFFLE(1, 0, 0, 0)));
        _mm256_storeu_ps(o + 24, _mm256_shuffle_ps(second, second, _MM_SHUFFLE(3, 2, 2, 2)));
    }
    return x;
}

}  // namespace

void burnMatteBandOn(bool avx, const float* src, int srcStride, float* dst, int dstStride,
                     int width, int height, int bandIndex, float threshold, int mode) {
    using namespace pixelvec;
    const float below = thresholdFill(threshold, mode);
    const BandRange rows = bandRange(height, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* in = pixelRow(src, srcStride, y);
        float* out = pixelRow(dst, dstStride, y);
        int x = avx ? burnMatteEights(in, out, width, threshold, below) : 0;
        for (; x + 4 <= width; x += 4)
            storeQuad(out + 4 * x, burnMatteQuad(LumaSse2()(byChannel(loadQuad(in + 4 * x))),
                                                 threshold, below));
        for (; x < width; ++x) burnMattePixel(in + 4 * x, out + 4 * x, threshold, below);
    }
}

void burnMatteBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                   int height, int bandIndex, float threshold, int mode) {
    // The AVX path where the processor and the system have it, asked once a band.
    burnMatteBandOn(processorFeatures().avx, src, srcStride, dst, dstStride, width, height,
                    bandIndex, threshold, mode);
}

void screenTintBand(const float* src, int srcStride, float* dst, int dstStride,
                    const RECT* bounds, int bandIndex, float red, float green, float blue) {
    // One pixel a register: each colour lane 1 - (1 - colour)(1 - c) held to 0..1, the alpha
    // lane the input's.
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 rest = _mm_setr_ps(1.0f - blue, 1.0f - green, 1.0f - red, 0.0f);
    forEachPixel(src, srcStride, dst, dstStride, bounds->right, bounds->bottom, bandIndex,
                 [=](const float* in, float* out) {
                     const __m128 c = _mm_loadu_ps(in);
                     const __m128 v = _mm_sub_ps(one, _mm_mul_ps(rest, _mm_sub_ps(one, c)));
                     _mm_storeu_ps(out, pixelvec::withAlphaOf(pixelvec::clampUnit(v), c));
                 });
}

void burnAlphaBlendPixel(int mode, float amount, const float* layer, const float* base,
                         float* out) {
    if (mode != 6) {
        blendPixel(mode, amount, layer, base, out);
        return;
    }
    const float a = amount;
    const float alpha = clampUnit(layer[channelA] * base[channelA]);
    for (int c = channelB; c <= channelR; ++c) {
        const float l = layer[c];
        out[c] = clampUnit(l * base[c] * a + (1.0f - a) * l);
    }
    out[channelA] = alpha;
}

void burnAlphaBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                        float* out, int outStride, const RECT* bounds, int bandIndex, float code) {
    const DecodedBlend d = decodeBlendCode(code);
    if (d.mode != 6) {
        forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, bounds->right,
                         bounds->bottom, bandIndex, [=](const float* l, const float* b, float* o) {
                             burnAlphaBlendPixel(d.mode, d.amount, l, b, o);
                         });
        return;
    }
    // Mode 6, the one the render runs, one pixel a register: the product l * b in every lane,
    // then l * b * a + (1 - a) * l in the colour lanes, all held to 0..1.
    const __m128 amount = _mm_set1_ps(d.amount), rest = _mm_set1_ps(1.0f - d.amount);
    forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, bounds->right,
                     bounds->bottom, bandIndex, [=](const float* l, const float* b, float* o) {
                         const __m128 lv = _mm_loadu_ps(l);
                         const __m128 product = _mm_mul_ps(lv, _mm_loadu_ps(b));
                         const __m128 mixed =
                             _mm_add_ps(_mm_mul_ps(product, amount), _mm_mul_ps(rest, lv));
                         _mm_storeu_ps(o, pixelvec::clampUnit(pixelvec::withAlphaOf(mixed, product)));
                     });
}

OneRoundLengths boxBlurOneRoundLengths(int height, float verticalFactor, float horizontalFactor,
                                       int halfScaleFlag) {
    // The lengths of the two-round blur's second, longer round.
    const BoxBlurLengths n = boxBlurLengths(height, verticalFactor, horizontalFactor, halfScaleFlag);
    return {n.horizontal2, n.vertical2};
}

BurnAlphaStep burnAlphaStep(float t, int32_t color1, int32_t color2, bool floatRoad) {
    BurnAlphaStep s;
    s.second = t > 0.5f;
    s.u = s.second ? 1.0f - t : t;
    s.burn = float(std::sin(M_PI * double(s.u) - M_PI / 2.0) + 1.0);
    const float twoBurn = 2.0f * s.burn;
    const bool byU = floatRoad && !s.second;
    s.firstThreshold = byU ? 2.0f * s.u : twoBurn;
    s.secondThreshold = floatRoad ? 0.25f + 0.75f * twoBurn : twoBurn;
    // (1 - cos(2 pi x)) / 2: 0 at x = 0 and x = 1, 1 at 0.5.
    const double k = easedProgress(easeInAndOut, 2.0f * (byU ? s.u : s.burn));
    const int32_t colour = s.second ? color2 : color1;
    s.red = float(((colour >> 16) & 0xFF) / 255.0 * k);
    s.green = float(((colour >> 8) & 0xFF) / 255.0 * k);
    s.blue = float((colour & 0xFF) / 255.0 * k);
    return s;
}
