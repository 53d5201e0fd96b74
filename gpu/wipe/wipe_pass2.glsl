// Wipe, second pass (run twice, each time over what the pass before drew): blurs the clips
// further and lays a glow along the border. Its sources are the last result on both sides
// when both clips are blurred; when only one is, that clip comes raw from its own texture
// (blurred afresh at the larger amount) and the last result gives the other side. So that
// the other side keeps the border the first pass drew, the raw clip takes over only beyond
// it: one feather towards the incoming side when the incoming clip is blurred (blur2 above
// blur1), one towards the outgoing side in the opposite case.
//
// Uniforms:
//   tex1, tex0      the outgoing and incoming side's source, units 1 and 0
//   time            1 - progress: 1 at the first frame, 0 at the last
//   resolution      width and height of the frame in pixels
//   ratio           width / height of the picture in square pixels
//   exposure        strength of the glow along the border, 0..1
//   beginpoint      where a straight wipe starts, texture coordinates (outside the picture)
//   endpoint        where it ends, on the opposite side of the centre
//   border          the soft border's width, 0.005..0.505 of the picture
//   wipeselector    0 straight along the angle, 2 centre outer to inner, else inner to outer
//   screenratio     the same as ratio: makes the blur round in square pixels
//   blur1, blur2    the outgoing and incoming side's blur, 0..1
uniform float exposure;

#include "wipe_common.glsl"

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    float progress = 1.0 - time;
    float feather = featherWidth();
    float edge = edgeAt(progress, feather);
    float m = wipeCoordinate(uv);
    float shift = blur2 > blur1 ? -feather : (blur1 > blur2 ? feather : 0.0);
    float share = smoothstep(edge - 0.5 * feather + shift, edge + 0.5 * feather + shift, m);
    float swell = swellAt(progress);
    vec4 c = wipeMix(uv, share, swell);

    // The glow: brightest on the border, brighter with exposure, gone at both ends.
    float d = (m - edge) / (feather + 0.01);
    float glow = 0.5 * exposure * swell * exp(-2.0 * d * d);
    c.rgb = clamp(c.rgb * (1.0 + glow) + 0.35 * glow, 0.0, 1.0);
    gl_FragColor = c;
}
