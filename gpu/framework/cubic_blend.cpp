/*
 * Eases progress as 4p cubed below 0.5 and 1 - 4(1 - p) cubed from 0.5 up: 0.25 gives 0.0625.
 */
#include "cubic_blend.h"

namespace gpufx {

float cubicBlend(float p) {
    if (p < 0.5f) return p * p * p * 4.0f;
    const double q = 1.0 - double(p);
    return float(1.0 - 4.0 * q * q * q);
}

}  // namespace gpufx
