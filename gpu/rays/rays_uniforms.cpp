/*
 * Turns Rays' record into scaled values, and those, together with the frame size, pixel aspect and
 * progress, into the uniform values both passes send; neither function touches GL state.
 */
#include "rays_uniforms.h"

#include "angled_wipe.h"
#include "color_channels.h"
#include "cubic_blend.h"
#include "frame_math.h"

#include <cmath>

using namespace gpufx;

RaysValues raysValues(const RaysParams& p) {
    RaysValues v;
    v.e = float(p.exposure) / 100.0f;
    v.l = float(p.rayLength) / 100.0f;
    // The default feather of 20 gives 20 / 240 ≈ 0.083, so the border becomes about 0.084.
    v.f = float(p.wipeFeather) / 240.0f;
    v.a = float(p.angle);
    v.glowColor = p.glowColor;
    return v;
}

RaysUniforms raysUniforms(int32_t width, int32_t height, float pixelAspect, float p, float a,
                          float l, float e, int32_t glowColor, float f) {
    RaysUniforms u;
    u.time = p;
    u.resolution = {float(width), float(height)};
    u.border = float(double(f) + 0.001);
    // Maps progress 0..1 onto -1..1, so 1 - x^10 is 0 at both ends and 1 at the midpoint; progress
    // 0.25 gives x = -0.5 and master ≈ 0.999.
    const float x = float((double(p) - 0.5) * 2.0);
    u.master = float(1.0 - double(powf(x, 10.0f)));
    u.screenratio = screenRatio(width, height, pixelAspect);
    u.aspectratio = pixelAspect;
    const WipePoints w = angledWipePoints(a, u.screenratio);
    u.beginpoint = w.begin;
    u.endpoint = w.end;
    // The default ray length 75 gives l = 0.75 and a blur amount of 0.3.
    u.bluramount1 = u.bluramount2 = float(double(l) * 0.4);
    // Only bits 0..23 of the word are a colour.
    const ColorChannels c = colorChannels(glowColor);
    const float channels[3] = {c.r, c.g, c.b};
    // Each channel is raised by 1 + e, so with exposure 50 every channel gains 1.5.
    for (int i = 0; i < 3; ++i) u.glowcolor[i] = float(double(channels[i]) + (1.0 + double(e)));
    u.glowcolor[3] = 0.0f;
    u.blend = cubicBlend(p);
    return u;
}
