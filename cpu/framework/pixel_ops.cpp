#include "pixel_ops.h"

#include "band_operations.h"
#include "float_frame.h"

#include <cmath>

namespace cpufx {

float thresholdFill(float threshold, int mode) {
    return mode == 1 ? float(double(float(std::sin(threshold * M_PI / 2.0 + 3.0 * M_PI))) + 1.0)
                     : 0.0f;
}

void lumaThresholdBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                       int height, int bandIndex, float threshold, int mode) {
    const float below = thresholdFill(threshold, mode);
    forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     const float v = lumaOf(in) > threshold ? 1.0f : below;
                     const float a = in[channelA];
                     out[channelB] = v;
                     out[channelG] = v;
                     out[channelR] = v;
                     out[channelA] = a;
                 });
}

void exposureGainBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                      int height, int bandIndex, float amount, int forceWhite) {
    if (amount == 1.0f) {
        forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                     [=](const float* in, float* out) {
                         const bool black = in[channelB] == 0.0f && in[channelG] == 0.0f &&
                                            in[channelR] == 0.0f;
                         const float v = forceWhite == 1 || !black ? 1.0f : 0.0f;
                         const float a = in[channelA];
                         out[channelB] = v;
                         out[channelG] = v;
                         out[channelR] = v;
                         out[channelA] = a;
                     });
        return;
    }
    const float f = 1.0f - amount;
    forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     for (int c = 0; c < 3; ++c) {
                         const float v = in[c] / f;
                         out[c] = v <= 1.0f ? v : 1.0f;
                     }
                     out[channelA] = in[channelA];
                 });
}

void isFullyTransparentBand(const float* pixels, int stride, int width, int height,
                            int bandIndex, bool* result) {
    *result = true;
    const BandRange rows = bandRange(height, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* row = pixelRow(pixels, stride, y);
        for (int x = 0; x < width; ++x)
            if (row[4 * x + channelA] > 0.0f) {
                *result = false;
                return;
            }
    }
}

void lumaTintBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                  int height, int bandIndex, myColor color) {
    forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     const float l = lumaOf(in);
                     const float a = in[channelA];
                     out[channelR] = l * color.red;
                     out[channelG] = l * color.green;
                     out[channelB] = l * color.blue;
                     out[channelA] = a * color.alpha;
                 });
}

void multiplyTintBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                      int height, int bandIndex, myColor color) {
    forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     out[channelB] = in[channelB] * color.blue;
                     out[channelG] = in[channelG] * color.green;
                     out[channelR] = in[channelR] * color.red;
                     out[channelA] = in[channelA] * color.alpha;
                 });
}


bool lumaThreshold(EffectRecord** record, PPixHand source, PPixHand destination,
                   const RECT* bounds, PrPixelFormat, float threshold, int mode) {
    return launchSourceToDestination(record, source, destination, bounds, lumaThresholdBand,
                                     threshold, mode);
}

bool exposureGain(EffectRecord** record, PPixHand source, PPixHand destination,
                  const RECT* bounds, PrPixelFormat, float amount, int forceWhite) {
    return launchSourceToDestination(record, source, destination, bounds, exposureGainBand,
                                     amount, forceWhite);
}

bool lumaTint(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
              PrPixelFormat, float alpha, float red, float green, float blue) {
    return launchSourceToDestination(record, source, destination, bounds, lumaTintBand,
                                     myColor{alpha, red, green, blue});
}

bool multiplyTint(EffectRecord** record, PPixHand source, PPixHand destination,
                  const RECT* bounds, PrPixelFormat, float alpha, float red, float green,
                  float blue) {
    return launchSourceToDestination(record, source, destination, bounds, multiplyTintBand,
                                     myColor{alpha, red, green, blue});
}

Transparency isFullyTransparent(EffectRecord** record, PPixHand frame, const RECT* bounds) {
    FramePixels px;
    if (!fetchFramePixels(record, {{frame, frameAccessRead}}, &px)) return Transparency::unknown;
    const int width = bounds->right, height = bounds->bottom;
    bool results[4] = {false, false, false, false};
    if (!runFourBands([&](int band) {
            return BandBody(boost::bind(isFullyTransparentBand, px.pixels, px.stride, width,
                                        height, band, &results[band]));
        }))
        return Transparency::unknown;
    return results[0] && results[1] && results[2] && results[3] ? Transparency::fullyTransparent
                                                                : Transparency::visible;
}

}  // namespace cpufx
