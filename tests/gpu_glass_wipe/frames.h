// Glass and Wipe frames under the substitute host: a host with three frames of test pictures
// and a record of the library's words.
#pragma once

#include "substitute_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace glasswipe {

// Two busy test pictures: stripes and a hue ramp, so that a moved or blurred pixel shows.
inline void picture(int variant, int x, int y, int w, int h, float bgra[4]) {
    const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
    if (variant == 0) {
        bgra[0] = 0.15f + 0.7f * u;
        bgra[1] = ((x / 3 + y / 2) % 2) ? 0.8f : 0.2f;
        bgra[2] = 0.9f - 0.6f * v;
    } else {
        bgra[0] = ((x + y) % 4 < 2) ? 0.1f : 0.6f;
        bgra[1] = 0.2f + 0.6f * v;
        bgra[2] = 0.3f + 0.5f * u;
    }
    bgra[3] = 1.0f;
}

struct Frames {
    Frames(int w, int h, PrPixelFormat format, const std::vector<int32_t>& words, int padding = 0)
        : outgoing(w, h, format, padding ? w * int(subhost::bytesPerPixel(format)) + padding : 0),
          incoming(w, h, format, padding ? w * int(subhost::bytesPerPixel(format)) + 2 * padding : 0),
          output(w, h, format, padding ? w * int(subhost::bytesPerPixel(format)) + 3 * padding : 0) {
        outgoing.fill([&](int x, int y, float p[4]) { picture(0, x, y, w, h, p); });
        incoming.fill([&](int x, int y, float p[4]) { picture(1, x, y, w, h, p); });
        output.fillSolid(0.5f, 0.25f, 0.75f, 0.5f);
        host.record()->paramsHandle = host.newHandle(int32_t(words.size() * 4));
        for (size_t i = 0; i < words.size(); ++i) host.params()[i] = words[i];
        host.setFrames(&outgoing, &incoming, &output);
    }
    subhost::Host host;
    subhost::HostFrame outgoing, incoming, output;
};

// Largest difference between two frames in 8-bit steps (float frames scaled by 255).
inline float maxSteps(const subhost::HostFrame& a, const subhost::HostFrame& b) {
    return a.maxDifference(b) * 255.0f;
}

// Mean difference of the colour channels, 0..1.
inline float meanDifference(const subhost::HostFrame& a, const subhost::HostFrame& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            float p[4], q[4];
            a.get(x, y, p), b.get(x, y, q);
            for (int c = 0; c < 3; ++c) sum += std::fabs(p[c] - q[c]);
        }
    return float(sum / (3.0 * a.width() * a.height()));
}

}  // namespace glasswipe
