// Glass, centre-wipe mask: the distance from the centre of the picture in square units, 0 at
// the centre and 1 in the corners (inner to outer), or the other way round (outer to inner),
// kept to 16 bits as red (top 8 bits) and green (the 8 below).
//
// Uniforms:
//   resolution   width and height of the frame in pixels
//   screenratio  width / height of the picture in square pixels
//   centerwipe   2: outer to inner; any other value: inner to outer
uniform vec2 resolution;
uniform float screenratio;
uniform int centerwipe;

void main()
{
    vec2 s = vec2(screenratio, 1.0);
    float g = length((gl_FragCoord.xy / resolution - 0.5) * s) / max(length(s * 0.5), 1e-6);
    g = clamp(centerwipe == 2 ? 1.0 - g : g, 0.0, 1.0) * 255.0;
    float h = floor(g);
    gl_FragColor = vec4(h / 255.0, g - h, 0.0, 1.0);
}
