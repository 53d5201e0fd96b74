// Main pass: the clips through damaged tape. The damage grows towards the cut in the middle
// and fades back to clean after it: the picture jumps and tears sideways, red bleeds and gets
// noisy, the colour drains, a band of static rolls down the picture with the next recording
// showing through it, and after the cut the incoming picture rolls down into place. At both
// ends (no damage) the pass shows its main source untouched.
//
// Uniforms: tex0 (unit 0: the outgoing clip before the middle, the incoming one from there),
// tex1 (unit 1, the incoming clip), tex2 (unit 2, the streaked noise), resolution (frame
// size), time (progress), noiserandomize (0.5 .. 10.5, the pattern), noiseamount (-10 .. 10,
// the static's density), distortionmax (largest jump, in texture units per axis),
// horizontaldisplacement (tearing), fullnoiselength (0 .. 1, the share of the transition the
// damage spans), noise (red channel noise), desaturation, verticaloffset (how far the
// incoming picture is rolled at the cut), thickness (tape line height in pixels),
// noiserampheight (0 .. 60, the static band's height in percent of the frame).
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform sampler2D tex2;
uniform vec2 resolution;
uniform float time;
uniform float noiserandomize;
uniform float noiseamount;
uniform vec2 distortionmax;
uniform float horizontaldisplacement;
uniform float fullnoiselength;
uniform float noise;
uniform float desaturation;
uniform float verticaloffset;
uniform float thickness;
uniform float noiserampheight;

float hash(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

void main()
{
    vec2 uv = gl_TexCoord[0].xy;

    // How strong the damage is: 0 outside a window around the cut, smoothly up to 1 at it.
    float reach = 0.05 + 0.45 * fullnoiselength;
    float e = clamp(1.0 - abs(time - 0.5) / reach, 0.0, 1.0);
    e = e * e * (3.0 - 2.0 * e);

    // One random draw per step of the transition and pattern.
    float seed = floor(time * 240.0) + noiserandomize * 97.0;
    float line = floor(uv.y * resolution.y / max(thickness, 1.0));

    // The whole picture jumps, then single tape lines tear sideways over a slow wave.
    vec2 jump = (vec2(hash(vec2(seed, 1.0)), hash(vec2(seed, 2.0))) - 0.5) * 2.0 * distortionmax * e * e;
    float torn = step(1.0 - 0.4 * e, hash(vec2(line, seed)));
    float slide = (hash(vec2(line, seed + 5.0)) - 0.5) * 2.0 * torn + 0.3 * sin(uv.y * 23.0 + time * 90.0);
    vec2 at = uv + jump + vec2(slide * horizontaldisplacement * 6.0 * e, 0.0);

    // After the cut the incoming picture is rolled down and settles as the damage fades; a
    // dark blanking bar runs along the seam.
    float after = step(0.5, time);
    float roll = verticaloffset * e;
    vec2 mainAt = at + vec2(0.0, roll * after);
    vec4 source = texture2D(tex0, mainAt);

    // Red read a little to the side, with noise of its own.
    // The noise spans a frame of 960 x 530 pixels or more and repeats over a smaller one, so
    // its grain stays visible at any frame size; it rolls down the picture.
    vec2 grainAt = gl_FragCoord.xy / max(resolution, vec2(960.0, 530.0));
    vec4 n = texture2D(tex2, vec2(fract(grainAt.x), grainAt.y + time * 3.0));
    float red = texture2D(tex0, mainAt + vec2(distortionmax.x * 0.25 * e + 0.004 * e, 0.0)).r;
    vec3 colour = vec3(mix(source.r, red, e), source.g, source.b);
    colour.r += (n.r - 0.5) * 2.0 * noise * e;

    // The colour drains.
    float grey = dot(colour, vec3(0.299, 0.587, 0.114));
    colour = mix(colour, vec3(grey), clamp(desaturation * 1.5 + 0.2, 0.0, 1.0) * e);

    // A band of static rolls down the picture; outside it the static is thinner.
    float height = noiserampheight / 100.0;
    float centre = fract(noiserandomize * 0.13 - time * 2.0);
    float d = abs(fract(uv.y - centre + 0.5) - 0.5);
    float band = height > 0.0 ? clamp(1.0 - d / (0.5 * height), 0.0, 1.0) : 0.0;
    float density = clamp(noiseamount / 20.0 + 0.5, 0.0, 1.0);
    vec3 snow = clamp((mix(vec3(n.g), n.rgb, 0.3) - 0.5) * 2.5 + 0.5, 0.0, 1.0) * (0.7 + 0.6 * n.a);
    float amount = clamp(e * density * (0.25 + 1.25 * band), 0.0, 1.0);

    // Before the cut the next recording shows through the band.
    vec3 ghost = texture2D(tex1, vec2(at.x, at.y + roll)).rgb;
    colour = mix(colour, ghost, (1.0 - after) * band * e * 0.4);
    colour = mix(colour, snow, amount);
    colour *= 1.0 - after * e * (1.0 - smoothstep(0.0, 0.03, fract(mainAt.y)));

    gl_FragColor = vec4(colour, mix(source.a, 1.0, amount));
}
