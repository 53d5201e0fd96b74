// One frame of a built plug-in through the substitute host, with the checks every render must
// pass (suites and frames balanced, row padding untouched), and host pixels as floats.
#pragma once

#include "cpu_fixture.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace renderbed {

using namespace cputest;

// A parameter record as its words.
template <class Params>
std::vector<int32_t> wordsOf(const Params& p) {
    static_assert(sizeof p % 4 == 0, "a record of int32 words");
    std::vector<int32_t> w(sizeof p / 4);
    std::memcpy(w.data(), &p, sizeof p);
    return w;
}

struct Render {
    std::vector<int32_t> words;
    int32_t numerator = 0, denominator = 100;
    uint8_t directionBits = 0;
};

inline int32_t render(Plugin& plugin, Clips& clips, const Render& r) {
    Host host;
    host.giveParams(r.words.data(), r.words.size());
    clips.attach(host);
    host.setProgress(r.numerator, r.denominator);
    host.record()->directionBits = r.directionBits;
    const int32_t result = plugin.call(selectorExecute, host);
    EXPECT_TRUE(balanced(host));
    EXPECT_TRUE(clips.output.paddingIntact());
    return result;
}

// A host frame's pixels, packed, as floats (8-bit ones as the 8-bit converter reads them:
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
