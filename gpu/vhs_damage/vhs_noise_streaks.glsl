// Second noise pass: the grain drawn out into horizontal streaks, as tape noise runs along
// the scan lines, over the fine grain; the brightness in alpha is carried through.
//
// Uniforms: tex0 (unit 0, the first noise), resolution (the noise size), time (progress),
// d_scale (the streaks are 1 / d_scale texels long).
uniform sampler2D tex0;
uniform vec2 resolution;
uniform float time;
uniform float d_scale;

void main()
{
    vec2 at = gl_TexCoord[0].xy;
    vec4 fine = texture2D(tex0, at);
    // Each row's streaks start at their own place.
    float row = floor(at.y * resolution.y);
    vec4 streak = texture2D(tex0, vec2(at.x * d_scale + fract(row * 0.618 + time * 7.0), at.y));
    gl_FragColor = vec4(mix(fine.rgb, streak.rgb, 0.6), fine.a);
}
