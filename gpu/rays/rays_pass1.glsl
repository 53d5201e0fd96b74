// Rays, first pass: the angled wipe from the outgoing clip (second source) to the incoming
// clip (first source) and its glowing edge. The edge runs from the side the dial points to
// across the picture as the blend runs from 0 to 1; its light, in the glow colour, is fine
// streaks across the edge that the second pass stretches into rays, and it swells with the
// master value (0 at both ends of the transition, 1 through its middle). Blend 0 shows the
// outgoing clip exactly, blend 1 the incoming one.
//
// Uniforms:
//   tex0, tex1           the incoming and the outgoing clip, units 0 and 1
//   time                 the progress, 0..1 (the streaks drift with it)
//   resolution           the frame in pixels
//   border               half the width of the wipe's soft edge, in the wipe's 0..1 span
//   master               strength of the light
//   screenratio          width / height in square pixels
//   aspectratio          the pixel aspect
//   beginpoint, endpoint the wipe's line (texture coordinates)
//   bluramount1          ray length: wider streaks for longer rays
//   bluramount2          ray length again: brighter edge for longer rays
//   glowcolor            colour of the light (above 1: it burns to white)
//   blend                how far the wipe has run, 0..1
// Texture samples per pixel: 2.
#include "angled_wipe.glsl"

uniform sampler2D tex0;
uniform sampler2D tex1;
uniform float time;
uniform vec2 resolution;
uniform float border;
uniform float master;
uniform float screenratio;
uniform float aspectratio;
uniform vec2 beginpoint;
uniform vec2 endpoint;
uniform float bluramount1;
uniform float bluramount2;
uniform vec4 glowcolor;
uniform float blend;

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    float across = wipeAcross(uv, beginpoint, endpoint);
    float passed = wipePassed(across, blend, border);
    vec4 c = mix(texture2D(tex1, uv), texture2D(tex0, uv), passed);

    // Streaks across the edge: a pattern along the edge line, in square pixels.
    vec2 along = normalize((endpoint - beginpoint) * vec2(screenratio, 1.0));
    vec2 square = uv * resolution * vec2(aspectratio, 1.0);
    float position = dot(square, vec2(-along.y, along.x)) / (3.0 + 30.0 * bluramount1);
    float streaks = 0.55 + 0.45 * sin(position + time * 9.0) * sin(position * 0.37 - time * 5.0);
    float edge = passed * (1.0 - passed) * 4.0;
    vec3 light = glowcolor.rgb * edge * streaks * master * (0.4 + bluramount2);

    float strength = clamp(max(light.r, max(light.g, light.b)), 0.0, 1.0);
    gl_FragColor = vec4(clamp(c.rgb + light, 0.0, 1.0), max(c.a, strength));
}
