// Copy Machine's fast kernels against the plain ones they replaced (copy_machine_plain_kernels.h),
// bit for bit: the wipe, glow, burn and one-thread blend over frame sizes, row paddings,
// progress values, line geometries, colours, alphas, both axes and every band on its own.
#include "copy_machine_kernels.h"
#include "copy_machine_plain_kernels.h"
#include "kernel_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace copy_machine;
using namespace cpufx;
using kerneltest::Frame;
using kerneltest::bitsOf;
using kerneltest::infinity;
using kerneltest::notANumber;

namespace {

// Source pixels that touch every rule: colours in 0..1 and beyond, alphas 0, 1, between,
// above 1 and not-a-number.
void paint(Frame& f, unsigned seed) {
    static const float colours[] = {0.0f, 0.25f, 0.9f, 1.0f, 0.6f, 1.3f, -0.2f, 0.05f, notANumber, 0.75f, 0.4f};
    static const float alphas[] = {1.0f, 0.0f, 0.5f, 1.0f, notANumber, 0.999f, 1.5f, 1.0f, 0.1f};
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const unsigned i = unsigned(x * 7 + y * 13) + seed;
            f.set(x, y, colours[i % 11], colours[(i + 3) % 11], colours[(i + 5 * y) % 11], alphas[(i + x) % 9]);
        }
}

bool sameBits(const Frame& a, const Frame& b) {
    return a.data.size() == b.data.size() && std::memcmp(a.data.data(), b.data.data(), a.data.size() * 4) == 0;
}

// The first pixel where two frames differ, as text.
std::string firstDifference(Frame& a, Frame& b) {
    for (int y = 0; y < a.height; ++y)
        for (int i = 0; i < a.stride; ++i) {
            const size_t at = size_t(y) * a.stride + i;
            if (bitsOf(a.data[at]) != bitsOf(b.data[at]))
                return "pixel " + std::to_string(i / 4) + "," + std::to_string(y) + " channel " +
                       std::to_string(i % 4) + ": " + std::to_string(a.data[at]) + " instead of " +
                       std::to_string(b.data[at]);
        }
    return "";
}

struct Size {
    int width, height;
};
// Odd and even sizes, single rows and columns, fewer rows or columns than bands, and widths
// past the column table of the Y forms.
const Size sizes[] = {{1, 1}, {1, 6}, {6, 1}, {2, 3}, {3, 2}, {5, 4}, {13, 11}, {16, 9},
                      {31, 17}, {64, 3}, {3, 64}, {97, 45}, {45, 97}, {1100, 3}, {2053, 2}};

const mijnargumenten geometries[] = {
    {3, 4, 2, 0.0f},       {0, 0, 0, 0.0f},       {0, 5, 2, 0.0f},    {4, 0, 2, 0.0f},
    {3, 4, 0, 0.0f},       {1, 1, 1, 0.0f},       {1, 0, 0, 0.0f},    {0, 1, 0, 0.0f},
    {0, 0, 3, 0.0f},       {40, 60, 10, 0.0f},    {9, 2, 30, 0.0f},   {1 << 28, 1 << 28, 1 << 28, 0.0f},
    {-5, 7, 3, 0.0f},      {5, -7, -3, 0.0f},     {2, 3, -4, 0.0f},   {1 << 28, 3, 1, 0.0f},
};

// Progress values: both ends, between, beyond, and one that puts the line's end P on each
// integer from well before the frame to well after it.
std::vector<float> progressValues(int n, const mijnargumenten& g) {
    std::vector<float> p = {0.0f, 1.0f, 0.5f, 0.37f, -0.25f, 1.5f, notANumber, infinity};
    const double travel = double(n) + g.leadLength + g.trailLength + g.lineThickness;
    if (std::fabs(travel) < 1e6 && travel != 0.0)
        for (int P = -3 - std::abs(g.trailLength); P <= n + std::abs(g.leadLength) + std::abs(g.lineThickness) + 3; ++P)
            p.push_back(float((P + 0.5 + g.trailLength) / travel));
    return p;
}

template <class Fast, class Plain>
void expectSameBands(Frame& out, Frame& want, Fast fast, Plain plain, const std::string& what) {
    for (int band = 0; band < 4; ++band) {
        std::fill(out.data.begin(), out.data.end(), -7.0f);
        std::fill(want.data.begin(), want.data.end(), -7.0f);
        fast(band);
        plain(band);
        ASSERT_TRUE(sameBits(out, want)) << what << " band " << band << ": " << firstDifference(out, want);
    }
}

std::string caseName(const char* kernel, WipeAxis axis, const Size& s, const mijnargumenten& g, float p) {
    char text[160];
    std::snprintf(text, sizeof text, "%s %s %dx%d lead %d trail %d thickness %d p %a", kernel,
                  axis == WipeAxis::x ? "X" : "Y", s.width, s.height, g.leadLength, g.trailLength,
                  g.lineThickness, double(p));
    return text;
}

// The fast wipe of `first` and `second` against the plain one, each band alone.
void expectSameWipe(WipeAxis axis, Frame& first, Frame& second, Frame& out, Frame& want,
                    const mijnargumenten& g) {
    const bool x = axis == WipeAxis::x;
    const RECT bounds = {0, 0, out.width, out.height};
    expectSameBands(
        out, want,
        [&](int b) {
            (x ? hardWipeXBand : hardWipeYBand)(first.data.data(), first.stride, second.data.data(), second.stride,
                                               out.data.data(), out.stride, &bounds, b, &g);
        },
        [&](int b) {
            (x ? copy_machine_plain::hardWipeBand<WipeAxis::x> : copy_machine_plain::hardWipeBand<WipeAxis::y>)(
                first.data.data(), first.stride, second.data.data(), second.stride, want.data.data(), want.stride,
                &bounds, b, &g);
        },
        caseName("hard wipe", axis, {out.width, out.height}, g, g.progress));
}

