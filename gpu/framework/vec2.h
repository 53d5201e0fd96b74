// Two floats, as a vec2 uniform receives them.
#pragma once

namespace gpufx {

struct Vec2 {
    float x, y;
};

}  // namespace gpufx
