#include "cross_dissolve.h"

#include "band_operations.h"
#include "pixel_vectors.h"

namespace {

// linearCrossfadePixel in registers.
inline __m128 linearCrossfade(__m128 first, __m128 second, __m128 u, __m128 weight) {
    return _mm_add_ps(_mm_mul_ps(first, u), _mm_mul_ps(second, weight));
}

// Bit i set where channel i of p compares equal to 0; 15 for transparent black.
inline int zeroChannels(__m128 p) { return _mm_movemask_ps(_mm_cmpeq_ps(p, _mm_setzero_ps())); }

}  // namespace

namespace cpufx {

void crossDissolveBand(const float* first, int firstStride, const float* second,
                       int secondStride, float* output, int outputStride, const RECT* bounds,
                       int bandIndex, float weight) {
    using namespace pixelvec;
    const __m128 w = _mm_set1_ps(weight), u = _mm_set1_ps(1.0f - weight);
    // crossDissolvePixel: the mix, unless one side is transparent black (the first tested
    // first); then the other side's colour with the mixed alpha. Transparent black is rare
    // and comes in areas, so a branch costs less here than working out both outcomes.
    forEachPixelVectorPair(first, firstStride, second, secondStride, output, outputStride,
                           bounds->right, bounds->bottom, bandIndex, [=](__m128 a, __m128 b) {
                               const __m128 mix = linearCrossfade(a, b, u, w);
                               const int zerosA = zeroChannels(a), zerosB = zeroChannels(b);
                               if (zerosA != 15 && zerosB != 15) return mix;
                               return withAlphaOf(zerosA == 15 ? b : a, mix);
                           });
}

void linearCrossfadeBand(const float* first, int firstStride, const float* second,
                         int secondStride, float* output, int outputStride, const RECT* bounds,
                         int bandIndex, float weight) {
    const __m128 w = _mm_set1_ps(weight), u = _mm_set1_ps(1.0f - weight);
    forEachPixelVectorPair(first, firstStride, second, secondStride, output, outputStride,
                           bounds->right, bounds->bottom, bandIndex,
                           [=](__m128 a, __m128 b) { return linearCrossfade(a, b, u, w); });
}

bool crossDissolve(EffectRecord** record, PPixHand first, PPixHand second, PPixHand output,
                   const RECT* bounds, PrPixelFormat, float weight, CrossDissolveWorker worker) {
    return launchLayerBaseOutput(record, first, second, output, bounds, worker, weight);
}

}  // namespace cpufx
