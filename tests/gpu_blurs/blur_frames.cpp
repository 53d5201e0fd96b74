/*
 * Loads each blur's library once and drives it over three frames: the constructor paints both
 * clips with scenePixel, copies the blur's words into the record and attaches the frames, render
 * sets progress and runs execute, and meanDifference measures the output.
 */
#include "blur_frames.h"

#include <map>
#include <memory>

namespace blurs {

subhost::Plugin& plugin(const Blur& blur) {
    // Keyed by library name and kept for the whole program, so every call for one blur returns the
    // same Plugin.
    static std::map<std::string, std::unique_ptr<subhost::Plugin>> loaded;
    auto& p = loaded[blur.library];
    if (!p) p.reset(new subhost::Plugin(subhost::pluginPath(blur.library)));
    return *p;
}

void scenePixel(int variant, int x, int y, int w, int h, float bgra[4]) {
    const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
    if (variant == 0) {
        const bool bar = int(u * 10) % 3 == 0;
        bgra[0] = 0.2f + 0.6f * v;
        bgra[1] = bar ? 0.9f : 0.2f;
        bgra[2] = 0.1f + 0.8f * u;
    } else {
        // Scaling dy by h/w keeps the disc round in pixels, with radius 0.2 of the width.
        const float dx = u - 0.6f, dy = (v - 0.4f) * h / w;
        const bool disc = dx * dx + dy * dy < 0.04f;
        bgra[0] = disc ? 0.95f : 0.15f;
        bgra[1] = 0.3f + 0.5f * u * v;
        bgra[2] = (int(v * 7) % 2) ? 0.8f : 0.3f;
    }
    bgra[3] = 1.0f;
}

BlurFrame::BlurFrame(const Blur& b, int w, int h, PrPixelFormat format, int rowBytes)
    : outgoing(w, h, format, rowBytes), incoming(w, h, format, rowBytes),
      output(w, h, format, rowBytes), blur(b) {
    outgoing.fill([&](int x, int y, float p[4]) { scenePixel(0, x, y, w, h, p); });
    incoming.fill([&](int x, int y, float p[4]) { scenePixel(1, x, y, w, h, p); });
    // Both pictures are opaque and this fill has alpha 0.5, so a pixel the render leaves unwritten
    // stands out.
    output.fillSolid(0.5f, 0.25f, 0.75f, 0.5f);
    host.record()->paramsHandle = host.newHandle(int32_t(blur.defaults.size() * 4));
    for (size_t i = 0; i < blur.defaults.size(); ++i) host.params()[i] = blur.defaults[i];
    host.setFrames(&outgoing, &incoming, &output);
}

void BlurFrame::render(int part, int total) {
    host.setProgress(part, total);
    ASSERT_EQ(0, plugin(blur).call(selectorExecute, host)) << blur.library;
}

float meanDifference(const subhost::HostFrame& a, const subhost::HostFrame& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            float p[4], q[4];
            a.get(x, y, p), b.get(x, y, q);
            // Alpha is left out, so the mean divides by three channels per pixel.
            for (int c = 0; c < 3; ++c) sum += std::fabs(p[c] - q[c]);
        }
    return float(sum / (3.0 * a.width() * a.height()));
}

}  // namespace blurs
