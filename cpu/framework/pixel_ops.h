// Per-pixel operations on float BGRA frames: luma threshold, exposure gain, the transparency
// test and two tints. Each is a launcher over four band workers; all may run in place.
#pragma once

#include "host_interface.h"

namespace cpufx {

// A colour handed by value to the tint workers; each worker thread gets its own copy.
struct myColor {
    float alpha, red, green, blue;
};

// The colour a luma threshold gives the pixels at or below it: the grey
// 1 - sin(threshold * pi / 2) in mode 1, black in every other mode.
float thresholdFill(float threshold, int mode);

// Workers.
// Luma above the threshold: white; otherwise black (mode 0 and any other mode) or, in mode 1,
// the grey 1 - sin(threshold * pi / 2). Alpha is kept.
void lumaThresholdBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                       int height, int bandIndex, float threshold, int mode);
// Colours divided by 1 - amount and capped at 1; at amount exactly 1 a white matte in which
// only pure black stays black (nothing does when forceWhite is 1). Alpha is kept.
void exposureGainBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                      int height, int bandIndex, float amount, int forceWhite);
// *result: true when no pixel of the band has alpha above 0.
void isFullyTransparentBand(const float* pixels, int stride, int width, int height,
                            int bandIndex, bool* result);
// Colour channels = luma times the colour's channel; alpha times the colour's alpha.
void lumaTintBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                  int height, int bandIndex, myColor color);
// Each channel times the colour's channel.
void multiplyTintBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                      int height, int bandIndex, myColor color);

// Launchers: false when the pixels could not be had or a worker thread could not start.
bool lumaThreshold(EffectRecord** record, PPixHand source, PPixHand destination,
                   const RECT* bounds, PrPixelFormat format, float threshold, int mode);
bool exposureGain(EffectRecord** record, PPixHand source, PPixHand destination,
                  const RECT* bounds, PrPixelFormat format, float amount, int forceWhite);
bool lumaTint(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
              PrPixelFormat format, float alpha, float red, float green, float blue);
bool multiplyTint(EffectRecord** record, PPixHand source, PPixHand destination,
                  const RECT* bounds, PrPixelFormat format, float alpha, float red, float green,
                  float blue);

// The answer of the transparency test.
enum class Transparency { visible, fullyTransparent, unknown };
// unknown when the pixels could not be had or a worker thread could not start.
Transparency isFullyTransparent(EffectRecord** record, PPixHand frame, const RECT* bounds);

}  // namespace cpufx
