/*
 * Gives fully transparent pixels of a float frame a chosen colour. alphaSubcolor hands
 * alphaSubcolorBand to launchRowFloats, which calls it with strides, sizes and a band index. The
 * worker tests each pixel's alpha and takes the colour, with alpha zero, where that alpha is zero.
 * alphaSubcolorByRef reads the same arguments through pointers when it runs.
 */
#include "alpha_subcolor.h"

#include "band_operations.h"
#include "color_channels.h"
#include "float_frame.h"
#include "pixel_vectors.h"

namespace cpufx {

void alphaSubcolorBand(const float* source, int sourceStride, float* destination,
                       int destinationStride, int rowFloats, int width, int height,
                       int bandIndex, int32_t color) {
    // The fill's lanes are set blue, green, red, alpha, in the same lane order as the pixels.
    const ColorChannels c = colorChannels(color);
    const float red = c.r, green = c.g, blue = c.b;
    (void)rowFloats;  // rows are reached through their strides, which already skip the padding
    // The colour with alpha +0, taken wherever the pixel's alpha compares equal to 0.
    const __m128 fill = _mm_setr_ps(blue, green, red, 0.0f);
    forEachPixelVector(source, sourceStride, destination, destinationStride, width, height,
                       bandIndex, [=](__m128 p) {
                           const __m128 alpha = pixelvec::broadcast<channelA>(p);
                           // Equality with zero holds for both +0 and -0 and fails for NaN. An
                           // alpha of 0.001 keeps its own colour.
                           const __m128 clear = _mm_cmpeq_ps(alpha, _mm_setzero_ps());
                           return pixelvec::select(clear, fill, p);
                       });
}

// The format is not read; the band worker handles float pixels only.
bool alphaSubcolor(EffectRecord** record, PPixHand source, PPixHand destination,
                   const RECT* bounds, PrPixelFormat, int32_t color) {
    return launchRowFloats(record, source, destination, bounds, alphaSubcolorBand, color);
}

bool alphaSubcolorByRef(EffectRecord*** record, PPixHand* source, PPixHand* destination,
                        const RECT* bounds, PrPixelFormat format, int32_t color) {
    return alphaSubcolor(*record, *source, *destination, bounds, format, color);
}

}  // namespace cpufx
