// Shared pieces of Chroma Leaks' tests: frames under a substitute host with a Chroma Leaks
// record, its test pictures, its built-in record and its defaults files.
#pragma once

#include "defaults_folder.h"
#include "frame_measures.h"
#include "gpu_bed.h"
#include "render_error.h"
#include "substitute_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace leaks {

// The built-in defaults of Chroma Leaks' record: angle, exposure, distance, thickness, mix,
// four reserved words, and a last word nobody reads.
inline void storeDefaults(int32_t* w) {
    const int32_t d[10] = {90, 50, 50, 12, 80, -1, -1, -1, -1, 0x5a5a5a5a};
    for (int i = 0; i < 10; ++i) w[i] = d[i];
}

// Words 0..4 of a new record without a defaults file, then the reserved words 5..8.
inline const std::vector<int32_t>& builtInWords() {
    static const std::vector<int32_t> words = {90, 50, 50, 12, 80, -1, -1, -1, -1};
    return words;
}

// The defaults file of Chroma Leaks for the host version major.minor.
struct LeaksFolder : gpushell::DefaultsFolder {
    LeaksFolder(int major, int minor) : DefaultsFolder(major, minor, gpufx::gpuTransition.defaultsFileName) {}
};

// A colourful test picture: hue sweeps across, brightness up the rows, a bright disc.
inline void scenePixel(int variant, int x, int y, int w, int h, float bgra[4]) {
    const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
    if (variant == 0) {
        const float dx = u - 0.35f, dy = (v - 0.6f) * h / w;
        const float disc = dx * dx + dy * dy < 0.01f ? 1.0f : 0.0f;
        bgra[0] = std::fmin(1.0f, 0.2f + 0.6f * u + disc);
        bgra[1] = std::fmin(1.0f, 0.15f + 0.5f * v + disc);
        bgra[2] = std::fmin(1.0f, 0.1f + 0.3f * (1 - u) + disc);
    } else {
        const float stripes = (int(u * 8) + int(v * 6)) % 2 ? 0.85f : 0.25f;
        bgra[0] = 0.1f + 0.2f * v;
        bgra[1] = stripes * 0.8f;
        bgra[2] = stripes * (0.5f + 0.5f * u);
    }
    bgra[3] = 1.0f;
}

// Three frames and a host whose record holds Chroma Leaks' defaults.
struct LeaksFrame {
    LeaksFrame(int w, int h, PrPixelFormat format, int rowBytes = 0)
        : outgoing(w, h, format, rowBytes), incoming(w, h, format, rowBytes),
          output(w, h, format, rowBytes) {
        outgoing.fill([&](int x, int y, float p[4]) { scenePixel(0, x, y, w, h, p); });
        incoming.fill([&](int x, int y, float p[4]) { scenePixel(1, x, y, w, h, p); });
        output.fillSolid(0.5f, 0.25f, 0.75f, 0.5f);
        host.record()->paramsHandle = host.newHandle(40);
        storeDefaults(host.params());
        host.setFrames(&outgoing, &incoming, &output);
    }
    subhost::Host host;
    subhost::HostFrame outgoing, incoming, output;
};

inline const std::string& leaksLibrary() {
    static const std::string path = subhost::pluginPath(gpubed::libraryUnderTest);
    return path;
}

// Frame measures shared with the other GPU transitions' tests.
using gpubed::expectedPicture;
using gpubed::savePng;

}  // namespace leaks
