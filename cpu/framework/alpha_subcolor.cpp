#include "alpha_subcolor.h"

#include "band_operations.h"
#include "color_channels.h"
#include "float_frame.h"

namespace cpufx {

void alphaSubcolorBand(const float* source, int sourceStride, float* destination,
                       int destinationStride, int rowFloats, int width, int height,
                       int bandIndex, int32_t color) {
    const ColorChannels c = colorChannels(color);
    const float red = c.r, green = c.g, blue = c.b;
    (void)rowFloats;  // rows are reached through their strides, which already skip the padding
    forEachPixel(source, sourceStride, destination, destinationStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     if (in[channelA] == 0.0f) {
                         out[channelB] = blue;
                         out[channelG] = green;
                         out[channelR] = red;
                         out[channelA] = 0.0f;
                     } else {
                         const float b = in[channelB], g = in[channelG], r = in[channelR],
                                     a = in[channelA];
                         out[channelB] = b;
                         out[channelG] = g;
                         out[channelR] = r;
                         out[channelA] = a;
                     }
                 });
}

bool alphaSubcolor(EffectRecord** record, PPixHand source, PPixHand destination,
                   const RECT* bounds, PrPixelFormat, int32_t color) {
    return launchRowFloats(record, source, destination, bounds, alphaSubcolorBand, color);
}

bool alphaSubcolorByRef(EffectRecord*** record, PPixHand* source, PPixHand* destination,
                        const RECT* bounds, PrPixelFormat format, int32_t color) {
    return alphaSubcolor(*record, *source, *destination, bounds, format, color);
}

}  // namespace cpufx
