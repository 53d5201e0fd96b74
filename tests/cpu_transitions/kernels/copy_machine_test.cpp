// Copy Machine's kernels on plain buffers: lengths from record words, the choice of direction,
// the line's position and wave, and the wipe, glow, burn and one-thread blend pixel by pixel.
#include "copy_machine_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace copy_machine;

namespace {

// A float frame in plain memory with padded rows; the padding holds a marker.
struct Plane {
    int width, height, stride;
    std::vector<float> data;
    static constexpr float marker = -77.0f;
    Plane(int w, int h, int pad = 3) : width(w), height(h), stride(4 * w + pad), data(size_t(stride) * h, marker) {}
    float* px(int x, int y) { return data.data() + size_t(y) * stride + 4 * x; }
    void fill(const std::function<void(int, int, float*)>& f) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) f(x, y, px(x, y));
    }
    bool paddingIntact() const {
        for (int y = 0; y < height; ++y)
            for (int i = 4 * width; i < stride; ++i)
                if (data[size_t(y) * stride + i] != marker) return false;
        return true;
    }
    RECT bounds() const { return {0, 0, width, height}; }
};

void fillPattern(Plane& p, float seed, float alpha = 1.0f) {
    p.fill([&](int x, int y, float* q) {
        q[0] = std::fmod(seed + 0.013f * x + 0.029f * y, 1.0f);
        q[1] = std::fmod(seed * 2 + 0.007f * x + 0.031f * y, 1.0f);
        q[2] = std::fmod(seed * 3 + 0.017f * x + 0.011f * y, 1.0f);
        q[3] = alpha;
    });
}

// Travel and cross coordinates of (x, y) for an axis, and the axis lengths.
int travelOf(WipeAxis a, int x, int y) { return a == WipeAxis::x ? x : y; }
int acrossOf(WipeAxis a, int x, int y) { return a == WipeAxis::x ? y : x; }

void hardWipe(WipeAxis a, Plane& first, Plane& second, Plane& out, const mijnargumenten& g) {
    const RECT b = out.bounds();
    for (int band = 0; band < 4; ++band)
        (a == WipeAxis::x ? hardWipeXBand : hardWipeYBand)(first.data.data(), first.stride, second.data.data(),
                                                          second.stride, out.data.data(), out.stride, &b, band, &g);
}
void glow(WipeAxis a, Plane& src, Plane& out, const mijnargumenten& g, float p, int32_t colour) {
    const RECT b = out.bounds();
    for (int band = 0; band < 4; ++band)
        (a == WipeAxis::x ? glowLayerXBand : glowLayerYBand)(src.data.data(), src.stride, out.data.data(),
                                                            out.stride, &b, band, &g, p, colour);
}
void burn(WipeAxis a, Plane& src, Plane& out, const mijnargumenten& g, float p) {
    const RECT b = out.bounds();
    for (int band = 0; band < 4; ++band)
        (a == WipeAxis::x ? burnLineXBand : burnLineYBand)(src.data.data(), src.stride, out.data.data(),
                                                          out.stride, &b, band, &g, p);
}

const WipeAxis axes[] = {WipeAxis::x, WipeAxis::y};
const char* nameOf(WipeAxis a) { return a == WipeAxis::x ? "X" : "Y"; }

