#include "sample_pictures.h"

#include <algorithm>
#include <cmath>

namespace subhost {

namespace {

float mixf(float a, float b, float t) { return a + (b - a) * t; }

void set(float v[4], float r, float g, float b, float a = 1.0f) {
    v[0] = b;
    v[1] = g;
    v[2] = r;
    v[3] = a;
}

// Night: (u, v) in 0..1 across and down the frame.
void night(float u, float v, float px[4]) {
    set(px, mixf(0.02f, 0.18f, v), mixf(0.03f, 0.08f, v), mixf(0.20f, 0.30f, v));
    const float du = u - 0.70f, dv = (v - 0.28f) * 0.5625f * 1.7778f;
    const float moon = std::sqrt(du * du + dv * dv);
    if (moon < 0.09f) set(px, 1.0f, 0.97f, 0.85f);
    else if (moon < 0.14f) {
        const float halo = (0.14f - moon) / 0.05f * 0.35f;
        set(px, px[2] + halo, px[1] + halo, px[0] + halo * 0.8f);
    }
    // Skyline: blocks of varying height with lit windows.
    const int block = int(u * 9.0f);
    const float top = 0.58f + 0.04f * float((block * 7) % 5);
    if (v > top) {
        set(px, 0.02f, 0.02f, 0.03f);
        const float wu = std::fmod(u * 54.0f, 1.0f), wv = std::fmod((v - top) * 30.0f, 1.0f);
        if (wu > 0.35f && wu < 0.75f && wv > 0.3f && wv < 0.75f && (int(u * 54.0f) + int(v * 30.0f)) % 3)
            set(px, 1.0f, 0.62f, 0.12f);
    }
    // A transparent corner: nothing of this clip shows there.
    if (u + v < 0.28f) px[3] = 0.0f;
}

// Day: pale sky, a bright cloud band, hills, two coloured signs, transparent right edge.
void day(float u, float v, float px[4]) {
    set(px, mixf(0.45f, 0.80f, v), mixf(0.70f, 0.88f, v), mixf(0.95f, 0.90f, v));
    const float cloud = 0.22f + 0.05f * std::sin(u * 12.0f);
    if (std::fabs(v - cloud) < 0.05f) set(px, 1.0f, 1.0f, 1.0f);
    const float hill = 0.62f + 0.08f * std::sin(u * 6.3f + 1.0f);
    if (v > hill) set(px, 0.10f, mixf(0.45f, 0.20f, (v - hill) * 2.5f), 0.08f);
    if (u > 0.12f && u < 0.30f && v > 0.40f && v < 0.58f) set(px, 0.85f, 0.08f, 0.06f);
    if (u > 0.50f && u < 0.66f && v > 0.45f && v < 0.60f) set(px, 0.06f, 0.18f, 0.85f);
    if (v > 0.86f) set(px, 0.01f, 0.01f, 0.01f);
    if (u > 0.88f) px[3] = 0.0f;
}

}  // namespace

void paintSampleClip(HostFrame& frame, int clip) {
    const float w = float(std::max(frame.width(), 1)), h = float(std::max(frame.height(), 1));
    frame.fill([&](int x, int y, float px[4]) {
        // Row 0 of a host frame is the bottom row of the picture: v runs down from the top.
        const float u = (x + 0.5f) / w, v = 1.0f - (y + 0.5f) / h;
        if (clip == 0) night(u, v, px);
        else day(u, v, px);
        for (int c = 0; c < 3; ++c) px[c] = std::min(std::max(px[c], 0.0f), 1.0f);
    });
}

void paintEmptyClip(HostFrame& frame) { frame.fillSolid(0, 0, 0, 0); }

}  // namespace subhost
