// The spin of both Radial Blur passes: 20 samples on the arc through the pixel
// about rotation_point, from -start to sweep - start radians, measured in square pixels
// (distortion) so that the arc is a circle on screen. The per-pixel jitter spreads the
// samples over the gaps between them, which keeps the spin smooth in the float format too,
// where the clips are sampled without filtering.
vec4 spinBlur(sampler2D tex, vec2 uv, float sweep, float start, float jitter)
{
    vec2 d = (uv - rotation_point) * vec2(distortion, 1.0);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 20; i++)
    {
        float t = sweep * (float(i) + jitter) / 20.0 - start;
        vec2 r = mat2(cos(t), sin(t), -sin(t), cos(t)) * d;
        sum += blurTap(texture2D(tex, rotation_point + r / vec2(distortion, 1.0)));
    }
    return blurResult(sum, 20.0);
}
