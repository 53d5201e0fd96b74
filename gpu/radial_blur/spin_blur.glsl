// The spin of both Radial Blur passes: 20 samples on the arc through the pixel
// about rotation_point, from -start to sweep - start radians, measured in square pixels
// (distortion) so that the arc is a circle on screen. The per-pixel jitter spreads the
// samples over the gaps between them. In the float format the clips are sampled without
// filtering: each sample is also moved by up to half a pixel (one pixel being the step of
// the texture coordinate from one output pixel to the next), so that the samples together
// filter as a linear lookup would. A spin at rest moves nothing and keeps the clip exact.
vec4 spinBlur(sampler2D tex, vec2 uv, float sweep, float start, float jitter)
{
    vec2 d = (uv - rotation_point) * vec2(distortion, 1.0);
    vec2 texel = vec2(dFdx(uv.x), dFdy(uv.y)) * min(abs(sweep) * 100.0, 1.0);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 20; i++)
    {
        float k = float(i) + jitter;
        float t = sweep * k / 20.0 - start;
        vec2 r = mat2(cos(t), sin(t), -sin(t), cos(t)) * d;
        vec2 sub = fract(vec2(0.618, 0.382) * k + jitter * vec2(7.0, 13.0)) - 0.5;
        sum += blurTap(texture2D(tex, rotation_point + r / vec2(distortion, 1.0) + sub * texel));
    }
    return blurResult(sum, 20.0);
}