TEST(CopyMachineGeometry, LengthsFromRecordWords) {
    struct Case { int32_t word, width, divisor, length; };
    const Case cases[] = {
        {12, 1920, 760, 30},             // the default thickness at 1080p
        {250, 1920, 760, 631},           // the widest line
        {14, 1920, 200, 134},
        {14, 14, 200, 0},                // head x width below 200
        {-100, 1920, 200, -960},         // truncated toward zero, sign kept
        {2000000, 1920, 200, 19200000},  // 32-bit product would wrap to a negative length
        {INT_MAX, 1920, 200, 1 << 28},   // held at 2^28
        {INT_MIN, 1920, 760, -(1 << 28)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.length, wipeLength(c.word, c.width, c.divisor)) << c.word << " x " << c.width << " / " << c.divisor;
}

TEST(CopyMachineGeometry, DirectionBitsInTheirOrder) {
    struct Case { uint8_t bits; WipeAxis axis; bool headLeads, backwards; };
    // headLeads: the head is the lead (low-side) ramp; backwards: progress 1 - t, incoming first.
    const Case cases[] = {
        {0x02, WipeAxis::x, true, true},  {0x08, WipeAxis::x, false, false},
        {0x01, WipeAxis::y, true, true},  {0x00, WipeAxis::y, false, false},
        {0x0A, WipeAxis::x, true, true},  {0x04, WipeAxis::y, false, false},
        {0x09, WipeAxis::x, false, false}, {0x03, WipeAxis::x, true, true},
        {0x05, WipeAxis::y, true, true},  {0xF0, WipeAxis::y, false, false},
    };
    for (const Case& c : cases) {
        const WipePlan plan = planWipe(c.bits, 5, 9, 3, 0.25f);
        EXPECT_EQ(c.axis, plan.axis) << int(c.bits);
        EXPECT_EQ(c.headLeads ? 5 : 9, plan.geometry.leadLength) << int(c.bits);
        EXPECT_EQ(c.headLeads ? 9 : 5, plan.geometry.trailLength) << int(c.bits);
        EXPECT_EQ(3, plan.geometry.lineThickness);
        EXPECT_EQ(c.backwards ? 0.75f : 0.25f, plan.progress) << int(c.bits);
        EXPECT_EQ(c.backwards, plan.incomingFirst) << int(c.bits);
    }
}

TEST(CopyMachineGeometry, LinePositionAndWave) {
    const mijnargumenten g = {4, 7, 3, 0.0f};
    EXPECT_EQ(-7, linePosition(20, g, 0.0f));
    EXPECT_EQ(20 + 4 + 3, linePosition(20, g, 1.0f));
    // Truncation toward zero: 34 x 0.1 - 7 = -3.6 gives -3.
    EXPECT_EQ(-3, linePosition(20, g, 0.1f));
    // The glow reaches 0.5 .. 1.5 of its ramps, the burn 0.5 .. 1.0: shortest at the edges.
    EXPECT_EQ(0.5f, glowWave(0.0f, 40.0f));
    EXPECT_EQ(1.5f, glowWave(20.0f, 40.0f));
    EXPECT_EQ(0.5f, burnWave(0.0f, 40.0f));
    EXPECT_EQ(1.0f, burnWave(20.0f, 40.0f));
    EXPECT_LT(glowWave(39.0f, 40.0f), glowWave(30.0f, 40.0f));
}

TEST(CopyMachineGeometry, WhatTheLineMakesOfEachPixel) {
    // Line [7, 10), lead ramp below it from 10 - 3 - 1 x 4 = 3, trail ramp 10 .. 15.
    const mijnargumenten g = {4, 5, 3, 0.0f};
    const int P = 10;
    EXPECT_EQ(LineHit::outside, lineHit(2, P, g, 1.0f).kind);
    EXPECT_EQ(LineHit::ramp, lineHit(3, P, g, 1.0f).kind);
    EXPECT_EQ(0.0f, lineHit(3, P, g, 1.0f).r);  // far end of the lead ramp
    // With a lead ramp the line's first pixel belongs to the ramp, at full strength.
    EXPECT_EQ(LineHit::ramp, lineHit(7, P, g, 1.0f).kind);
    EXPECT_EQ(1.0f, lineHit(7, P, g, 1.0f).r);
    EXPECT_EQ(LineHit::line, lineHit(8, P, g, 1.0f).kind);
    EXPECT_EQ(LineHit::line, lineHit(9, P, g, 1.0f).kind);
    EXPECT_EQ(1.0f, lineHit(10, P, g, 1.0f).r);  // trail ramp starts at the line
    EXPECT_EQ(0.0f, lineHit(15, P, g, 1.0f).r);
    EXPECT_EQ(LineHit::outside, lineHit(16, P, g, 1.0f).kind);
    // Rising towards the line.
    EXPECT_LT(lineHit(4, P, g, 1.0f).r, lineHit(5, P, g, 1.0f).r);
    EXPECT_GT(lineHit(11, P, g, 1.0f).r, lineHit(12, P, g, 1.0f).r);
    // No lead ramp: the line takes its first pixel. No trail ramp: nothing past P.
    const mijnargumenten bare = {0, 0, 3, 0.0f};
    EXPECT_EQ(LineHit::line, lineHit(7, P, bare, 1.0f).kind);
    EXPECT_EQ(LineHit::outside, lineHit(10, P, bare, 1.0f).kind);
    EXPECT_EQ(LineHit::outside, lineHit(6, P, bare, 1.0f).kind);
    // No line: the ramps meet at P, which the lead ramp claims at full strength.
    const mijnargumenten thin = {4, 5, 0, 0.0f};
    EXPECT_EQ(LineHit::ramp, lineHit(P, P, thin, 1.0f).kind);
    EXPECT_EQ(1.0f, lineHit(P, P, thin, 1.0f).r);
    // Nothing at all: no pixel is touched.
    const mijnargumenten none = {0, 0, 0, 0.0f};
    for (int u = P - 2; u <= P + 2; ++u) EXPECT_EQ(LineHit::outside, lineHit(u, P, none, 1.5f).kind) << u;
}

TEST(CopyMachineKernels, HardWipeJoinsTheClipsAtTheLine) {
    for (WipeAxis a : axes)
        for (float p : {0.0f, 0.37f, 1.0f}) {
            Plane first(13, 11), second(13, 11), out(13, 11, 5);
            fillPattern(first, 0.1f);
            fillPattern(second, 0.6f, 0.5f);
            mijnargumenten g = {2, 3, 1, p};
            hardWipe(a, first, second, out, g);
            const int P = linePosition(a == WipeAxis::x ? 13 : 11, g, p);
            for (int y = 0; y < 11; ++y)
                for (int x = 0; x < 13; ++x) {
                    Plane& want = travelOf(a, x, y) < P ? second : first;
                    for (int c = 0; c < 4; ++c)
                        ASSERT_EQ(want.px(x, y)[c], out.px(x, y)[c]) << nameOf(a) << " p " << p << " at " << x << "," << y;
                }
            EXPECT_TRUE(out.paddingIntact()) << nameOf(a);
            if (p == 0.0f) {
                EXPECT_GE(0, P);  // first everywhere
            } else if (p == 1.0f) {
                EXPECT_LE(a == WipeAxis::x ? 13 : 11, P);  // second everywhere
            }
        }
}

TEST(CopyMachineKernels, GlowDrawsLineAndRampsOnBlack) {
    for (WipeAxis a : axes) {
        // Left half opaque, right half transparent, so both alpha rules show.
        Plane src(17, 15), out(17, 15, 1);
        src.fill([](int x, int, float* q) { q[0] = q[1] = q[2] = 0.7f; q[3] = x < 8 ? 1.0f : 0.0f; });
        const mijnargumenten g = {3, 4, 2, 0.0f};
        const float p = 0.5f;
        const int32_t colour = 0x336699;  // red 0x33, green 0x66, blue 0x99
        glow(a, src, out, g, p, colour);
        const int n = a == WipeAxis::x ? 17 : 15, m = a == WipeAxis::x ? 15 : 17;
        const int P = linePosition(n, g, p);
        int lineFound = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 17; ++x) {
                const float* o = out.px(x, y);
                const float srcA = src.px(x, y)[3];
                const LineHit hit = lineHit(travelOf(a, x, y), P, g, glowWave(float(acrossOf(a, x, y)), float(m)));
                const float r = hit.kind == LineHit::outside ? 0.0f : hit.r;
                EXPECT_EQ(0x99 / 255.0f * r, o[0]) << nameOf(a) << " " << x << "," << y;
                EXPECT_EQ(0x66 / 255.0f * r, o[1]);
                EXPECT_EQ(0x33 / 255.0f * r, o[2]);
                const float wantA = hit.kind == LineHit::outside ? srcA : (srcA < 1.0f ? r : 1.0f);
                EXPECT_EQ(wantA, o[3]) << nameOf(a) << " " << x << "," << y;
                lineFound += hit.kind == LineHit::line;
            }
        EXPECT_EQ(m * (g.lineThickness - 1), lineFound) << nameOf(a);  // the first pixel is the ramp's
        EXPECT_TRUE(out.paddingIntact());
    }
}

