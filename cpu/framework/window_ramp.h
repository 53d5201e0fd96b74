// The ramp of a window of the transition centred on its middle: where t stands in a window of
// length `length` (a part of the transition, 0..1), 0 before the window, 1 after it, linear
// inside; 0 inside a window of length 0.
#pragma once

namespace cpufx {

float windowRamp(float t, float length);

}  // namespace cpufx
