/*
 * Computes the wipe's end points from the dial angle and screen ratio. pointAt puts a point at a
 * signed distance along the direction (-s, c) from the centre; begin uses -(r + 0.5) and end uses
 * r + 0.5.
 */
#include "angled_wipe.h"

#include "frame_math.h"

#include <cmath>

namespace gpufx {

namespace {

Vec2 pointAt(float s, float c, double distance) {
    const float x = float(0.5 - double(float(double(s) * distance)));
    const float y = float(0.5 + double(c) * distance);
    return Vec2{x, y};
}

}  // namespace

WipePoints angledWipePoints(float angleDegrees, float screenRatio) {
    const float theta = float(-(double(angleDegrees) / 360.0 * 2.0 * pi - pi));
    const float s = std::sin(theta), c = std::cos(theta);
    // At angle 0, theta is pi, so s is about 0 and c is -1. begin is then (0.5, 0.5 + r + 0.5) =
    // (0.5, 1 + r).
    const double p = -double(screenRatio) - 0.5;
    const double q = double(float(double(screenRatio) + 1.0)) - 0.5;
    return WipePoints{pointAt(s, c, p), pointAt(s, c, q)};
}

}  // namespace gpufx
