// Two floats, as a vec2 uniform receives them.
#pragma once

struct Vec2 {
    float x, y;
};
