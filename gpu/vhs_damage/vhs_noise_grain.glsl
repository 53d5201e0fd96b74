// First noise pass: fresh grain at every step of the transition, one value per colour
// channel, and in alpha the brightness of the incoming clip, zoomed in a little and turned
// (the next recording showing through worn tape).
//
// Uniforms: tex0 (unit 0, the incoming clip; not set, unit 0 is the default), resolution (the
// noise texture's size), time (progress), d_scale (how far to zoom in).
uniform sampler2D tex0;
uniform vec2 resolution;
uniform float time;
uniform float d_scale;

// A hash without sines, which keeps its spread in single precision for large cells.
float grain(vec3 p)
{
    p = fract(p * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yxz + 33.33);
    return fract((p.x + p.y) * p.z);
}

void main()
{
    vec3 cell = vec3(floor(gl_TexCoord[1].xy * resolution), floor(time * 1000.0) + 7.0);
    vec3 g = vec3(grain(cell), grain(cell + vec3(0.0, 0.0, 1709.0)), grain(cell + vec3(0.0, 0.0, 3331.0)));
    vec2 at = (gl_TexCoord[0].xy - 0.5) * (1.0 - d_scale) + 0.5;
    float brightness = dot(texture2D(tex0, at).rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(g, brightness);
}
