/*
 * Derives Earthquake's amounts from the record, and its uniforms from the progress, the frame
 * geometry and those amounts.
 */
#include "earthquake_uniforms.h"

#include "frame_math.h"

#include <cmath>

using namespace gpufx;

EarthquakeAmounts earthquakeAmounts(const EarthquakeParams& p) {
    // The initialiser order follows EarthquakeAmounts' fields: position, scale, skew, rotation,
    // then the balance, which is not divided.
    return {float(p.wigglePosition) / 100.0f, float(p.wiggleScale) / 100.0f,
            float(p.wiggleSkew) / 100.0f, float(p.wiggleRotation) / 100.0f,
            float(p.horizontalVsVertical)};
}

EarthquakeUniforms earthquakeUniforms(int32_t width, int32_t height, float pixelAspect,
                                      float progress, float scaleAmount, float positionAmount,
                                      float rotationAmount, float skewAmount, float balance) {
    EarthquakeUniforms u;
    const double p = progress;
    const float r = screenRatio(width, height, pixelAspect);
    // The shake swells from nothing at the ends to its full strength in the middle.
    const double s = std::sin(pi * p);
    // The balance maps -50 to 0, 0 to 0.5 and 50 to 1. The horizontal share (1 - v) is divided by
    // the screen ratio.
    const double v = (double(balance) + 50.0) / 100.0;
    u.time = progress;
    u.resolution = {float(width), float(height)};
    u.maxlayers = 4;
    u.horverselection = {float(1.0 - v) / r, float(v)};
    u.maxpositionshake = float(double(positionAmount) * s);
    u.maxscaleshake = float(double(scaleAmount) * s);
    // The rotation follows s squared, so at progress 0.25 it is at half strength while the other
    // shakes are at about 0.71.
    u.maxangleshake = float(s * s * double(rotationAmount));
    u.maxscewshake = float(double(skewAmount) * s);
    u.distortion = r;
    // Holds 0 until progress 0.2, then rises linearly to 1 at 0.8: 0.5 gives 0.5.
    u.blend = p < 0.2 ? 0.0f : p > 0.8 ? 1.0f : float((p - 0.2) / 0.6);
    const float m = float((p - 0.5) * 2.0);
    // masterblend is 1 at both ends and 0 at the middle: progress 0.25 gives m = -0.5 and 0.25.
    u.masterblend = m * m;
    return u;
}
