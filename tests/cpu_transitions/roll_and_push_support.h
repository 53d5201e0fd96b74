// What the tests of the travelling transitions (Roll and Push) share: their libraries and
// records, and the picture a render must give, worked out pixel by pixel from the clips.
#pragma once

#include "cpu_fixture.h"

#include <cstdint>
#include <vector>

namespace traveltest {

using namespace cputest;

struct Transition {
    const char* library;
    std::vector<int32_t> defaults;
    int easeWord, blurWord, colorWord;
    int rollsWord;  // -1: none
    int framesFloat, frames8;
};

const Transition rollPlugin = {"Ombrix_Roll.prm", {1, 36, 2, 0, 0}, 3, 1, 4, 2, 3, 3};
const Transition pushPlugin = {"Ombrix_Push.prm", {1, 26, 0, 0}, 2, 1, 3, -1, 4, 7};

// A record of the transition with some words changed: {word, value} pairs.
inline std::vector<int32_t> words(const Transition& t,
                                  std::initializer_list<std::pair<int, int32_t>> changes) {
    std::vector<int32_t> w = t.defaults;
    for (const auto& c : changes) w[size_t(c.first)] = c.second;
    return w;
}

// Float pixels, four a pixel, rows packed.
struct Picture {
    int width = 0, height = 0;
    std::vector<float> px;
    const float* at(int x, int y) const { return &px[(size_t(y) * width + x) * 4]; }
    float* at(int x, int y) { return &px[(size_t(y) * width + x) * 4]; }
};

// A clip as the transition works on it: 8-bit clips converted (each byte / 255, opaque), float clips with
// their fully transparent pixels given the subcolour.
inline Picture prepared(const HostFrame& clip, int32_t color) {
    Picture p{clip.width(), clip.height(), std::vector<float>(size_t(clip.width()) * clip.height() * 4)};
    for (int y = 0; y < clip.height(); ++y) {
        if (clip.format() == PixelFormatBgra8) {
            for (int x = 0; x < clip.width(); ++x) {
                for (int c = 0; c < 3; ++c) p.at(x, y)[c] = float(clip.row8(y)[4 * x + c]) / 255.0f;
                p.at(x, y)[3] = 1.0f;
            }
            continue;
        }
        for (int x = 0; x < clip.width(); ++x) {
            const float* in = clip.rowF(y) + 4 * x;
            float* out = p.at(x, y);
            if (in[3] == 0.0f) {
                out[0] = float(color & 0xFF) / 255.0f;
                out[1] = float((color >> 8) & 0xFF) / 255.0f;
                out[2] = float((color >> 16) & 0xFF) / 255.0f;
                out[3] = 0.0f;
            } else {
                for (int c = 0; c < 4; ++c) out[c] = in[c];
            }
        }
    }
    return p;
}

enum Axis { alongX, alongY };

// first and second joined at offset c: along the axis, output position i < n - c is first's
// i + c, the rest second's i - (n - c).
inline Picture joined(const Picture& first, const Picture& second, Axis axis, int c) {
    Picture out = first;
    const int n = axis == alongX ? first.width : first.height;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x) {
            const int i = axis == alongX ? x : y;
            const bool fromFirst = i < n - c;
            const int j = fromFirst ? i + c : i - (n - c);
            const float* in = (fromFirst ? first : second).at(axis == alongX ? j : x, axis == alongX ? y : j);
            for (int ch = 0; ch < 4; ++ch) out.at(x, y)[ch] = in[ch];
        }
    return out;
}

// The output frame holds exactly the picture (8-bit: as the float-to-8-bit conversion writes
// it).
inline ::testing::AssertionResult shows(const HostFrame& out, const Picture& want) {
    for (int y = 0; y < out.height(); ++y) {
        if (out.format() == PixelFormatBgra8) {
            // Each channel times 255, truncated, its low 8 bits kept.
            for (int x = 0; x < out.width(); ++x)
                for (int c = 0; c < 4; ++c)
                    if (out.row8(y)[4 * x + c] != uint8_t(int(want.at(x, y)[c] * 255.0f)))
                        return ::testing::AssertionFailure() << "8-bit pixel " << x << "," << y;
        } else {
            for (int x = 0; x < out.width(); ++x)
                for (int c = 0; c < 4; ++c)
                    if (out.rowF(y)[4 * x + c] != want.at(x, y)[c])
                        return ::testing::AssertionFailure()
                               << "float pixel " << x << "," << y << " channel " << c << ": "
                               << out.rowF(y)[4 * x + c] << " for " << want.at(x, y)[c];
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace traveltest
