// Shared pieces of the end-to-end tests of Burn Alpha, Flash and Blur to Color: each
// transition's library and default record, and pixel expectations (the renders are
// cputest::render's).
#pragma once

#include "cpu_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace burnflash {

using namespace cputest;

inline const PrPixelFormat eightBit = PixelFormatBgra8, floatBgra = PixelFormatBgraFloat;

struct Transition {
    const char* library;
    std::vector<int32_t> defaults;
    int32_t unsupportedResult;  // for an output frame in neither format
};
const Transition burnAlpha = {"Ombrix_Burn_Alpha.prm", {4, 12, 6, 0, 0, 0, 0}, 100};
const Transition flash = {"Ombrix_Flash.prm", {4, 30, 50, 0, 0}, 100};
const Transition blurToColor = {"Ombrix_Blur_To_Color.prm", {20, 75, 0, 100, 0, 0}, 0};
const Transition* const all[] = {&burnAlpha, &flash, &blurToColor};

inline const float eightBitStep = 1.01f / 255.0f;

// Every pixel of `got` within `tolerance` of `want(x, y)`.
inline void expectPixels(const HostFrame& got, const std::function<void(int, int, float[4])>& want,
                  float tolerance, const std::string& what) {
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            float g[4], w[4];
            got.get(x, y, g);
            want(x, y, w);
            for (int c = 0; c < 4; ++c)
                ASSERT_NEAR(w[c], g[c], tolerance) << what << " at " << x << "," << y << " channel " << c;
        }
}

// The clip with its fully transparent pixels given the colour 0x00RRGGBB.
inline std::function<void(int, int, float[4])> subcoloured(const HostFrame& clip, uint32_t colour) {
    return [&clip, colour](int x, int y, float px[4]) {
        clip.get(x, y, px);
        if (px[3] == 0.0f) {
            px[0] = float(colour & 0xFF) / 255.0f;
            px[1] = float((colour >> 8) & 0xFF) / 255.0f;
            px[2] = float((colour >> 16) & 0xFF) / 255.0f;
        }
    };
}

}  // namespace burnflash
