#include "blur_to_color_kernels.h"

#include "band_operations.h"
#include "blur_length.h"
#include "box_blur.h"
#include "float_frame.h"

void mixToColorBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                    int height, int bandIndex, myColor color, float weight) {
    const float e = weight, keep = 1.0f - weight;
    forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     const float b = color.blue * e + in[channelB] * keep;
                     const float g = color.green * e + in[channelG] * keep;
                     const float r = color.red * e + in[channelR] * keep;
                     const float a = color.alpha * e + in[channelA] * keep;
                     out[channelB] = b;
                     out[channelG] = g;
                     out[channelR] = r;
                     out[channelA] = a;
                 });
}

bool mixToColor(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
                PrPixelFormat, float alpha, float red, float green, float blue, float weight) {
    return launchSourceToDestination(record, source, destination, bounds, mixToColorBand,
                                     myColor{alpha, red, green, blue}, weight);
}

ThreeRoundLengths boxBlurThreeRoundsLengths(int height, float verticalFactor,
                                            float horizontalFactor, int halfScaleFlag) {
    // Both lengths are measured on the frame height.
    const float h = float(height);
    const int nv = blurLengthFrom(h * verticalFactor);
    const int nh = blurLengthFrom(halfScaleFlag ? h * horizontalFactor * 2.0f : h * horizontalFactor);
    return {{(nh >> 3) * 2 + 1, (nh >> 2) * 2 + 1, (nh >> 1) * 2 + 1},
            {(nv >> 3) * 2 + 1, (nv >> 2) * 2 + 1, (nv >> 1) * 2 + 1}};
}

bool boxBlurThreeRounds(EffectRecord** record, PPixHand source, PPixHand destination,
                        const RECT* bounds, PrPixelFormat format, float verticalFactor,
                        float horizontalFactor, PPixHand temporary) {
    const ThreeRoundLengths n = boxBlurThreeRoundsLengths(bounds->bottom, verticalFactor,
                                                          horizontalFactor, (*record)->halfScaleFlag);
    PPixHand from = source;
    for (int round = 0; round < 3; ++round) {
        if (!boxPassHorizontal(record, from, temporary, bounds, format, n.horizontal[round]) ||
            !boxPassVertical(record, temporary, destination, bounds, format, n.vertical[round]))
            return false;
        from = destination;
    }
    return true;
}

float windowPosition(float t, float length) {
    const float start = (1.0f - length) / 2.0f;
    if (start > t) return 0.0f;
    if (t > length + start) return 1.0f;
    return length != 0.0f ? (t - start) / length : 0.0f;
}

BlurToColorStep blurToColorStep(float t, int32_t blur, int32_t blurLength, int32_t dipLength) {
    BlurToColorStep s;
    const float lengthB = float(blurLength) / 100.0f, lengthD = float(dipLength) / 100.0f;
    s.blur = lengthB != 0.0f ? float(blur) / 200.0f : 0.0f;
    s.blurAt = windowPosition(t, lengthB);
    s.dipAt = windowPosition(t, lengthD);
    s.second = t > 0.5f;
    if (s.second) {
        s.blurAt = 1.0f - s.blurAt;
        s.dipAt = 1.0f - s.dipAt;
    }
    return s;
}

DipColour dipColour(int32_t word) {
    // Only the 24 colour bits count: a word with bits above them set (0xFF00FF00, say) is
    // the colour below them, never a negative channel.
    const uint32_t c = uint32_t(word) & 0xFFFFFFu;
    return {float((c >> 16) & 0xFF) / 255.0f, float((c >> 8) & 0xFF) / 255.0f,
            float(c & 0xFF) / 255.0f};
}
