// Wipe: what both programs share. The uniforms of both passes, where a pixel lies along the
// wipe, the edge's place at the frame's progress, and the blur.
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform float time;
uniform vec2 resolution;
uniform float ratio;
uniform vec2 beginpoint;
uniform vec2 endpoint;
uniform float border;
uniform int wipeselector;
uniform float screenratio;
uniform float blur1;
uniform float blur2;

#include "blur_helpers.glsl"

// Where a point lies along the wipe, 0 where the incoming clip comes in to 1 where the
// outgoing clip stays longest, stretched over the visible picture, corners included: the
// begin and end points lie well outside it, so only their direction and midpoint count.
float wipeCoordinate(vec2 uv)
{
    vec2 s = vec2(ratio, 1.0);
    vec2 p = (uv - 0.5 * (beginpoint + endpoint)) * s;
    if (wipeselector == 0)
    {
        vec2 d = endpoint - beginpoint;
        d /= max(length(d), 1e-6);
        return clamp(0.5 + dot(p, d) / max(ratio * abs(d.x) + abs(d.y), 1e-6), 0.0, 1.0);
    }
    float g = clamp(length(p) / max(length(s * 0.5), 1e-6), 0.0, 1.0);
    return wipeselector == 2 ? 1.0 - g : g;
}

// Width of the soft border in wipe units: the border uniform, never under a pixel or so.
float featherWidth()
{
    return 0.9 * border + 1.5 / max(min(resolution.x, resolution.y), 1.0);
}

// The edge's place: it starts one and a half feathers before 0 and ends as far after 1, so
// at the first and last frame no part of the border (nor the bands the second program adds
// beside it) is left in the picture.
float edgeAt(float progress, float feather)
{
    return mix(-1.5 * feather - 0.002, 1.0 + 1.5 * feather + 0.002, progress);
}

// Blur and glow rise and fall with the frame's progress: nothing at the first and last frame.
float swellAt(float progress)
{
    return max(sin(3.14159265 * progress), 0.0);
}

// A disc of nine samples of `tex` around uv, `amount` of the blur's full radius (3% of the
// picture's height). The disc turns from pixel to pixel, so that the few samples give a fine
// grain instead of ghost images.
vec4 blurred(sampler2D tex, vec2 uv, float amount)
{
    vec2 radius = vec2(0.03 * amount / max(screenratio, 1e-6), 0.03 * amount);
    float turn = 6.2831853 * pixelJitter(gl_FragCoord.xy);
    vec4 sum = texture2D(tex, uv);
    for (int i = 1; i < 9; i++)
    {
        float a = float(i) * 2.3999632 + turn;
        sum += texture2D(tex, uv + vec2(cos(a), sin(a)) * radius * sqrt(float(i) / 8.0));
    }
    return sum / 9.0;
}

// The outgoing side's clip ("tex1", blurred by blur1) over the incoming side's ("tex0",
// blurred by blur2) with the outgoing side's share; a clip whose share is 0 is not read.
vec4 wipeMix(vec2 uv, float share, float amount)
{
    vec4 c = vec4(0.0);
    if (share < 1.0) c = blurred(tex0, uv, blur2 * amount);
    if (share > 0.0) c = mix(c, blurred(tex1, uv, blur1 * amount), share);
    return c;
}
