// Earthquake: both clips shaken together (position, scale, skew and rotation wobbling on
// sines of unrelated frequencies) while the outgoing clip crosses into the incoming one. The
// shake's strengths come in already swollen to their peak in the middle of the transition and
// zero at its ends; while the ground moves, echoes of the moments just before the frame are
// averaged in, as a camera's motion blur would. At the ends (no shake, masterblend 1) every
// pixel samples its own texel centre: the clips come out as they went in.
//
// Uniforms:
//   tex0              the outgoing clip, unit 0 (mipmapped)
//   tex1              the incoming clip, unit 1 (mipmapped)
//   time              progress 0..1, the phase of the shake
//   resolution        the frame in pixels
//   maxlayers         pictures averaged into the frame: the sharp one and its echoes
//   horverselection   weights of the horizontal (in frame widths per frame height) and the
//                     vertical position shake
//   maxpositionshake, maxscaleshake, maxangleshake, maxscewshake   the shake now, 0..1
//   distortion        frame width x pixel aspect / height: the shake works in square units
//   blend             share of the incoming clip, 0..1
//   masterblend       1 at the ends, 0 in the middle: how little the echoes count
// Texture samples per pixel: 2 x maxlayers (8).
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform float time;
uniform vec2 resolution;
uniform int maxlayers;
uniform vec2 horverselection;
uniform float maxpositionshake;
uniform float maxscaleshake;
uniform float maxangleshake;
uniform float maxscewshake;
uniform float distortion;
uniform float blend;
uniform float masterblend;

// A wobble in -1..1: about five and eight swings over the transition, out of step.
float wobble(float t, float seed)
{
    return 0.6 * sin(31.4 * t + seed) + 0.4 * sin(52.1 * t + 2.3 * seed);
}

// The clip point the shaken picture at time t shows at the output point uv.
vec2 shaken(vec2 uv, float t)
{
    vec2 p = (uv - 0.5) * vec2(distortion, 1.0);
    float angle = 0.25 * maxangleshake * wobble(t, 1.7);
    float c = cos(angle);
    float s = sin(angle);
    p = vec2(c * p.x - s * p.y, s * p.x + c * p.y);
    p.x += 0.25 * maxscewshake * wobble(t, 4.1) * p.y;
    // Zoomed in by about as much as the shake moves the picture (and two pixels more, so the
    // smeared edge texels do not show at its smallest moves), so its edges rarely show.
    float zoom = 1.0 + maxpositionshake * (0.3 + 2.0 / resolution.y) + 0.15 * maxscaleshake
               + 0.15 * maxscewshake + 0.45 * maxangleshake + 0.15 * maxscaleshake * wobble(t, 2.9);
    vec2 q = p / (zoom * vec2(distortion, 1.0)) + 0.5;
    return q + 0.3 * maxpositionshake * horverselection * vec2(wobble(t, 0.3), wobble(t, 5.6));
}

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    float echo = 1.0 - masterblend;
    vec4 sum = vec4(0.0);
    float weight = 0.0;
    for (int i = 0; i < 8; ++i) {
        if (i >= maxlayers)
            break;
        float w = i == 0 ? 1.0 : echo;
        vec2 q = shaken(uv, time - 0.004 * float(i));
        sum += w * mix(texture2D(tex0, q), texture2D(tex1, q), blend);
        weight += w;
    }
    gl_FragColor = sum / weight;
}
