// Chroma Leaks, second pass: smears the light of pass 1 once more along the leak direction,
// burns white-hot cores into its strongest parts and lays it over the crossing clips. The
// light swells and dies with sin(pi T), so T = 0 shows the first clip and T = 1 the
// second, exactly. The chain with one empty clip runs this same text: there the present clip
// is the first and the empty one the second.
//
// Uniforms:
//   tex0               the light of pass 1 (halved), unit 0
//   tex1, tex2         the first and second clip, units 1 and 2
//   time               the time value T, 0..1
//   blend              how far the first clip has crossed into the second, 0..1
//   smoother           light levels between which the coloured light turns white-hot
//   screenratio        width / height of the picture in square pixels
//   angledbluramount1  the smear vector in texture space (x divided by screenratio)
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D tex2;
uniform float time;
uniform float blend;
uniform vec2 smoother;
uniform float screenratio;
uniform vec2 angledbluramount1;

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    // A slight sideways spread (in square units, hence the screen ratio) softens the streaks.
    vec2 side = vec2(-angledbluramount1.y / screenratio, angledbluramount1.x * screenratio) * 0.2;
    vec4 g = vec4(0.0);
    for (int i = 0; i < 12; i++)
    {
        float f = float(i) / 11.0;
        g += texture2D(tex0, uv - angledbluramount1 * (2.5 * f) + side * sin(f * 17.0)) * (1.0 - 0.5 * f);
    }
    g *= 2.0 / 8.5;
    float swell = max(sin(3.14159265 * time), 0.0);
    float hot = smoothstep(smoother.x, smoother.y, dot(g.rgb, vec3(0.3, 0.59, 0.11)));
    vec3 light = clamp(mix(g.rgb, vec3(1.0, 0.95, 0.85) * max(g.r, max(g.g, g.b)), 0.45 * hot) * swell, 0.0, 1.0);
    vec4 base = mix(texture2D(tex1, uv), texture2D(tex2, uv), blend);
    // The clips dim under strong light, so that its colour stays saturated. Where the clips
    // are transparent the light brings its own coverage and shows in its own colour.
    float strength = max(light.r, max(light.g, light.b));
    float a = base.a + (1.0 - base.a) * strength;
    vec3 lit = base.rgb * (1.0 - 0.45 * strength) + light;
    float share = (1.0 - base.a) * strength / max(a, 1e-4);
    gl_FragColor = vec4(mix(lit, light / max(strength, 1e-4), share), a);
}
