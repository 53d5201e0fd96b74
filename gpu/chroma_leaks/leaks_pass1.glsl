// Chroma Leaks, first pass: streaks of coloured light drawn out of the bright parts of the
// crossing clips along the leak direction. Writes the light (halved, so that pass 2 can
// bring back up to twice full scale) with its strength in alpha.
//
// Uniforms:
//   tex0, tex1         the first and second clip, units 0 and 1
//   time               the time value T, 0..1; drifts the colours of the streaks
//   blend              how far the first clip has crossed into the second, 0..1
//   threshold, smooth  luma above which the picture gives off light, and the softness of
//                      that edge; both follow T, so fewer parts glow as the transition ends
//   exposure           36 minus the light's gain: 36 at rest, lower while the light swells
//   glowexpansion      thickness of the streaks, 1 (thin) to 6 (broad)
//   bluramount1        extra softening of the sampled clips, in mipmap levels
//   screenratio        width / height of the picture in square pixels
//   angledbluramount   the streak vector in texture space (x divided by screenratio)
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform float time;
uniform float blend;
uniform float threshold;
uniform float smooth;
uniform vec2 exposure;
uniform vec2 glowexpansion;
uniform float bluramount1;
uniform float screenratio;
uniform vec2 angledbluramount;

// Saturated colour of the light: a hue between magenta, red and amber, chosen by the streak
// (across), the point along it (f) and the time, so that neighbouring streaks differ.
vec3 tint(float across, float f)
{
    float h = 0.12 * sin(across * 5.0 + f * 2.0 + time * 2.5) - 0.01;
    return clamp(abs(mod(h * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
}

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    float lod = bluramount1 + 2.0 * log2(glowexpansion.x) + 1.0;
    vec2 aspect = vec2(screenratio, 1.0);
    vec2 d = angledbluramount * aspect;
    vec2 n = d / max(length(d), 1e-6);
    float across = dot((uv - 0.5) * aspect, vec2(-n.y, n.x));
    float rays = 0.5 + 0.5 * sin(across * 19.0 / glowexpansion.x + 1.3) * sin(across * 7.0 / glowexpansion.y + 2.0 * time);
    rays *= rays * rays;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 16; i++)
    {
        float f = float(i) / 15.0;
        vec2 p = uv - angledbluramount * (4.0 * f);
        vec4 c = mix(texture2D(tex0, p, lod + 3.0 * f), texture2D(tex1, p, lod + 3.0 * f), blend);
        float l = dot(c.rgb, vec3(0.3, 0.59, 0.11)) * c.a;
        float k = smoothstep(0.25 + 0.3 * threshold, 0.55 + 0.3 * threshold + 0.2 * smooth, l);
        sum += tint(across, f) * (k * (1.0 - 0.7 * f) + 0.6 * rays * c.a);
    }
    float gain = 36.0 - exposure.x;
    vec3 light = sum * (gain / (gain + 8.0) * 0.24);
    gl_FragColor = vec4(clamp(light * 0.5, 0.0, 1.0), clamp(max(light.r, max(light.g, light.b)), 0.0, 1.0));
}
