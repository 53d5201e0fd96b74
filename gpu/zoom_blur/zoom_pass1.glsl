// Zoom Blur, first pass: both clips zoomed about the centre point and streaked along the
// lines through it, then crossed on the eased curve. Each clip is at rest (zoom 1, no
// streaks) at its own end of the transition, so progress 0 shows the outgoing clip and 1 the
// incoming clip exactly. Set 1 is the outgoing clip, set 2 the incoming clip.
//
// Uniforms:
//   tex0, tex1        the outgoing and the incoming clip, units 0 and 1
//   time              progress, 0..1
//   zoomfactor1/2     zoom of each clip: 1 at rest, above 1 magnifies about the centre
//   bluramount1/2     length of each clip's streaks, as a share of the distance to the centre
//   centerofblur1/2   where the streaks lie: 1 from the pixel towards the centre, 0 away from
//                     it, 0.5 both ways
//   blend             weight of the incoming clip
//   rotation_point    the centre point in texture coordinates
uniform sampler2D tex0;
uniform sampler2D tex1;
uniform float time;
uniform float zoomfactor1;
uniform float bluramount1;
uniform float centerofblur1;
uniform float zoomfactor2;
uniform float bluramount2;
uniform float centerofblur2;
uniform float blend;
uniform vec2 rotation_point;

#include "blur_helpers.glsl"

// One clip: 20 samples on the line through the centre. Bright samples weigh more
// around the cut, so the streaks carry the highlights; where all samples coincide (at rest)
// the weights cancel and the clip comes through unchanged.
vec4 streaks(sampler2D tex, vec2 uv, float zoom, float amount, float centre, float jitter)
{
    vec2 d = (uv - rotation_point) / max(abs(zoom), 0.001);
    float glow = 4.0 * time * (1.0 - time);
    vec4 sum = vec4(0.0);
    float weight = 0.0;
    for (int i = 0; i < 20; i++)
    {
        float t = (float(i) + jitter) / 20.0 - centre;
        vec4 c = texture2D(tex, rotation_point + d * (1.0 + amount * t));
        float w = 1.0 + glow * dot(c.rgb, vec3(0.3, 0.59, 0.11));
        sum += blurTap(c) * w;
        weight += w;
    }
    return blurResult(sum, weight);
}

void main()
{
    vec2 uv = gl_TexCoord[0].xy;
    float j = pixelJitter(gl_FragCoord.xy);
    vec4 a = streaks(tex0, uv, zoomfactor1, bluramount1, centerofblur1, j);
    vec4 b = streaks(tex1, uv, zoomfactor2, bluramount2, centerofblur2, j);
    gl_FragColor = mix(a, b, blend);
}
