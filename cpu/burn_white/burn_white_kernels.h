// Burn White's numbers for one frame, from the progress and the two colours.
#pragma once

#include <cstdint>

namespace burn_white {

// What a progress t means for the burn: the half it belongs to and the strengths derived
// from the distance u to the nearer end of the transition.
struct BurnHalf {
    bool second;  // t above 0.5: the incoming clip and the second colour
    float u;
    float blurU;  // u held at 0 or more: a blur cannot be shorter than nothing
    float red, green, blue;  // glow colour times 1 - cos(pi u)
    float flare;             // 1 - cos(pi u): 0 at the ends, 1 in the middle
};

BurnHalf burnHalf(float t, int32_t color1, int32_t color2);

}  // namespace burn_white
