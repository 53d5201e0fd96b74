#include "angle_dial.h"

#include <cmath>
#include <cstdio>

namespace gpufx {

int32_t dialAngleAt(int boxX, int boxY, int x, int y, bool shift) {
    const float dx = float((boxX + 27) - x), dy = float((boxY + 27) - y);
    if (dx == 0.0f && dy == 0.0f) return 0;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float d = std::asin(dy / r);
    const int32_t k = int32_t(std::trunc(double(d) * 360.0 / 6.283185307179586));
    int32_t angle = dx < 0.0f ? 90 - k : 270 + k;  // dx < 0: the pointer is right of the centre
    if (shift) {
        static const int32_t below[] = {23, 68, 113, 158, 203, 248, 293, 338};
        int32_t snapped = 0;
        for (int i = 0; i < 8; ++i)
            if (angle < below[i]) {
                snapped = 45 * i;
                break;
            }
        angle = snapped;
    } else if (angle == 360) {
        angle = 0;
    }
    return angle;
}

void formatDialReadout(int32_t angle, char (&text)[16]) {
    // Any int32 fits: up to 11 characters, the degree sign (0xB0 in the ANSI code page) and
    // the terminator.
    std::snprintf(text, sizeof text, "%ld\xb0", long(angle));
}

}  // namespace gpufx
