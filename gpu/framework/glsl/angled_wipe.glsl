// Helpers of the angled wipes (uniforms "beginpoint" and "endpoint", texture coordinates,
// the begin point on the side the dial's angle points to).

// Where `uv` lies along the wipe: 0 at the picture's corner nearest the begin point, 1 at
// the corner nearest the end point.
float wipeAcross(vec2 uv, vec2 beginpoint, vec2 endpoint)
{
    vec2 d = endpoint - beginpoint;
    vec4 corners = vec4(dot(-beginpoint, d), dot(vec2(1.0, 0.0) - beginpoint, d),
                        dot(vec2(0.0, 1.0) - beginpoint, d), dot(vec2(1.0) - beginpoint, d));
    float lo = min(min(corners.x, corners.y), min(corners.z, corners.w));
    float hi = max(max(corners.x, corners.y), max(corners.z, corners.w));
    return (dot(uv - beginpoint, d) - lo) / max(hi - lo, 1e-6);
}

// How far the wipe has passed `across` when it has run `progress` (0..1) with an edge
// `feather` wide: 0 before the edge, 1 behind it; exactly 0 everywhere at progress 0 and
// exactly 1 at progress 1.
float wipePassed(float across, float progress, float feather)
{
    float edge = mix(-feather, 1.0 + feather, progress);
    return 1.0 - smoothstep(edge - feather, edge + feather, across);
}
