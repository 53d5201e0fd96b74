// The eased blend of two clips over a transition: 4 p^3 below the middle (single precision),
// 1 - 4 (1 - p)^3 from the middle on (double precision, rounded to single). 0 at p = 0, 0.5
// at 0.5, 1 at 1.
#pragma once

namespace gpufx {

float cubicBlend(float p);

}  // namespace gpufx
