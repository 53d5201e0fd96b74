// TV Power: the picture of one clip as a television set powering off. Time 0 shows the clip
// as it is; as time runs to 1 the picture squeezes to a bright horizontal line (squeeze_t),
// the line shrinks to a dot (bar_t) and turns white-hot (hole_t), the dot flashes with a
// ring split into red, green and blue (rgbflash_t) and goes out (flash_t); the burn glows
// around the line while the set dies (burn_t). At time 1 nothing is left: transparent black,
// whichever clip ran, so the power-off of one clip and the power-on of the other meet there.
// Outside the squeezed picture the source's border shows, transparent black.
//
// Uniforms:
//   tex0                the clip, unit 0 (mipmapped: the squeezed picture averages it)
//   time                the effect's time, 0..1
//   resolution          the frame in pixels
//   ratio               the pixel aspect (the dot and the ring are round on screen)
//   squeeze_t, bar_t, hole_t, rgbflash_t, flash_t, burn_t   the stages, 0..1
//   footagecolor        tint of the picture while it squeezes
//   ghostcolor          colour of the ghost copy beside the picture
//   retracecolor        colour of the retrace lines over the squeezing picture
//   burncolor           colour of the glow around the line and the dot
//   burnintensity       strength of that glow
//   rgbcircleintensity  strength of the ring
// Texture samples per pixel: 3.
uniform sampler2D tex0;
uniform float time;
uniform vec2 resolution;
uniform float ratio;
uniform float squeeze_t;
uniform float bar_t;
uniform float hole_t;
uniform float rgbflash_t;
uniform float flash_t;
uniform float burn_t;
uniform vec4 footagecolor;
uniform vec4 ghostcolor;
uniform vec4 retracecolor;
uniform vec4 burncolor;
uniform float burnintensity;
uniform float rgbcircleintensity;

float sq(float x)
{
    return x * x;
}

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    // Offset from the centre in square pixels.
    vec2 px = (uv - 0.5) * resolution * vec2(ratio, 1.0);

    // The squeezed picture: down to a line two pixels high, then in from the sides.
    vec2 scale = vec2(mix(1.0, 3.0 / resolution.x, bar_t), mix(1.0, 2.0 / resolution.y, squeeze_t));
    vec2 at = (uv - 0.5) / scale + 0.5;
    vec4 c = texture2D(tex0, at);
    c.rgb = mix(c.rgb, c.rgb * footagecolor.rgb * 1.6, 0.6 * squeeze_t * (1.0 - hole_t));
    c.rgb = mix(c.rgb, vec3(1.0), 0.85 * hole_t);

    // Light added over the picture, in straight colour with its own coverage.
    float live = squeeze_t * (1.0 - bar_t);
    vec4 ghost = texture2D(tex0, at + vec2(0.04, 0.0));
    vec3 light = ghostcolor.rgb * ghost.a * 0.35 * live;
    float lines = 0.5 + 0.5 * sin(px.y * 1.6 + time * 60.0);
    light += retracecolor.rgb * lines * 0.3 * live * (1.0 - hole_t) * c.a;

    // The dot, white-hot with the burn's tint, shrinking as it flashes out.
    float d = length(px);
    float dotSize = 2.0 + 0.012 * resolution.y * (1.0 - flash_t);
    float dot = exp(-d * d / (dotSize * dotSize)) * bar_t * (1.0 - flash_t) * 2.0;
    light += mix(vec3(1.0), burncolor.rgb, 0.3) * dot;

    // The burn: a halo around the line and the dot. It starts only past the first third of
    // the effect (sin(pi t / 2) above one half), where burn_t starts to follow the flash.
    float wide = 0.5 * resolution.x * ratio * scale.x + 0.03 * resolution.y;
    float halo = exp(-sq(px.y / (0.05 * resolution.y)) - sq(px.x / wide));
    float dying = smoothstep(0.5, 0.8, sin(1.5707963 * time));
    light += burncolor.rgb * halo * burnintensity * burn_t * dying * (1.0 - flash_t) * 1.5;

    // The ring, split into red, green and blue, growing with the flash and fading with it.
    float radius = rgbflash_t * 0.35 * resolution.y;
    float width = 0.015 * resolution.y + 1.0;
    float ringStrength = rgbcircleintensity * rgbflash_t * (1.0 - rgbflash_t) * 4.0;
    vec3 ring = vec3(exp(-sq((d - radius) / width)),
                     exp(-sq((d * 1.04 - radius) / width)),
                     exp(-sq((d * 1.08 - radius) / width)));
    light += ring * ringStrength;

    // The picture dims away once it is a dot.
    float fade = 1.0 - flash_t * bar_t;
    float cover = c.a * fade;
    float strength = clamp(max(light.r, max(light.g, light.b)), 0.0, 1.0);
    float a = clamp(cover + strength * (1.0 - cover), 0.0, 1.0);
    vec3 rgb = (c.rgb * cover + light) / max(a, 1e-4);
    // Where nothing covers the pixel, its colour stays the clip's.
    gl_FragColor = a > 0.0 ? vec4(clamp(rgb, 0.0, 1.0), a) : c;
}
