// Host pixels as floats for the end-to-end tests of the zoom transitions (their renders go
// through cputest::render).
#pragma once

#include "cpu_fixture.h"

#include <vector>

namespace renderbed {

using namespace cputest;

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
