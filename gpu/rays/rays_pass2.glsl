// Rays, second pass: light rays thrown from the bright parts of the first pass's picture
// along the wipe's direction (forward over a length of bluramount1, back over half of
// bluramount2), tinted with the glow colour and scaled by the master value, so they are
// strongest in the middle of the transition and gone at its ends.
//
// Uniforms: as the first pass; tex0 and tex1 both hold the first pass's picture. border
// softens the threshold of what counts as bright, blend turns the rays' balance, time jitters
// the samples so the rays do not band.
// Texture samples per pixel: 33.
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform float time;
uniform vec2 resolution;
uniform float border;
uniform float master;
uniform vec4 glowcolor;
uniform float screenratio;
uniform float aspectratio;
uniform vec2 beginpoint;
uniform vec2 endpoint;
uniform float bluramount1;
uniform float bluramount2;
uniform float blend;

vec3 bright(vec2 at)
{
    vec3 c = texture2D(tex1, at).rgb;
    return c * smoothstep(0.8 - border, 1.0, dot(c, vec3(0.3, 0.59, 0.11)));
}

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    vec4 base = texture2D(tex0, uv);
    vec2 along = normalize((endpoint - beginpoint) * vec2(screenratio, 1.0)) / vec2(screenratio, 1.0);
    float jitter = fract(sin(dot(uv * resolution * vec2(aspectratio, 1.0), vec2(12.9898, 78.233)) + time) * 43758.5453);
    vec3 rays = vec3(0.0);
    for (int i = 0; i < 16; i++)
    {
        float k = (float(i) + jitter) / 16.0;
        rays += bright(uv - along * bluramount1 * k) * (1.0 - k) * mix(1.2, 0.8, blend);
        rays += bright(uv + along * bluramount2 * 0.5 * k) * (1.0 - k) * mix(0.8, 1.2, blend);
    }
    vec3 light = rays / 16.0 * glowcolor.rgb * master * 0.45;
    float strength = clamp(max(light.r, max(light.g, light.b)), 0.0, 1.0);
    gl_FragColor = vec4(clamp(base.rgb + light, 0.0, 1.0), max(base.a, strength));
}
