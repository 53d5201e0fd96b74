// Glass, pass over the two clips: the picture seen through a grid of glass blocks. Each
// block is a lens that magnifies the picture around its centre by "scalex" / "scaley" and
// bends it more towards its rim; the blocks swell from flat glass at the ends of the
// transition to their full strength in the middle, with light catching their bevels, while
// the wipe of the mask texture swaps the clips behind the glass (the mask is read through
// the same lens, so the edge refracts with the picture). At the ends the lens is flat and
// the pass hands on the outgoing clip (blend 0) or the incoming clip (blend 1) unchanged.
//
// Uniforms:
//   tex0, tex1       the incoming and outgoing clip, units 0 and 1
//   texgradient      the wipe mask of the mask pass, unit 2
//   time             the eased time, 0..1; the bevels' light follows sin(pi time)
//   blend            how far the wipe has come, 0..1
//   border           the wipe's feather, 0.001..2.001
//   scalex, scaley   magnification of each block, 1 (flat) up to 1 + strength / 5
//   windowsx         blocks across; windowsy: blocks down (0 is taken as 1)
//   resolution       width and height of the frame in pixels
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D texgradient;
uniform float time;
uniform float blend;
uniform float border;
uniform float scalex;
uniform float scaley;
uniform float windowsx;
uniform float windowsy;
uniform vec2 resolution;

#include "glass_wipe.glsl"

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    // A record made before setup holds 0 blocks: one block then, never a division by 0.
    vec2 blocks = max(vec2(windowsx, windowsy), 1.0);
    vec2 local = fract(uv * blocks) - 0.5;
    vec2 bend = 1.0 - 1.0 / max(vec2(scalex, scaley), 1.0);
    float rim = 2.0 * dot(local, local);
    vec2 p = uv - local / blocks * bend * (1.0 + 0.5 * rim);

    float feather = wipeFeatherWidth(border, resolution);
    float share = outgoingShare(wipeMaskAt(texgradient, p), wipeEdgeAt(blend, feather), feather);
    vec4 c = mix(texture2D(tex0, p), texture2D(tex1, p), share);

    // Bevels: lit from the upper left, shaded on the lower right, as strong as the blocks bend.
    float edge = 1.0 - smoothstep(0.0, 0.14, 0.5 - max(abs(local.x), abs(local.y)));
    float light = dot(local, vec2(-0.7071, 0.7071)) / max(length(local), 1e-4);
    float glow = sin(3.14159265 * time) * max(bend.x, bend.y);
    c.rgb = clamp(c.rgb + glow * (0.22 * edge * light + 0.05 * (1.0 - rim)), 0.0, 1.0);
    gl_FragColor = c;
}
