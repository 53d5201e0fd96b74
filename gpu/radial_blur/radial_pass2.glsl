// Radial Blur, second pass: spins the crossed picture of pass 1 once more about the centre
// point and flashes it, both strongest at the cut and gone at the ends (d_rotation1 0,
// exposure 36), where the picture passes through unchanged.
//
// Uniforms:
//   tex0              the picture of pass 1, unit 0
//   d_rotation1       the angle the spin sweeps, radians
//   rotation_start1   how much of that sweep lies behind the pixel, radians
//   rotation_point    the centre point in texture coordinates
//   distortion        width / height of the picture in square pixels
//   exposure          36 is neutral; below it the picture brightens by 36 / exposure
uniform sampler2D tex0;
uniform float d_rotation1;
uniform float rotation_start1;
uniform vec2 rotation_point;
uniform float distortion;
uniform float exposure;

#include "blur_helpers.glsl"
#include "spin_blur.glsl"

void main()
{
    vec4 c = spinBlur(tex0, gl_TexCoord[0].xy, d_rotation1, rotation_start1, pixelJitter(gl_FragCoord.xy));
    gl_FragColor = vec4(c.rgb * (36.0 / max(exposure, 1.0)), c.a);
}
