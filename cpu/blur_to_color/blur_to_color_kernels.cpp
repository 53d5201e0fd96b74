/*
 * Gives Blur to Color's per-pixel mix towards a colour, the six box-blur pass lengths, where
 * progress t sits in the blur and colour windows, and the dip colour's channels; mixToColorBand
 * runs on each band, the rest feed the render and its launchers.
 */
#include "blur_to_color_kernels.h"

#include "blur_length.h"
#include "box_blur.h"
#include "color_channels.h"
#include "float_frame.h"
#include "window_ramp.h"

using namespace cpufx;

void mixToColorBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                    int height, int bandIndex, myColor color, float weight) {
    // With e = 0 the pixel is kept and with e = 1 it becomes the colour; at e = 0.5 a red of 0.2
    // mixed with 1.0 gives 0.6.
    const float e = weight, keep = 1.0f - weight;
    forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     const float b = color.blue * e + in[channelB] * keep;
                     const float g = color.green * e + in[channelG] * keep;
                     const float r = color.red * e + in[channelR] * keep;
                     const float a = color.alpha * e + in[channelA] * keep;
                     // All four results are computed before any is written, so src and dst may be
                     // the same row.
                     out[channelB] = b;
                     out[channelG] = g;
                     out[channelR] = r;
                     out[channelA] = a;
                 });
}

ThreeRoundLengths boxBlurThreeRoundsLengths(int height, float verticalFactor,
                                            float horizontalFactor, int halfScaleFlag) {
    // Both lengths are measured on the frame height.
    const BlurAxisLengths n = blurAxisLengths(height, verticalFactor, horizontalFactor, halfScaleFlag);
    return {{passLength(n.horizontal, 3), passLength(n.horizontal, 2), passLength(n.horizontal, 1)},
            {passLength(n.vertical, 3), passLength(n.vertical, 2), passLength(n.vertical, 1)}};
}

BlurToColorStep blurToColorStep(float t, int32_t blur, int32_t blurLength, int32_t dipLength) {
    BlurToColorStep s;
    const float lengthB = float(blurLength) / 100.0f, lengthD = float(dipLength) / 100.0f;
    // A zero blur window zeroes the strength; the slider range of 20..100 keeps it above zero.
    s.blur = lengthB != 0.0f ? float(blur) / 200.0f : 0.0f;
    s.blurAt = windowRamp(t, lengthB);
    s.dipAt = windowRamp(t, lengthD);
    s.second = t > 0.5f;
    // Past the middle both positions are mirrored, so the incoming clip comes out of the blur and
    // colour that the outgoing clip went into.
    if (s.second) {
        s.blurAt = 1.0f - s.blurAt;
        s.dipAt = 1.0f - s.dipAt;
    }
    return s;
}

DipColour dipColour(int32_t word) {
    // Only the 24 colour bits count: a word with bits above them set (0xFF00FF00, say) is
    // the colour below them, never a negative channel.
    const ColorChannels c = colorChannels(word);
    return {c.r, c.g, c.b};
}
