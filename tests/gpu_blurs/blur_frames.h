// The three blurs through their built libraries: a host with a transition's record, frames
// with test pictures and the measures the frame tests compare.
#pragma once

#include "substitute_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace blurs {

struct Blur {
    const char* library;
    std::vector<int32_t> defaults;  // the whole record: value words, reserved -1, last word
};

inline const Blur zoomBlur{"Ombrix_Zoom_Blur.dll", {0, 0, 25, 75, 50, 0, 25, 2, -1, -1, -1, 0x5a5a5a5a}};
inline const Blur radialBlur{"Ombrix_Radial_Blur.dll", {50, 0, 0, 50, 0, 25, -1, -1, -1, -1, 0x5a5a5a5a}};
inline const Blur directionalBlur{"Ombrix_Directional_Blur.dll", {50, 315, 50, 0, 25, -1, -1, -1, -1, 0x5a5a5a5a}};

// The record's words a first setup call stores without a defaults file (all but the last).
inline std::vector<int32_t> builtIn(const Blur& blur) {
    return std::vector<int32_t>(blur.defaults.begin(), blur.defaults.end() - 1);
}

// One loaded library per blur for the whole test program.
subhost::Plugin& plugin(const Blur& blur);

// Two different pictures with sharp edges and smooth ramps; variant 0 outgoing, 1 incoming.
void scenePixel(int variant, int x, int y, int w, int h, float bgra[4]);

// Three frames (rows padded when rowBytes is given) and a host whose record holds `words`.
struct BlurFrame {
    BlurFrame(const Blur& blur, int w, int h, PrPixelFormat format, int rowBytes = 0);
    void render(int part, int total);  // expects result 0
    subhost::Host host;
    subhost::HostFrame outgoing, incoming, output;
    const Blur& blur;
};

// Largest difference between two frames in 8-bit steps (float frames scaled by 255), and the
// mean difference of the colour channels (0..1).
inline float maxSteps(const subhost::HostFrame& a, const subhost::HostFrame& b) {
    return a.maxDifference(b) * 255.0f;
}
float meanDifference(const subhost::HostFrame& a, const subhost::HostFrame& b);

}  // namespace blurs