// The fast glow and burn of `source` against the plain ones, each band alone.
void expectSameGlowAndBurn(WipeAxis axis, Frame& source, Frame& out, Frame& want, const mijnargumenten& g,
                           float p, int32_t colour) {
    const bool x = axis == WipeAxis::x;
    const RECT bounds = {0, 0, out.width, out.height};
    const Size size = {out.width, out.height};
    expectSameBands(
        out, want,
        [&](int b) {
            (x ? glowLayerXBand : glowLayerYBand)(source.data.data(), source.stride, out.data.data(), out.stride,
                                                 &bounds, b, &g, p, colour);
        },
        [&](int b) {
            (x ? copy_machine_plain::glowLayerBand<WipeAxis::x> : copy_machine_plain::glowLayerBand<WipeAxis::y>)(
                source.data.data(), source.stride, want.data.data(), want.stride, &bounds, b, &g, p, colour);
        },
        caseName("glow layer", axis, size, g, p));
    expectSameBands(
        out, want,
        [&](int b) {
            (x ? burnLineXBand : burnLineYBand)(source.data.data(), source.stride, out.data.data(), out.stride,
                                               &bounds, b, &g, p);
        },
        [&](int b) {
            (x ? copy_machine_plain::burnLineBand<WipeAxis::x> : copy_machine_plain::burnLineBand<WipeAxis::y>)(
                source.data.data(), source.stride, want.data.data(), want.stride, &bounds, b, &g, p);
        },
        caseName("burn line", axis, size, g, p));
}

TEST(CopyMachineSameness, WipeGlowAndBurnEqualThePlainKernels) {
    int cases = 0;
    for (const Size& s : sizes) {
        // Each frame with its own row padding.
        Frame first(s.width, s.height, 3), second(s.width, s.height, 0), out(s.width, s.height, 1),
            want(s.width, s.height, 1);
        paint(first, 1);
        paint(second, 5);
        const bool big = s.width * s.height > 1000;
        for (const mijnargumenten& geometry : geometries)
            for (WipeAxis axis : {WipeAxis::x, WipeAxis::y}) {
                std::vector<float> ps = progressValues(axis == WipeAxis::x ? s.width : s.height, geometry);
                if (big) ps.resize(8);  // the sweep of line positions on the smaller frames only
                for (float p : ps) {
                    mijnargumenten g = geometry;
                    g.progress = p;
                    const int32_t colour = cases % 3 == 0 ? 0x00FF00 : cases % 3 == 1 ? 0x336699 : int32_t(0xFF12F0A5u);
                    ++cases;
                    expectSameWipe(axis, first, second, out, want, g);
                    expectSameGlowAndBurn(axis, first, out, want, g, p, colour);
                    if (HasFatalFailure()) return;
                }
            }
    }
    EXPECT_GT(cases, 5000);
}

TEST(CopyMachineSameness, RampsOfAFullSizeFrameEqualThePlainKernels) {
    // Rows of a 1080p frame's default line across 1920 columns in the X form, where the ramps
    // are hundreds of pixels long and the sines come in full batches; the Y form's rows of
    // 1920 columns take two column tables.
    Frame source(1920, 24, 4), out(1920, 24), want(1920, 24);
    paint(source, 3);
    const mijnargumenten g = {wipeLength(48, 1920, 200), wipeLength(14, 1920, 200), wipeLength(12, 1920, 760), 0.0f};
    for (float p : {0.2f, 0.5f, 0.8f}) expectSameGlowAndBurn(WipeAxis::x, source, out, want, g, p, 0x00FF00);
    Frame across(1920, 40, 2), outAcross(1920, 40), wantAcross(1920, 40);
    paint(across, 9);
    const mijnargumenten narrow = {9, 25, 3, 0.0f};
    for (float p : {0.3f, 0.5f}) expectSameGlowAndBurn(WipeAxis::y, across, outAcross, wantAcross, narrow, p, 0x336699);
}

TEST(CopyMachineSameness, OneThreadBlendEqualsThePlainKernel) {
    for (const Size& s : {Size{1, 1}, Size{3, 5}, Size{17, 9}, Size{64, 7}}) {
        Frame layer(s.width, s.height, 2), base(s.width, s.height, 5), out(s.width, s.height, 3),
            want(s.width, s.height, 3);
        paint(layer, 2);
        paint(base, 7);
        // Signed zeros and infinities too, where min and max must pick as the plain code does.
        layer.set(0, 0, -0.0f, 0.0f, infinity, 0.5f);
        base.set(0, 0, 0.0f, -0.0f, -infinity, -0.0f);
        const RECT bounds = {0, 0, s.width, s.height};
        for (int mode : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 9})
            for (float amount : {0.0f, 0.7f, 1.0f, 1.5f, -0.5f, notANumber}) {
                const OneThreadBlend blend{mode, amount};
                expectSameBands(
                    out, want,
                    [&](int b) {
                        blendOneThreadBand(layer.data.data(), layer.stride, base.data.data(), base.stride,
                                           out.data.data(), out.stride, &bounds, b, blend);
                    },
                    [&](int b) {
                        copy_machine_plain::blendOneThreadBand(layer.data.data(), layer.stride, base.data.data(),
                                                               base.stride, want.data.data(), want.stride, &bounds, b, blend);
                    },
                    "blend mode " + std::to_string(mode) + " amount " + std::to_string(amount) + " " +
                        std::to_string(s.width) + "x" + std::to_string(s.height));
            }
    }
}

}  // namespace
