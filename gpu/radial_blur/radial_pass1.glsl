// Radial Blur, first pass: both clips spun about the centre point and crossed on the eased
// curve. Each clip is at rest at its own end of the transition, so progress 0 shows the
// outgoing clip and 1 the incoming clip exactly. Set 1 is the incoming clip, set 2 the
// outgoing clip.
//
// Uniforms:
//   tex0, tex1          the outgoing and the incoming clip, units 0 and 1
//   blend               weight of the incoming clip
//   d_rotation1/2       the angle each clip's spin sweeps, radians (0 at rest)
//   rotation_start1/2   how much of that sweep lies behind the pixel, radians
//   rotation_point      the centre point in texture coordinates
//   distortion          width / height of the picture in square pixels, so the spin is round
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform float blend;
uniform float d_rotation1;
uniform float d_rotation2;
uniform float rotation_start1;
uniform float rotation_start2;
uniform vec2 rotation_point;
uniform float distortion;

#include "blur_helpers.glsl"
#include "spin_blur.glsl"

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    float j = pixelJitter(gl_FragCoord.xy);
    vec4 a = spinBlur(tex0, uv, d_rotation2, rotation_start2, j);
    vec4 b = spinBlur(tex1, uv, d_rotation1, rotation_start1, j);
    gl_FragColor = mix(a, b, blend);
}
