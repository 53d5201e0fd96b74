/*
 * Maps t into a window centred on 0.5. Length 0.5 starts at 0.25, so t 0.5 gives 0.5.
 */
#include "window_ramp.h"

namespace cpufx {

float windowRamp(float t, float length) {
    const float start = (1.0f - length) / 2.0f;
    if (t < start) return 0.0f;
    if (t > length + start) return 1.0f;
    return length == 0.0f ? 0.0f : (t - start) / length;
}

}  // namespace cpufx
