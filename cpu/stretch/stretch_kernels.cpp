/*
 * Computes Stretch's per-frame values from the parameter record and the time value, and adapts the
 * shared window resampler into band workers for each axis. stretchFrame derives the swell from t
 * first; the scale and both blur lengths are scaled by twice the swell, so they rise and fall
 * together, while the dissolve weight comes from t directly.
 */
#include "stretch_kernels.h"

#include "blur_length.h"
#include "float_frame.h"
#include "window_ramp.h"
#include "window_resample.h"

#include <algorithm>
#include <cmath>

using namespace cpufx;

float stretchSwell(float t) {
    float e;
    if (t < 0.5f) {
        // First half: sin(2πt - π/2) climbs from -1 to 1, so e goes 0 → 0.5; t = 0.25 gives (0 +
        // 1) / 4 = 0.25.
        e = float((std::sin(M_PI * double(t + t) - M_PI / 2.0) + 1.0) / 4.0);
    } else {
        // Second half gives 0.5 → 1, e.g. t = 0.75: sin(-π) = 0, so 0.25 + 0.5 = 0.75.
        e = float((std::sin(M_PI * double(1.0f - t - t) - M_PI / 2.0) + 1.0) / 4.0) + 0.5f;
    }
    // Folds 0.5..1 back to 0.5..0, so t = 0.75 yields 0.25 and t = 1 yields 0, mirroring the first
    // half.
    return e > 0.5f ? 1.0f - e : e;
}

StretchFrame stretchFrame(const StretchParams& p, float t, int width, int height,
                          uint8_t directionBits) {
    StretchFrame f;
    f.swell = stretchSwell(t);
    // e2 runs 0..1, so the full zoom and blur apply only at t = 0.5.
    const float e2 = f.swell + f.swell;
    f.zoom = std::clamp(p.zoom, 0, 250);
    f.centre = std::clamp(p.centerOfZoom, -50, 50);
    // E.g. zoom 85 at t = 0.5 gives 1.85; at either end the scale is 1.
    f.scale = e2 * float(f.zoom) / 100.0f + 1.0f;
    const float blur = float(p.blurAmount) / 200.0f;
    // E.g. width 1920, blurAmount 30, e2 = 1: 1920 × 0.15 = 288 goes to blurLengthFrom.
    f.blurX = blurLengthFrom(float(width) * blur * e2);
    f.blurY = blurLengthFrom(float(height) * blur * e2);
    f.weight = windowRamp(t, float(p.dissolveLength) / 100.0f);
    // Any direction without bit 0x02 or 0x08 stretches along y.
    f.alongX = (directionBits & 0x0A) != 0;
    return f;
}

void stretchXBand(const float* source, int sourceStride, float* destination,
                  int destinationStride, const RECT* bounds, int bandIndex, int start,
                  float step) {
    // Every row of the band starts from the same source column `start`.
    windowResampleBand(source, sourceStride, destination, destinationStride, bounds->right,
                       bounds->bottom, Axis::x, bandIndex, sameStartForAll(start), step);
}

void stretchYBand(const float* source, int sourceStride, float* destination,
                  int destinationStride, const RECT* bounds, int bandIndex, int start,
                  float step) {
    windowResampleBand(source, sourceStride, destination, destinationStride, bounds->right,
                       bounds->bottom, Axis::y, bandIndex, sameStartForAll(start), step);
}
