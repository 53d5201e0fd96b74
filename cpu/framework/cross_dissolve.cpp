#include "cross_dissolve.h"

#include "band_operations.h"

namespace cpufx {

void crossDissolveBand(const float* first, int firstStride, const float* second,
                       int secondStride, float* output, int outputStride, const RECT* bounds,
                       int bandIndex, float weight) {
    forEachPixelPair(first, firstStride, second, secondStride, output, outputStride,
                     bounds->right, bounds->bottom, bandIndex,
                     [=](const float* a, const float* b, float* o) { crossDissolvePixel(a, b, o, weight); });
}

void linearCrossfadeBand(const float* first, int firstStride, const float* second,
                         int secondStride, float* output, int outputStride, const RECT* bounds,
                         int bandIndex, float weight) {
    forEachPixelPair(first, firstStride, second, secondStride, output, outputStride,
                     bounds->right, bounds->bottom, bandIndex,
                     [=](const float* a, const float* b, float* o) { linearCrossfadePixel(a, b, o, weight); });
}

bool crossDissolve(EffectRecord** record, PPixHand first, PPixHand second, PPixHand output,
                   const RECT* bounds, PrPixelFormat, float weight, CrossDissolveWorker worker) {
    return launchLayerBaseOutput(record, first, second, output, bounds, worker, weight);
}

}  // namespace cpufx
