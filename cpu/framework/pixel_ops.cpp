/*
 * Per-pixel operations on float BGRA frames, each split into four row bands. The launchers hand a
 * band worker to launchSourceToDestination, or to runFourBands for the transparency test. Each
 * worker handles four pixels at a time in SSE registers and gives the rest of a row to a one-pixel
 * form. The threshold and tint workers take the luma through withLuma, which picks the SSE2 or AVX
 * form once per band. The transparency test gets one flag from each band and combines them after
 * all bands end.
 */
#include "pixel_ops.h"

#include "band_operations.h"
#include "float_frame.h"
#include "pixel_vectors.h"

#include <cmath>

namespace cpufx {

float thresholdFill(float threshold, int mode) {
    // sin(threshold * pi / 2 + 3 * pi) equals -sin(threshold * pi / 2), so mode 1 gives 1 -
    // sin(threshold * pi / 2): threshold 0 gives about 1, and threshold 1 gives 0. The sine is
    // rounded to float before 1 is added in double.
    return mode == 1 ? float(double(float(std::sin(threshold * M_PI / 2.0 + 3.0 * M_PI))) + 1.0)
                     : 0.0f;
}

// The workers keep the one-pixel form of each operation for the last width % 4 pixels of a
// row where they work four pixels at a time (pixel_vectors.h).

void lumaThresholdBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                       int height, int bandIndex, float threshold, int mode) {
    using namespace pixelvec;
    const float below = thresholdFill(threshold, mode);
    const __m128 limit = _mm_set1_ps(threshold), white = _mm_set1_ps(1.0f),
                 fill = _mm_set1_ps(below);
    // withLuma calls this lambda with one of the two luma functors. The captures are by value, so
    // the vector constants go along into the AVX-compiled copy.
    withLuma([=](auto luma) {
        forEachPixelQuad(
            src, srcStride, dst, dstStride, width, height, bandIndex,
            [=](const Quad& q) {
                const QuadChannels c = byChannel(q);
                // A luma that is not a number compares false, so the pixel takes the fill, the
                // same as in the one-pixel form.
                return greys(select(_mm_cmpgt_ps(luma(c), limit), white, fill), c.a);
            },
            [=](const float* in, float* out) {
                const float v = lumaOf(in) > threshold ? 1.0f : below;
                const float a = in[channelA];
                out[channelB] = v;
                out[channelG] = v;
                out[channelR] = v;
                out[channelA] = a;
            });
    });
}

void exposureGainBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                      int height, int bandIndex, float amount, int forceWhite) {
    using namespace pixelvec;
    if (amount == 1.0f) {
        // A white matte in which only a pixel whose B, G and R all compare equal to 0 stays
        // black (none does when forceWhite is 1).
        const __m128 zero = _mm_setzero_ps(), white = _mm_set1_ps(1.0f);
        // Under cmpeq, -0 counts as 0 and so stays black, while a channel that is not a number
        // never compares equal and gives white.
        const bool blackStays = forceWhite != 1;
        forEachPixelQuad(
            src, srcStride, dst, dstStride, width, height, bandIndex,
            [=](const Quad& q) {
                const QuadChannels c = byChannel(q);
                const __m128 blueAndGreen = _mm_and_ps(_mm_cmpeq_ps(c.b, zero), _mm_cmpeq_ps(c.g, zero));
                const __m128 black = _mm_and_ps(blueAndGreen, _mm_cmpeq_ps(c.r, zero));
                return greys(blackStays ? _mm_andnot_ps(black, white) : white, c.a);
            },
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
    // Example: amount 0.5 gives f 0.5, so 0.4 becomes 0.8 and 0.6 becomes 1.2, which is capped to
    // 1. withAlphaOf puts the input alpha back after the division.
    const __m128 f = _mm_set1_ps(1.0f - amount), one = _mm_set1_ps(1.0f);
    forEachPixelVector(src, srcStride, dst, dstStride, width, height, bandIndex, [=](__m128 p) {
        return withAlphaOf(_mm_min_ps(_mm_div_ps(p, f), one), p);  // v <= 1 ? v : 1
    });
}

void isFullyTransparentBand(const float* pixels, int stride, int width, int height,
                            int bandIndex, bool* result) {
    *result = true;
    const __m128 zero = _mm_setzero_ps();
    auto above = [=](__m128 p) { return _mm_cmpgt_ps(p, zero); };
    const BandRange rows = bandRange(height, bandIndex);
    // Each band writes only its own flag, so the bands share no state.
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* row = pixelRow(pixels, stride, y);
        int x = 0;
        // Four pixels a step: any alpha lane above 0 ends the search.
        for (; x + 4 <= width; x += 4) {
            const pixelvec::Quad q = pixelvec::loadQuad(row + 4 * x);
            const __m128 any = _mm_or_ps(_mm_or_ps(above(q.p[0]), above(q.p[1])),
                                         _mm_or_ps(above(q.p[2]), above(q.p[3])));
            // Each lane of any is set when that channel of at least one of the four pixels is
            // above 0; only the alpha lane's bit of the mask decides. An alpha that is not a
            // number compares false and counts as transparent.
            if (_mm_movemask_ps(any) & (1 << channelA)) {
                *result = false;
                return;
            }
        }
        for (; x < width; ++x)
            if (row[4 * x + channelA] > 0.0f) {
                *result = false;
                return;
            }
    }
}

void lumaTintBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                  int height, int bandIndex, myColor color) {
    using namespace pixelvec;
    const __m128 blue = _mm_set1_ps(color.blue), green = _mm_set1_ps(color.green),
                 red = _mm_set1_ps(color.red), alpha = _mm_set1_ps(color.alpha);
    withLuma([=](auto luma) {
        forEachPixelQuad(
            src, srcStride, dst, dstStride, width, height, bandIndex,
            [=](const Quad& q) {
                const QuadChannels c = byChannel(q);
                const __m128 l = luma(c);
                // byPixel transposes the channel vectors back to B, G, R, A for each pixel; the
                // one-pixel form writes the same products in another order.
                return byPixel({_mm_mul_ps(l, blue), _mm_mul_ps(l, green), _mm_mul_ps(l, red),
                                _mm_mul_ps(c.a, alpha)});
            },
            [=](const float* in, float* out) {
                const float l = lumaOf(in);
                const float a = in[channelA];
                out[channelR] = l * color.red;
                out[channelG] = l * color.green;
                out[channelB] = l * color.blue;
                out[channelA] = a * color.alpha;
            });
    });
}

void multiplyTintBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                      int height, int bandIndex, myColor color) {
    // The lanes are set in memory order B, G, R, A to match the pixel layout, so one multiply
    // tints a whole pixel.
    const __m128 factors = _mm_setr_ps(color.blue, color.green, color.red, color.alpha);
    forEachPixelVector(src, srcStride, dst, dstStride, width, height, bandIndex,
                       [=](__m128 p) { return _mm_mul_ps(p, factors); });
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
    // myColor is filled in its declaration order alpha, red, green, blue, which matches the order
    // of the launcher's arguments.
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
    // Each band body is bound to its own slot of results, so no two bands write the same flag.
    if (!runFourBands([&](int band) {
            return BandBody(boost::bind(isFullyTransparentBand, px.pixels, px.stride, width,
                                        height, band, &results[band]));
        }))
        return Transparency::unknown;
    // The answer is fullyTransparent only when every band found no alpha above 0; one pixel with
    // alpha above 0 anywhere gives visible.
    return results[0] && results[1] && results[2] && results[3] ? Transparency::fullyTransparent
                                                                : Transparency::visible;
}

}  // namespace cpufx
