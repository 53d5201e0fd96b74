/*
 * Turns the Zoom Blur record into per-frame values, maps the image-border word to a GL wrap mode,
 * and computes the uniforms of both passes from the progress. zoomValues runs once per frame. Its
 * cx, cy, z, b, m and e then go, with the progress, to zoomPass1Uniforms and zoomPass2Uniforms.
 */
#include "zoom_blur_uniforms.h"

#include "cubic_blend.h"
#include "frame_math.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>

using namespace gpufx;

namespace {

// Zoom of one clip: 1 + w^2 k, with k = z8 / (8.2 - 7 v) for a shrinking zoom (z8 below 0)
// and z8 x 1.5 x w for a growing one; w is the clip's distance from its resting end, v the
// other one.
float zoomFactor(float z8, double w, double v) {
    // Traced for a shrinking zoom: z8 -2 with w = v = 0.5 gives k ≈ -0.4255 and a factor of about
    // 0.894. For a growing zoom, z8 2 with w 0.5 gives k = 1.5 and a factor of 1.375. At w = 0 the
    // factor is 1.
    const double k = z8 < 0 ? double(z8) / (8.2 - 7.0 * v) : double(z8) * 1.5 * w;
    return float(1.0 + w * w * k);
}

}  // namespace

// Values outside 0..3 fall through to edge clamping.
int32_t zoomWrapMode(int32_t imageBorder) {
    switch (imageBorder) {
    case 3: return GL_CLAMP_TO_BORDER;
    case 1: return GL_REPEAT;
    case 2: return GL_MIRRORED_REPEAT;
    default: return GL_CLAMP_TO_EDGE;
    }
}

ZoomValues zoomValues(const ZoomBlurParams& p) {
    ZoomValues v;
    // The centre is shifted from -50..50 to 0..100 first, so centerX 0 becomes 50, the middle of
    // the 0..1 range.
    v.cx = percentOf(int64_t(p.centerX) + 50);
    v.cy = percentOf(int64_t(p.centerY) + 50);
    // zoomDirection above 0 flips the sign. zoomAmount 25 with direction 50 gives z = -0.25.
    v.z = percentOf(p.zoomDirection > 0 ? -int64_t(p.zoomAmount) : int64_t(p.zoomAmount));
    v.b = percentOf(p.blurAmount);
    v.m = percentOf(50 - int64_t(p.zoomDirection));
    v.e = percentOf(p.exposure);
    v.invertClipB = p.invertClipB;
    return v;
}

ZoomPass1Uniforms zoomPass1Uniforms(float progress, float cx, float cy, float z, float b,
                                    float m, int32_t invertClipB) {
    const double p = progress, q = 1.0 - p;
    const float z8 = float(double(z) * 8.0);
    // Only exactly 1 makes the incoming clip reuse the outgoing clip's zoom sign and streak
    // centre.
    const bool same = invertClipB == 1;
    ZoomPass1Uniforms u;
    u.time = progress;
    u.zoomfactor1 = zoomFactor(z8, p, q);
    // The outgoing clip's streak grows with progress while the incoming clip's shrinks. With b =
    // 0.75 at progress 0.5, each is 0.1125.
    u.bluramount1 = float(double(b) * 0.3 * p);
    u.centerofblur1 = float(1.0 - double(m));
    u.zoomfactor2 = zoomFactor(same ? z8 : -z8, q, p);
    u.bluramount2 = float(double(b) * 0.3 * q);
    u.centerofblur2 = same ? u.centerofblur1 : m;
    u.blend = cubicBlend(progress);
    u.rotationPointX = cx;
    u.rotationPointY = cy;
    return u;
}

ZoomPass2Uniforms zoomPass2Uniforms(float progress, float cx, float cy, float b, float e) {
    const double p = progress;
    const double s = std::sin(pi * p);
    // c is 0 at progress 0 and 1, and 1 at progress 0.5.
    const double c = 0.5 + 0.5 * std::sin(2.0 * pi * p - pi / 2.0);
    ZoomPass2Uniforms u;
    u.time = progress;
    // At the ends the exposure is the neutral 32. At progress 0.5 with e = 0.25 it is 32 - 5 = 27.
    u.exposure = float(32.0 - double(20.0f * e) * s * s);
    // The streak is 0 at both ends. At progress 0.5 with b = 0.75 it is 0.3375.
    u.bluramount = float(double(b) * 0.45 * s * c * c);
    u.rotationPointX = cx;
    u.rotationPointY = cy;
    return u;
}
