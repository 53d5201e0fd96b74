// Directional Blur, first pass: both clips smeared along the dial's angle and crossed on the
// eased curve. Each clip is at rest (no smear) at its own end of the transition, so progress
// 0 shows the outgoing clip and 1 the incoming clip exactly. Set 1 is the incoming clip,
// set 2 the outgoing clip.
//
// Uniforms:
//   tex0, tex1     the outgoing and the incoming clip, units 0 and 1
//   resolution     the picture's size in pixels
//   blend          weight of the incoming clip
//   screenratio    width / height of the picture in square pixels
//   a1, a2         one thirty-second of each clip's smear, in texture coordinates
//   f1, f2         where each smear starts, relative to the pixel
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform vec2 resolution;
uniform float blend;
uniform float screenratio;
uniform vec2 a1;
uniform vec2 a2;
uniform vec2 f1;
uniform vec2 f2;

#include "blur_helpers.glsl"

// Samples from uv + f to uv + f + 32 a, with a slight spread across the smear (in square
// pixels, hence the screen ratio) that softens its edges.
vec4 smear(sampler2D tex, vec2 uv, vec2 a, vec2 f, float jitter)
{
    vec2 side = vec2(-a.y / screenratio, a.x * screenratio) * 0.3 * (jitter - 0.5);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 20; i++)
        sum += blurTap(texture2D(tex, uv + f + side + a * ((float(i) + jitter) * 1.6)));
    return blurResult(sum, 20.0);
}

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    float j = pixelJitter(floor(uv * resolution));
    gl_FragColor = mix(smear(tex0, uv, a2, f2, j), smear(tex1, uv, a1, f1, j), blend);
}
