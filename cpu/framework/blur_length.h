// Every blur length that a transition derives from a factor goes through here, so that a
// factor from an odd record or an odd progress still gives a length the passes define.
#pragma once

namespace cpufx {

// trunc(samples) as a number of samples: not-a-number, negative infinity and everything
// below 0 give 0, values past the int range (positive infinity included) the largest int.
// A pass then treats 0 as 1 (a copy) and a length longer than the frame as every clamped
// sample counted.
int blurLengthFrom(float samples);

}  // namespace cpufx
