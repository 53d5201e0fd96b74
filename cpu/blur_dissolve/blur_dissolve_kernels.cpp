/*
 * Turns Blur Dissolve's slider words and a progress t into one frame's blur factors and dissolve
 * weight, each passed through a window ramp and the ease-in-and-out curve.
 */
#include "blur_dissolve_kernels.h"

#include "ease_curve.h"
#include "window_ramp.h"

using namespace cpufx;

BlurDissolveMix blurDissolveMix(const BlurDissolveParams& p, float t, float par) {
    const float bh = float(p.horizontalBlur) / 200.0f;
    const float bv = float(p.verticalBlur) / 200.0f;
    const float lb = float(p.blurLength) / 100.0f;
    const float ld = float(p.dissolveLength) / 100.0f;
    float rb = windowRamp(t, lb);
    if (t > 0.5f) rb = 1.0f - rb;  // the blur swells to the middle and falls back
    BlurDissolveMix m;
    m.blurRamp = easedProgress(easeInAndOut, rb);
    // Only the vertical factor takes the pixel aspect ratio par.
    m.verticalFactor = par * bv * (m.blurRamp + m.blurRamp);
    m.horizontalFactor = bh * (m.blurRamp + m.blurRamp);
    m.weight = easedProgress(easeInAndOut, windowRamp(t, ld));
    return m;
}