TEST(CopyMachineKernels, RampsAreLongestInTheMiddleAcrossTheLine) {
    // X form: count the glow pixels of each row; the first and last rows have the fewest.
    Plane src(60, 21), out(60, 21);
    fillPattern(src, 0.2f);
    const mijnargumenten g = {12, 12, 0, 0.0f};
    glow(WipeAxis::x, src, out, g, 0.5f, 0xFFFFFF);
    std::vector<int> lit(21, 0);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 60; ++x) lit[y] += out.px(x, y)[0] > 0.0f;
    EXPECT_EQ(lit[0], *std::min_element(lit.begin(), lit.end()));
    EXPECT_EQ(lit[10], *std::max_element(lit.begin(), lit.end()));
    EXPECT_GT(lit[10], lit[0] + 10);
    EXPECT_LE(lit[20], lit[19]);
}

TEST(CopyMachineKernels, BurnWhitensTowardsTheLine) {
    for (WipeAxis a : axes) {
        Plane src(19, 9), out(19, 9, 2);
        src.fill([](int x, int, float* q) { q[0] = 0.9f; q[1] = 0.3f; q[2] = 0.0f; q[3] = x % 2 ? 1.0f : 0.0f; });
        const mijnargumenten g = {6, 5, 2, 0.0f};
        const float p = 0.45f;
        burn(a, src, out, g, p);
        const int n = a == WipeAxis::x ? 19 : 9, m = a == WipeAxis::x ? 9 : 19;
        const int P = linePosition(n, g, p);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 19; ++x) {
                const float* o = out.px(x, y);
                const float* s = src.px(x, y);
                const LineHit hit = lineHit(travelOf(a, x, y), P, g, burnWave(float(acrossOf(a, x, y)), float(m)));
                const std::string at = std::string(nameOf(a)) + " " + std::to_string(x) + "," + std::to_string(y);
                if (hit.kind == LineHit::outside) {
                    for (int c = 0; c < 4; ++c) EXPECT_EQ(s[c], o[c]) << at;
                } else if (hit.kind == LineHit::line || hit.r == 1.0f) {
                    for (int c = 0; c < 4; ++c) EXPECT_EQ(1.0f, o[c]) << at;
                } else {
                    const float k = std::sin(threeHalfPi + hit.r * halfPi) + 1.0f;
                    // 0.9 lifted by 1 / (1 - r / 2) passes 1 from r = 0.2 on.
                    if (0.9f / (1.0f - 0.5f * hit.r) > 1.0f) {
                        EXPECT_EQ(1.0f, o[0]) << at;
                    }
                    EXPECT_FLOAT_EQ(0.3f / (1.0f - 0.5f * hit.r) * (1.0f - k) + k, o[1]) << at;
                    EXPECT_FLOAT_EQ(k, o[2]) << at;
                    EXPECT_EQ(s[3] >= 1.0f ? 1.0f : k, o[3]) << at;
                }
            }
        EXPECT_TRUE(out.paddingIntact());
    }
}

