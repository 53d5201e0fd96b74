/*
 * Turns Chroma Leaks' record into per-frame values, then computes each pass's uniforms from them,
 * the time and the frame geometry; it also chooses the chain and the time it runs on. Two curves
 * of time drive both passes: swell s, which peaks at mid-transition (at the end with one source),
 * and blurWeight w; blur length grows with s × w².
 */
#include "chroma_leaks_uniforms.h"

#include "cubic_blend.h"
#include "frame_math.h"

#include <cmath>

using namespace gpufx;

namespace {

// Swell of the light: s = sin(pi T) (sin(pi T / 2) with one source).
double swell(bool oneSource, float t) {
    // E.g. t = 0.5: two clips give 1, one source ≈ 0.707; at t = 1 two clips give 0, one source 1.
    return oneSource ? std::sin(pi * double(t) / 2.0) : std::sin(pi * double(t));
}

// Weight of the blur: w = 0.5 sin(2 pi T - pi / 2) + 0.5 (sin(pi T - pi / 2) with one source).
double blurWeight(bool oneSource, float t) {
    const double phase = oneSource ? pi * double(t) - pi / 2.0 : 2.0 * pi * double(t) - pi / 2.0;
    // Two clips: 0 at t = 0, 1 at t = 0.5, 0 at t = 1; one source rises from 0 to 1.
    return 0.5 * std::sin(phase) + 0.5;
}

}  // namespace

LeakValues leakValues(const ChromaLeaksParams& p) {
    LeakValues v;
    // E.g. angle 90 gives -π/2 - π/2 = -π; angle 0 gives -π/2.
    v.a = float(-double(p.angle) / 360.0 * 2.0 * pi - pi / 2.0);
    // E.g. exposure 50 gives 2.5.
    v.expo = float(p.exposure) / 20.0f;
    v.dist = float(p.leakDistance) / 100.0f;
    v.thick = float(p.leakThickness) / 100.0f;
    v.mix = float(p.colorMix) / 100.0f;
    return v;
}

Pass1Uniforms pass1Uniforms(bool oneSource, float time, int32_t width, int32_t height,
                            float pixelAspect, float dist, float thick, float expo, float a) {
    Pass1Uniforms u;
    const double s = swell(oneSource, time);
    const double w = blurWeight(oneSource, time);
    const float r = screenRatio(width, height, pixelAspect);
    // E.g. thickness 12 gives 0.12, so g = 1.6.
    const float g = 5.0f * thick + 1.0f;
    u.time = time;
    u.glowexpansion = {g, g};
    u.threshold = time;
    u.smooth = time;
    // E.g. expo 2.5, two clips at t = 0.5 (s = 1): 36 - 14.75 = 21.25; at t = 0 it stays 36.
    const float e = float(36.0 - (3.5 * double(expo) + 6.0) * s * s);
    u.exposure = {e, e};
    u.bluramount1 = 0.0f;
    u.screenratio = r;
    // E.g. dist 0.5 at t = 0.5 with two clips: 0.3 × 0.5 × 1 × 1² = 0.15.
    const float amount = float(0.3 * double(dist) * s * w * w);
    const float ca = std::cos(a), sa = std::sin(a);
    if (oneSource) {
        // Only the x component is divided by the screen ratio.
        u.angledbluramount = {ca * amount / r, sa * amount};
    } else {
        // Two clips get 1.5 times the amount, computed in double.
        const double big = 1.5 * double(amount);
        u.angledbluramount = {float(double(ca) * big / double(r)), float(double(sa) * big)};
    }
    u.blend = cubicBlend(time);
    return u;
}

Pass2Uniforms pass2Uniforms(bool oneSource, float time, int32_t width, int32_t height,
                            float pixelAspect, float dist, float mix, float expo, float a) {
    Pass2Uniforms u;
    u.time = time;
    // E.g. mix 0.8: (0.72 + 0.1) × 0.5 = 0.41, so rest = 0.59.
    const float m = float((0.9 * double(mix) + 0.1) * 0.5);
    const float rest = float(1.0 - double(m));
    // E.g. expo 2.5: (1 - 0.125) × 0.59 ≈ 0.516.
    const float k = float((1.0 - double(expo) / 20.0) * double(rest));
    // With those numbers smoother ≈ (0.387, 0.695).
    u.smoother = {float(0.75 * double(k)), float(0.75 * double(m) + 0.75 * double(k))};
    double ramp = 0.0;
    // ramp is 0 before t = 0.25, 1 from t = 0.75, linear between; t = 0.5 gives 0.5.
    if (time >= 0.75f)
        ramp = 1.0;
    else if (time >= 0.25f)
        ramp = 2.0 * (double(time) - 0.25);
    const float rampF = float(ramp);
    // Both halves give 0.5 at t = 0.5, so the blend is continuous; e.g. t = 0.4 gives ramp 0.3 and
    // blend 4 × 0.027 = 0.108.
    if (time < 0.5f) {
        u.blend = 4.0f * rampF * rampF * rampF;
    } else {
        const double v = 1.0 - double(rampF);
        u.blend = float(1.0 - 4.0 * v * v * v);
    }
    const float r = screenRatio(width, height, pixelAspect);
    u.screenratio = r;
    const double s = swell(oneSource, time);
    const double w = blurWeight(oneSource, time);
    // 0.2 here against 0.3 in the first pass, with no 1.5 factor in either variant.
    const float amount = float(0.2 * double(dist) * s * w * w);
    const float ca = std::cos(a), sa = std::sin(a);
    u.angledbluramount1 = {ca * amount / r, sa * amount};
    return u;
}

// Outgoing is tested first, so two empty clips give emptyOutgoing.
LeakChain leakChain(bool outgoingEmpty, bool incomingEmpty) {
    if (outgoingEmpty) return LeakChain::emptyOutgoing;
    if (incomingEmpty) return LeakChain::emptyIncoming;
    return LeakChain::bothClips;
}

float leakTime(LeakChain chain, float progress) {
    // E.g. progress 0.3 gives 0.7 when the outgoing clip is empty.
    return chain == LeakChain::emptyOutgoing ? float(1.0 - double(progress)) : progress;
}
