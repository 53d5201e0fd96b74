/*
 * Places a wipe's begin and end points on opposite sides of (0.5, 0.5), each about r + 0.5 away;
 * angle 0 with r 1 gives about (0.5, 2) and (0.5, -1).
 */
#include "wipe_end_points.h"

#include <cmath>

WipeEndPoints wipeEndPoints(float angleDegrees, float r) {
    const double pi = 3.14159265358979323846;
    const float theta = float(-(double(angleDegrees) / 360.0 * 2.0 * pi - pi));
    const float s = std::sin(theta), c = std::cos(theta);
    const double p = -double(r) - 0.5;
    const double q = double(float(double(r) + 1.0)) - 0.5;
    WipeEndPoints e;
    e.begin[0] = float(0.5 - double(float(double(s) * p)));
    e.begin[1] = float(0.5 + double(c) * p);
    e.end[0] = float(0.5 - double(float(double(s) * q)));
    e.end[1] = float(0.5 + double(c) * q);
    return e;
}
