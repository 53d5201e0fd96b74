// Glass: the wipe's mask value and the outgoing clip's share at a point of the mask texture
// (16 bits in red and green, 0 on the side where the incoming clip comes in). The edge
// starts a feather's width before 0 and ends one after 1, so at blend 0 and 1 no part of it,
// feather included, is left in the picture.
float wipeMaskAt(sampler2D mask, vec2 p)
{
    vec4 m = texture2D(mask, p);
    return clamp(m.r + m.g / 255.0, 0.0, 1.0);
}

// Width of the feather in mask units: a share of the border, never under a pixel or so.
float wipeFeatherWidth(float border, vec2 resolution)
{
    return 0.35 * border + 1.5 / max(min(resolution.x, resolution.y), 1.0);
}

float wipeEdgeAt(float blend, float feather)
{
    return blend * (1.0 + feather + 0.004) - 0.002;
}

// 1 where the outgoing clip still shows, 0 where the incoming clip has taken over.
float outgoingShare(float m, float edge, float feather)
{
    return smoothstep(edge - feather, edge, m);
}
