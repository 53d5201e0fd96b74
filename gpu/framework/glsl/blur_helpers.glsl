// Helpers of the blur passes.
//
// pixelJitter: a fixed offset in 0..1 for each pixel (interleaved gradient noise). Blur
// samples shifted by it turn the ghost copies of a short run of samples into a fine grain
// that reads as a smooth blur.
float pixelJitter(vec2 pixel)
{
    return fract(52.9829189 * fract(dot(pixel, vec2(0.06711056, 0.00583715))));
}

// A blur sums blurTap of its samples (times a weight of its own, if any) and hands the sum
// and the summed weights to blurResult. Colour is weighted by coverage, with a small floor
// so that fully transparent runs keep their colour: transparent samples do not darken the
// blur, and where every sample is the same pixel the result is that pixel.
vec4 blurTap(vec4 c)
{
    return vec4(c.rgb * (c.a + 0.004), c.a);
}

vec4 blurResult(vec4 sum, float weight)
{
    return vec4(sum.rgb / (sum.a + weight * 0.004), sum.a / weight);
}
