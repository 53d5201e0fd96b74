/*
 * Turns a float sample count into an int length, saturating; NaN gives 0.
 */
#include "blur_length.h"

namespace cpufx {

int blurLengthFrom(float samples) {
    if (!(samples > 0.0f)) return 0;
    return samples < 2147483648.0f ? int(samples) : 2147483647;
}

}  // namespace cpufx
