/*
 * Derives one frame's burn numbers from t and the two colours; the glow colour and the flare both
 * scale with 1 - cos(pi u), u being the distance to the nearer end.
 */
#include "burn_white_kernels.h"

#include "color_channels.h"

#include <algorithm>
#include <cmath>

using namespace cpufx;

namespace burn_white {

BurnHalf burnHalf(float t, int32_t color1, int32_t color2) {
    BurnHalf h;
    h.second = t > 0.5f;
    // At t = 0.75, u = 0.25 and the flare is 1 - cos(pi/4), about 0.29.
    h.u = h.second ? 1.0f - t : t;
    h.blurU = std::max(h.u, 0.0f);
    const int32_t colour = h.second ? color2 : color1;
    const float e = float(1.0 - std::sin(2.0 * double(h.u) * M_PI / 2.0 + M_PI / 2.0));
    const ColorChannels c = colorChannels(colour);
    h.red = float(double(c.r) * e);
    h.green = float(double(c.g) * e);
    h.blue = float(double(c.b) * e);
    h.flare = float(std::sin(M_PI * double(h.u) - M_PI / 2.0) + 1.0);
    return h;
}

}  // namespace burn_white
