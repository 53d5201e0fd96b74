#include "stretch_kernels.h"

#include "alpha_subcolor.h"
#include "band_operations.h"
#include "blur_length.h"
#include "box_blur.h"
#include "float_frame.h"
#include "window_ramp.h"
#include "window_resample.h"

#include <algorithm>
#include <cmath>

float stretchSwell(float t) {
    float e;
    if (t < 0.5f) {
        e = float((std::sin(M_PI * double(t + t) - M_PI / 2.0) + 1.0) / 4.0);
    } else {
        e = float((std::sin(M_PI * double(1.0f - t - t) - M_PI / 2.0) + 1.0) / 4.0) + 0.5f;
    }
    return e > 0.5f ? 1.0f - e : e;
}

StretchFrame stretchFrame(const StretchParams& p, float t, int width, int height,
                          uint8_t directionBits) {
    StretchFrame f;
    f.swell = stretchSwell(t);
    const float e2 = f.swell + f.swell;
    f.zoom = std::clamp(p.zoom, 0, 250);
    f.centre = std::clamp(p.centerOfZoom, -50, 50);
    f.scale = e2 * float(f.zoom) / 100.0f + 1.0f;
    const float blur = float(p.blurAmount) / 200.0f;
    f.blurX = blurLengthFrom(float(width) * blur * e2);
    f.blurY = blurLengthFrom(float(height) * blur * e2);
    f.weight = windowRamp(t, float(p.dissolveLength) / 100.0f);
    f.alongX = (directionBits & 0x0A) != 0;
    return f;
}

void stretchXBand(const float* source, int sourceStride, float* destination,
                  int destinationStride, const RECT* bounds, int bandIndex, int start,
                  float step) {
    windowResampleBand(source, sourceStride, destination, destinationStride, bounds->right,
                       bounds->bottom, Axis::x, bandIndex, sameStartForAll(start), step);
}

void stretchYBand(const float* source, int sourceStride, float* destination,
                  int destinationStride, const RECT* bounds, int bandIndex, int start,
                  float step) {
    windowResampleBand(source, sourceStride, destination, destinationStride, bounds->right,
                       bounds->bottom, Axis::y, bandIndex, sameStartForAll(start), step);
}

namespace {

template <class Worker>
bool stretchAlong(EffectRecord** record, PPixHand source, PPixHand destination,
                  const RECT* bounds, int length, float scale, int centre, Worker worker) {
    const ResampleWindow w = resampleWindow(length, scale);
    return launchSourceToDestinationInBounds(record, source, destination, bounds, worker,
                                     windowStart(length, w.visible, centre), w.step);
}

}  // namespace

bool stretchX(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
              PrPixelFormat, float scale, int centre) {
    return stretchAlong(record, source, destination, bounds, bounds->right, scale, centre,
                        stretchXBand);
}

bool stretchY(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
              PrPixelFormat, float scale, int centre) {
    return stretchAlong(record, source, destination, bounds, bounds->bottom, scale, centre,
                        stretchYBand);
}

namespace {

typedef bool (*Pass)(EffectRecord**, PPixHand, PPixHand, const RECT*, PrPixelFormat, int);
typedef bool (*Stretch)(EffectRecord**, PPixHand, PPixHand, const RECT*, PrPixelFormat, float, int);

bool stretchClip(EffectRecord** record, PPixHand source, PPixHand work, PPixHand scratch,
                 const RECT* bounds, float e, int blurLength, int packedZoom, int32_t color,
                 Pass pass, Stretch stretch) {
    const int zoom = packedZoom & 0xFF;
    const int centre = (packedZoom - zoom) >> 8;
    const PrPixelFormat format = PixelFormatBgraFloat;
    return alphaSubcolor(record, source, work, bounds, format, color) &&
           pass(record, work, scratch, bounds, format, passLength(blurLength, 3)) &&
           stretch(record, scratch, work, bounds, format, (e + e) * float(zoom) / 100.0f + 1.0f, centre);
}

}  // namespace

bool stretchClipX(EffectRecord** record, PPixHand source, PPixHand work, PPixHand scratch,
                  const RECT* bounds, float e, int blurLength, int packedZoom, int32_t color) {
    return stretchClip(record, source, work, scratch, bounds, e, blurLength, packedZoom, color,
                       boxPassHorizontal, stretchX);
}

bool stretchClipY(EffectRecord** record, PPixHand source, PPixHand work, PPixHand scratch,
                  const RECT* bounds, float e, int blurLength, int packedZoom, int32_t color) {
    return stretchClip(record, source, work, scratch, bounds, e, blurLength, packedZoom, color,
                       boxPassVertical, stretchY);
}
