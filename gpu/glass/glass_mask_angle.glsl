// Glass, mask along the wipe angle: writes where each pixel lies along the wipe, 0 on the
// begin point's side of the picture to 1 on the end point's side. The begin and end points
// lie well outside the picture, so only their direction and midpoint are used: the ramp is
// stretched over the visible picture, corners included, whatever the angle and shape of the
// frame. 8 bits would leave a narrow edge in visible steps, so the value is kept to 16 bits:
// red holds its top 8 bits and green the 8 below them.
//
// Uniforms:
//   resolution   width and height of the frame in pixels
//   screenratio  width / height of the picture in square pixels
//   aspectratio  the pixel aspect: a pixel's width in units of its height
//   beginpoint   where the wipe starts, texture coordinates (outside the picture)
//   endpoint     where it ends, on the opposite side of the centre
uniform vec2 resolution;
uniform float screenratio;
uniform float aspectratio;
uniform vec2 beginpoint;
uniform vec2 endpoint;

void main()
{
    // Square units: the picture is screenratio wide and 1 high.
    vec2 p = gl_FragCoord.xy * vec2(aspectratio, 1.0) / resolution.y;
    vec2 d = endpoint - beginpoint;
    d /= max(length(d), 1e-6);
    vec2 c = (beginpoint + endpoint) * vec2(0.5 * screenratio, 0.5);
    float reach = max(screenratio * abs(d.x) + abs(d.y), 1e-6);
    float g = clamp(0.5 + dot(p - c, d) / reach, 0.0, 1.0) * 255.0;
    float high = floor(g);
    gl_FragColor = vec4(high / 255.0, g - high, 0.0, 1.0);
}
