// Glass, pass over the previous result (run twice): frosts each block, softening the
// picture within the block without bleeding into its neighbours, and lets a faint sheen run
// along the wipe's edge through the frosted glass. Both follow "supertime", which is 0 at the
// ends of the transition, where the pass hands its input on unchanged.
//
// Uniforms:
//   tex0, tex1       the previous result (both), units 0 and 1
//   texgradient      the wipe mask of the mask pass, unit 2
//   time             the eased time, 0..1; turns the frosting pattern
//   blend            how far the wipe has come, 0..1
//   border           the wipe's feather, 0..2: a softer wipe frosts a little more
//   supertime        strength of the frosting, 0 at the ends and 1 in the middle
//   scalex, scaley   magnification of each block; stronger glass frosts more
//   windowsx         blocks across; windowsy: blocks down (0 is taken as 1)
//   resolution       width and height of the frame in pixels
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D texgradient;
uniform float time;
uniform float blend;
uniform float border;
uniform float supertime;
uniform float scalex;
uniform float scaley;
uniform float windowsx;
uniform float windowsy;
uniform vec2 resolution;

#include "glass_wipe.glsl"

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    vec2 blocks = max(vec2(windowsx, windowsy), 1.0);
    vec2 cell = floor(uv * blocks);
    vec2 texel = 0.5 / resolution;
    // The block's own texels; a pixel whose centre lies just outside keeps its own place.
    vec2 lo = min(cell / blocks + texel, uv);
    vec2 hi = max((cell + 1.0) / blocks - texel, uv);
    vec2 bend = 1.0 - 1.0 / max(vec2(scalex, scaley), 1.0);
    // At most about 10 pixels, so one big block does not wash the whole picture out.
    vec2 radius = supertime * max(bend.x, bend.y) * (0.16 + 0.03 * border)
                * min(1.0 / blocks, 10.0 / resolution);

    vec4 sum = 2.0 * texture2D(tex0, uv);
    for (int i = 0; i < 8; i++)
    {
        float a = float(i) * 0.785398 + 2.0 * time;
        float reach = mod(float(i), 2.0) == 0.0 ? 1.0 : 0.55;
        sum += texture2D(tex1, clamp(uv + vec2(cos(a), sin(a)) * radius * reach, lo, hi));
    }
    vec4 c = sum / 10.0;

    float feather = wipeFeatherWidth(border, resolution);
    float d = (wipeMaskAt(texgradient, uv) - wipeEdgeAt(blend, feather) + 0.5 * feather) / (feather + 0.02);
    c.rgb = clamp(c.rgb + 0.06 * supertime * exp(-d * d), 0.0, 1.0);
    gl_FragColor = c;
}
