#include "blur_dissolve_kernels.h"

#include <cmath>

float blurDissolveRamp(float t, float length) {
    const float d = (1.0f - length) / 2.0f;
    if (t < d) return 0.0f;
    if (t > length + d) return 1.0f;
    return length == 0.0f ? 0.0f : (t - d) / length;
}

float blurDissolveEase(float x) {
    return float((std::sin(M_PI * double(x) - M_PI / 2.0) + 1.0) / 2.0);
}

BlurDissolveMix blurDissolveMix(const BlurDissolveParams& p, float t, float par) {
    const float bh = float(p.horizontalBlur) / 200.0f;
    const float bv = float(p.verticalBlur) / 200.0f;
    const float lb = float(p.blurLength) / 100.0f;
    const float ld = float(p.dissolveLength) / 100.0f;
    float rb = blurDissolveRamp(t, lb);
    if (t > 0.5f) rb = 1.0f - rb;  // the blur swells to the middle and falls back
    BlurDissolveMix m;
    m.blurRamp = blurDissolveEase(rb);
    m.verticalFactor = par * bv * (m.blurRamp + m.blurRamp);
    m.horizontalFactor = bh * (m.blurRamp + m.blurRamp);
    m.weight = blurDissolveEase(blurDissolveRamp(t, ld));
    return m;
}
