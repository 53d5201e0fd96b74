// Blur to Color's kernels and curves: the mix towards a colour, the pass lengths of the
// three-round box blur, and the two time windows in which blur and colour ramp.
#pragma once

#include "host_interface.h"
#include "pixel_ops.h"

#include <cstdint>

// Each pixel moved towards the colour by `weight`: c = colour * e + c * (1 - e), alpha too.
void mixToColorBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                    int height, int bandIndex, cpufx::myColor color, float weight);

// The six pass lengths of the three rounds, in pass order (horizontal, vertical per round).
struct ThreeRoundLengths {
    int horizontal[3], vertical[3];
};
ThreeRoundLengths boxBlurThreeRoundsLengths(int height, float verticalFactor,
                                            float horizontalFactor, int halfScaleFlag);

// What progress t means for the blur and the colour, before the second half swaps them.
struct BlurToColorStep {
    bool second;   // t above 0.5: the incoming clip
    float blur;    // strength: blur / 200, or 0 when the blur window has no length
    float blurAt;  // u_b, already swapped in the second half
    float dipAt;   // u_d, likewise
};
BlurToColorStep blurToColorStep(float t, int32_t blur, int32_t blurLength, int32_t dipLength);

// The dip colour's channels in 0..1, from its 24 colour bits only.
struct DipColour {
    float red, green, blue;
};
DipColour dipColour(int32_t word);