TEST(CopyMachineKernels, BrightChannelAtHalfRampBurnsToWhite) {
    // X form, row 0 (wave 0.5): lead 6 x 0.5 = 3 pixels, so the pixel one step into the ramp
    // from the line has s = 2/3 and r = sin(-pi/6) + 1 = 0.5.
    Plane src(30, 4), out(30, 4);
    src.fill([](int, int, float* q) { q[0] = 0.9f; q[1] = 0.6f; q[2] = 0.9f; q[3] = 1.0f; });
    const mijnargumenten g = {6, 0, 0, 0.0f};
    const float p = 0.5f;
    burn(WipeAxis::x, src, out, g, p);
    const int P = linePosition(30, g, p);
    const LineHit hit = lineHit(P - 1, P, g, 0.5f);
    ASSERT_EQ(LineHit::ramp, hit.kind);
    EXPECT_NEAR(0.5f, hit.r, 1e-6f);
    EXPECT_EQ(1.0f, out.px(P - 1, 0)[0]);  // 0.9 / 0.75 = 1.2
    EXPECT_EQ(1.0f, out.px(P - 1, 0)[2]);
    EXPECT_LT(out.px(P - 1, 0)[1], 1.0f);  // 0.6 / 0.75 = 0.8 mixes towards white
    EXPECT_GT(out.px(P - 1, 0)[1], 0.8f);
}

