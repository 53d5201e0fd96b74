// Rendering one frame of a built plug-in through the substitute host, with the checks every
// render must pass: suites and frames balanced, row padding untouched.
#pragma once

#include "sample_pictures.h"
#include "substitute_host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace renderbed {

using namespace subhost;

struct Render {
    std::vector<int32_t> words;
    int32_t numerator = 0, denominator = 100;
    uint8_t directionBits = 0;
};

// Three frames of one size and format, with the sample clips.
struct Clips {
    HostFrame outgoing, incoming, output;
    Clips(int width, int height, PrPixelFormat format, int rowBytes = 0, GuardEdge edge = GuardEdge::end)
        : outgoing(width, height, format, rowBytes, edge),
          incoming(width, height, format, rowBytes, edge),
          output(width, height, format, rowBytes, edge) {
        paintSampleClip(outgoing, 0);
        paintSampleClip(incoming, 1);
    }
};

inline int32_t render(Plugin& plugin, Clips& clips, const Render& r) {
    Host host;
    host.giveParams(r.words.data(), r.words.size());
    host.setFrames(&clips.outgoing, &clips.incoming, &clips.output);
    host.setProgress(r.numerator, r.denominator);
    host.record()->directionBits = r.directionBits;
    const int32_t result = plugin.call(selectorExecute, host);
    std::string why;
    EXPECT_TRUE(host.balanced(&why)) << why;
    EXPECT_TRUE(clips.output.paddingIntact());
    return result;
}

// A host frame's pixels as packed floats (8-bit ones as the 8-bit converter reads them:
// value / 255, opaque).
inline std::vector<float> floatsOf(const HostFrame& f) {
    std::vector<float> out(size_t(f.width()) * f.height() * 4);
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            float* p = &out[(size_t(y) * f.width() + x) * 4];
            if (f.format() == PixelFormatBgra8) {
                for (int c = 0; c < 3; ++c) p[c] = float(f.row8(y)[4 * x + c]) / 255.0f;
                p[3] = 1.0f;
            } else {
                for (int c = 0; c < 4; ++c) p[c] = f.rowF(y)[4 * x + c];
            }
        }
    return out;
}

inline const char* formatName(PrPixelFormat f) { return f == PixelFormatBgra8 ? "8-bit" : "float"; }

}  // namespace renderbed
