// Zoom Blur, second pass: streaks the crossed picture of pass 1 once more about the centre
// point and flashes it, both strongest at the cut and gone at the ends (bluramount 0,
// exposure 32), where the picture passes through unchanged. The flash brings up the light of
// the incoming clip as the transition goes on.
//
// Uniforms:
//   tex0            the picture of pass 1, unit 0
//   tex1            the incoming clip, unit 1
//   time            progress, 0..1
//   exposure        32 is neutral; below it the picture brightens by 32 / exposure
//   bluramount      length of the streaks, as a share of the distance to the centre
//   rotation_point  the centre point in texture coordinates
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform float time;
uniform float exposure;
uniform float bluramount;
uniform vec2 rotation_point;

#include "blur_helpers.glsl"

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    float j = pixelJitter(gl_FragCoord.xy);
    vec2 d = uv - rotation_point;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 20; i++)
        sum += blurTap(texture2D(tex0, rotation_point + d * (1.0 - bluramount * (float(i) + j) / 20.0)));
    vec4 c = blurResult(sum, 20.0);
    float e = max(exposure, 1.0);
    float flash = max(1.0 - e / 32.0, 0.0);
    vec3 light = texture2D(tex1, uv).rgb * flash * time;
    gl_FragColor = vec4(c.rgb * (32.0 / e) + light, c.a);
}