TEST(CopyMachineKernels, ZeroLengthsLeaveAPlainWipe) {
    for (WipeAxis a : axes) {
        Plane src(11, 7), burned(11, 7), glowed(11, 7);
        fillPattern(src, 0.3f, 0.6f);
        const mijnargumenten g = {0, 0, 0, 0.0f};
        for (float p : {0.0f, 0.5f, 1.0f}) {
            burn(a, src, burned, g, p);
            glow(a, src, glowed, g, p, 0xFFFFFF);
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 11; ++x) {
                    for (int c = 0; c < 4; ++c) ASSERT_EQ(src.px(x, y)[c], burned.px(x, y)[c]) << nameOf(a);
                    for (int c = 0; c < 3; ++c) ASSERT_EQ(0.0f, glowed.px(x, y)[c]) << nameOf(a);
                    ASSERT_EQ(0.6f, glowed.px(x, y)[3]);
                }
        }
    }
}

TEST(CopyMachineKernels, OneThreadBlendModes) {
    const float layer[4] = {0.5f, 0.8f, 0.2f, 0.3f}, base[4] = {0.4f, 0.1f, 0.9f, 0.7f};
    const float A = 0.5f;
    struct Case { int mode; float b, g, r, a; };
    const Case cases[] = {
        {0, 0.65f, 0.5f, 1.0f, 0.7f},
        {1, 0.15f, 0.0f, 0.8f, 0.7f},
        {2, 0.4f, 0.4f, 0.9f, 0.7f},
        {3, 0.25f, 0.1f, 0.1f, 0.7f},
        {4, 1.0f - 0.75f * 0.6f, 1.0f - 0.6f * 0.9f, 1.0f - 0.9f * 0.1f, 0.7f},
        {5, 0.2f, 0.08f, 0.18f, 0.7f},
        {6, 0.2f, 0.08f, 0.18f, 0.7f},
        {7, 0.0f, 0.0f, 1.0f, 1.0f},
        {9, 0.0f, 0.0f, 1.0f, 1.0f},
        {-1, 0.0f, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        float out[4];
        blendOneThreadPixel(c.mode, A, layer, base, out);
        EXPECT_FLOAT_EQ(c.b, out[0]) << c.mode;
        EXPECT_FLOAT_EQ(c.g, out[1]) << c.mode;
        EXPECT_FLOAT_EQ(c.r, out[2]) << c.mode;
        EXPECT_EQ(c.a, out[3]) << c.mode;
    }
    // Screen at amount 0 hands the base colour through.
    float out[4];
    blendOneThreadPixel(4, 0.0f, layer, base, out);
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(base[c], out[c]) << c;
}

}  // namespace
