/*
 * Maps progress through the sine ease curve an ease word selects; any other word passes t through.
 */
#include "ease_curve.h"

#include <cmath>

namespace cpufx {

float easedProgress(int32_t ease, float t) {
    const double x = t;
    switch (ease) {
    // At t = 0.5 the sine argument is 0, so (0 + 1) / 2 gives 0.5.
    case easeInAndOut: return float((std::sin(M_PI * x - M_PI / 2.0) + 1.0) / 2.0);
    case easeIn: return float(std::sin(M_PI * x / 2.0 - M_PI / 2.0) + 1.0);
    case easeOut: return float(std::sin(M_PI * x / 2.0));
    default: return t;
    }
}

const char* const easeCurveNames[4] = {"Ease in and out", "Ease in", "Ease out", "No ease"};

}  // namespace cpufx
