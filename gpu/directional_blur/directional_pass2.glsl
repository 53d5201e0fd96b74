// Directional Blur, second pass: smears the crossed picture of pass 1 once more along the
// angle, centred on each pixel, and flashes it; both are gone at the ends (a and f 0,
// exposure 64), where the picture passes through unchanged.
//
// Uniforms:
//   tex0         the picture of pass 1, unit 0
//   resolution   the picture's size in pixels
//   screenratio  width / height of the picture in square pixels
//   a            one sixty-fourth of the smear, in texture coordinates
//   f            where the smear starts, relative to the pixel
//   exposure     64 is neutral; below it the picture brightens by 64 / exposure
uniform sampler2D tex0;
uniform vec2 resolution;
uniform float screenratio;
uniform vec2 a;
uniform vec2 f;
uniform float exposure;

#include "blur_helpers.glsl"

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    float j = pixelJitter(floor(uv * resolution));
    vec2 side = vec2(-a.y / screenratio, a.x * screenratio) * 0.6 * (j - 0.5);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 16; i++)
        sum += blurTap(texture2D(tex0, uv + f + side + a * ((float(i) + j) * 4.0)));
    gl_FragColor = blurResult(sum, 16.0) * vec4(vec3(64.0 / max(exposure, 1.0)), 1.0);
}
