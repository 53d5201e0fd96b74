// The two end points of an angled wipe, in texture coordinates: the line the wipe runs along
// goes from `begin` to `end`, each at distance r + 0.5 from the centre (0.5, 0.5), `begin` on
// the side the angle points to (0 up, clockwise). Angle 0 gives begin (0.5, 1 + r) and end
// (0.5, -r); 90 gives (1 + r, 0.5) and (-r, 0.5).
#pragma once

#include "vec2.h"

namespace gpufx {

struct WipePoints {
    Vec2 begin, end;
};

// `angleDegrees`: the dial's angle as a float; `screenRatio`: r = width x pixel aspect /
// height. theta = -(angle / 360 x 2 pi - pi) in double, rounded to single; sine and cosine in
// single; each component formed in double and rounded to single, the x component rounded
// once more before the 0.5 is added.
WipePoints angledWipePoints(float angleDegrees, float screenRatio);

}  // namespace gpufx
