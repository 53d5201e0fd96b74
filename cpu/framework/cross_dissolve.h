// Mixing two float frames into a third by one weight: weight 0 gives the first frame, 1 the
// second. One launcher; the worker says how transparent black is treated. The per-pixel rules
// are here too, for transitions that mix on one thread with the same rule.
#pragma once

#include "float_frame.h"
#include "host_interface.h"

namespace cpufx {

// Every channel first * (1 - weight) + second * weight.
inline void linearCrossfadePixel(const float* first, const float* second, float* out,
                                 float weight) {
    const float u = 1.0f - weight;
    for (int c = 0; c < 4; ++c) out[c] = first[c] * u + second[c] * weight;
}

// A pixel whose four channels all compare equal to 0 (-0 counts, not-a-number does not).
inline bool isTransparentBlack(const float* p) {
    return p[channelB] == 0.0f && p[channelG] == 0.0f && p[channelR] == 0.0f && p[channelA] == 0.0f;
}

// As linear, except that a transparent-black pixel lends no colour: the colour comes from the
// other frame and only the alphas are mixed (the first frame is tested first).
inline void crossDissolvePixel(const float* first, const float* second, float* out,
                               float weight) {
    const float u = 1.0f - weight;
    const float alpha = first[channelA] * u + second[channelA] * weight;
    const float* colour = isTransparentBlack(first) ? second : isTransparentBlack(second) ? first : nullptr;
    if (!colour) {
        linearCrossfadePixel(first, second, out, weight);
        return;
    }
    out[channelB] = colour[channelB];
    out[channelG] = colour[channelG];
    out[channelR] = colour[channelR];
    out[channelA] = alpha;
}

// Workers of the launcher: the rows of band `bandIndex` within bounds (width = right,
// height = bottom); strides count floats.
typedef void (*CrossDissolveWorker)(const float* first, int firstStride, const float* second,
                                    int secondStride, float* output, int outputStride,
                                    const RECT* bounds, int bandIndex, float weight);
void crossDissolveBand(const float* first, int firstStride, const float* second,
                       int secondStride, float* output, int outputStride, const RECT* bounds,
                       int bandIndex, float weight);
void linearCrossfadeBand(const float* first, int firstStride, const float* second,
                         int secondStride, float* output, int outputStride, const RECT* bounds,
                         int bandIndex, float weight);

// Launcher over four bands; the output is distinct from both inputs. False when the pixels
// could not be had or a worker thread could not start.
bool crossDissolve(EffectRecord** record, PPixHand first, PPixHand second, PPixHand output,
                   const RECT* bounds, PrPixelFormat format, float weight,
                   CrossDissolveWorker worker);

}  // namespace cpufx
