// Wipe, first pass: the incoming clip comes in behind a soft edge, straight along the angle
// or round the centre, each clip blurred a little as its blur value says.
//
// Uniforms:
//   tex1, tex0      the outgoing and incoming clip, units 1 and 0
//   time            1 - progress: 1 at the first frame, 0 at the last
//   resolution      width and height of the frame in pixels
//   ratio           width / height of the picture in square pixels
//   beginpoint      where a straight wipe starts, texture coordinates (outside the picture)
//   endpoint        where it ends, on the opposite side of the centre
//   border          the soft border's width, 0.005..0.505 of the picture
//   wipeselector    0 straight along the angle, 2 centre outer to inner, else inner to outer
//   screenratio     the same as ratio: makes the blur round in square pixels
//   blur1, blur2    the outgoing and incoming clip's blur, 0..0.2
#include "wipe_common.glsl"

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    float progress = 1.0 - time;
    float feather = featherWidth();
    float edge = edgeAt(progress, feather);
    float share = smoothstep(edge - 0.5 * feather, edge + 0.5 * feather, wipeCoordinate(uv));
    gl_FragColor = wipeMix(uv, share, swellAt(progress));
}
