// The framework's per-pixel kernels against the plain kernels they replaced
// (plain_pixel_kernels.cpp), bit for bit: on frames of 1 to a few hundred columns and rows,
// with and without row padding (strides that are not a multiple of four floats), pixels
// that start off the 16-byte grid, band by band, in place and out of place, over tables of
// arguments, on values that include negatives, values above 1, -0, infinities, not-a-number
// of several payloads and denormals. Every run checks the whole buffer, so a kernel that
// writes a pixel of another band or a float of row padding fails as well.
#include "alpha_subcolor.h"
#include "blend.h"
#include "convert.h"
#include "cross_dissolve.h"
#include "float_frame.h"
#include "pixel_ops.h"
#include "pixel_vectors.h"
#include "plain_pixel_kernels.h"
#include "window_resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace cpufx;

namespace {

float fromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}
uint32_t bitsOf(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return bits;
}

const float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();
// What row padding and the floats around a frame hold; no kernel may change it.
const float untouched = fromBits(0x7FC0BEEFu);

// Sizes: single pixels, widths on both sides of multiples of four, a row longer than it is
// tall and the other way round, and heights that leave bands empty or uneven.
struct Size {
    int width, height;
};
const Size sizes[] = {{1, 1}, {2, 3}, {3, 1}, {4, 4}, {5, 7},   {7, 2},    {8, 9},
                      {13, 5}, {31, 6}, {64, 3}, {129, 11}, {300, 4}, {3, 300}, {257, 17}};

// Row padding and where the first pixel starts, in floats.
struct Layout {
    int padding, offset;
};
const Layout layouts[] = {{0, 0}, {3, 1}, {4, 4}, {13, 2}};

struct TestFrame {
    int width, height, stride, offset;
    std::vector<float> buffer;
    TestFrame(int w, int h, Layout l)
        : width(w), height(h), stride(4 * w + l.padding), offset(l.offset),
          buffer(size_t(l.offset) + size_t(stride) * h + 5, untouched) {}
    float* pixels() { return buffer.data() + offset; }
    const float* pixels() const { return buffer.data() + offset; }
};

// Values a clip, a matte or a bad computation can hold.
const float specials[] = {0.0f,  -0.0f, 1.0f,  0.5f,  2.0f,   -1.0f, inf,  -inf,
                          nan,   -nan,  fromBits(0x7FC12345u), fromBits(0xFF812345u) /* signalling */,
                          1e-40f, -1e-40f, 1e30f, -1e30f, 0.2126f, 0.9999999f, 1.0000001f};

void fill(TestFrame& f, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> wide(-0.25f, 1.25f), unit(0.0f, 1.0f), coin(0.0f, 1.0f);
    std::uniform_int_distribution<int> special(0, int(sizeof specials / sizeof specials[0]) - 1);
    auto value = [&] {
        const float c = coin(gen);
        return c < 0.5f ? wide(gen) : c < 0.7f ? unit(gen) : specials[special(gen)];
    };
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            float* p = f.pixels() + size_t(y) * f.stride + 4 * x;
            for (int c = 0; c < 4; ++c) p[c] = value();
            // Whole pixels of the kinds the kernels single out.
            const float kind = coin(gen);
            const float zero = coin(gen) < 0.5f ? 0.0f : -0.0f;
            if (kind < 0.1f) {  // transparent black
                for (int c = 0; c < 4; ++c) p[c] = coin(gen) < 0.5f ? 0.0f : -0.0f;
            } else if (kind < 0.15f) {  // black
                p[channelB] = p[channelG] = p[channelR] = zero;
            } else if (kind < 0.25f) {  // transparent
                p[channelA] = zero;
            } else if (kind < 0.4f) {  // opaque
                p[channelA] = 1.0f;
            }
        }
}

// Equal to the bit, except that any not-a-number matches any other: where two of them meet in
// one operation, the processor passes on the one the compiler happens to name first, and that
// order differs even between two compilations of the same plain code.
bool sameFloat(float want, float got) {
    return bitsOf(want) == bitsOf(got) || (want != want && got != got);
}

// First float where the two buffers differ, with where it lies; empty when they are the same.
std::string difference(const TestFrame& want, const TestFrame& got) {
    if (std::memcmp(want.buffer.data(), got.buffer.data(), want.buffer.size() * 4) == 0) return "";
    for (size_t i = 0; i < want.buffer.size(); ++i)
        if (!sameFloat(want.buffer[i], got.buffer[i])) {
            const ptrdiff_t at = ptrdiff_t(i) - want.offset;
            char text[160];
            std::snprintf(text, sizeof text, "float %td (row %td, float %td of it): plain %08x (%g), fast %08x (%g)",
                          at, at / want.stride, at % want.stride, unsigned(bitsOf(want.buffer[i])),
                          double(want.buffer[i]), unsigned(bitsOf(got.buffer[i])), double(got.buffer[i]));
            return text;
        }
    return "";
}

typedef std::function<void(const float* src, int srcStride, float* dst, int dstStride, int width,
                           int height, int bandIndex)>
    OneInputBand;
typedef std::function<void(const float* first, int firstStride, const float* second,
                           int secondStride, float* out, int outStride, const RECT* bounds,
                           int bandIndex)>
    TwoInputBand;

template <class Band>
struct KernelPair {
    std::string arguments;
    Band plain, fast;
};

// Runs the plain and the fast form band by band on frames that start out equal, checking
// both whole buffers after every band; false (after a failure) at the first difference.
bool sameAfterEveryBand(const std::string& what, const TestFrame& plainOut, const TestFrame& fastOut,
                        const std::function<void(bool fast, int band)>& run) {
    for (int band = 0; band < 4; ++band) {
        run(false, band);
        run(true, band);
        const std::string d = difference(plainOut, fastOut);
        if (!d.empty()) {
            ADD_FAILURE() << what << ", band " << band << ": " << d;
            return false;
        }
    }
    return true;
}

void allBandsOf(const std::function<void(int band)>& worker) {
    for (int band = 0; band < 4; ++band) worker(band);
}

std::string frameName(const Size& s, const Layout& l, const char* placement) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + " padding " +
           std::to_string(l.padding) + " offset " + std::to_string(l.offset) + ", " + placement;
}

// Out of place (into a frame of another layout) and, unless `inPlace` is false, in place; on
// the sizes of the table and `moreSizes`.
void expectSameOneInput(const std::vector<KernelPair<OneInputBand>>& kernels, bool inPlace = true,
                        std::vector<Size> moreSizes = {}) {
    unsigned seed = 1;
    moreSizes.insert(moreSizes.begin(), std::begin(sizes), std::end(sizes));
    for (const Size& s : moreSizes)
        for (size_t l = 0; l < sizeof layouts / sizeof layouts[0]; ++l) {
            const Layout layout = layouts[l], other = layouts[(l + 1) % 4];
            TestFrame source(s.width, s.height, layout);
            fill(source, seed++);
            // Frames made once and reset from these for every run (assigning keeps the memory).
            const TestFrame blank(s.width, s.height, other);
            TestFrame plainOut = blank, fastOut = blank, plainFrame = source, fastFrame = source;
            for (const KernelPair<OneInputBand>& k : kernels) {
                plainOut = blank;
                fastOut = blank;
                if (!sameAfterEveryBand(k.arguments + ", " + frameName(s, layout, "out of place"), plainOut, fastOut,
                                        [&](bool fast, int band) {
                                            TestFrame& out = fast ? fastOut : plainOut;
                                            (fast ? k.fast : k.plain)(source.pixels(), source.stride, out.pixels(),
                                                                      out.stride, s.width, s.height, band);
                                        }))
                    return;
                if (!inPlace) continue;
                plainFrame = source;
                fastFrame = source;
                if (!sameAfterEveryBand(k.arguments + ", " + frameName(s, layout, "in place"), plainFrame, fastFrame,
                                        [&](bool fast, int band) {
                                            TestFrame& f = fast ? fastFrame : plainFrame;
                                            (fast ? k.fast : k.plain)(f.pixels(), f.stride, f.pixels(), f.stride,
                                                                      s.width, s.height, band);
                                        }))
                    return;
            }
        }
}

// Into a frame of its own, and into the first input and into the second (a blend into its
// own base).
void expectSameTwoInputs(const std::vector<KernelPair<TwoInputBand>>& kernels) {
    unsigned seed = 1000;
    for (const Size& s : sizes)
        for (size_t l = 0; l < sizeof layouts / sizeof layouts[0]; ++l) {
            const Layout layout = layouts[l], second = layouts[(l + 1) % 4], output = layouts[(l + 2) % 4];
            TestFrame a(s.width, s.height, layout), b(s.width, s.height, second);
            fill(a, seed++);
            fill(b, seed++);
            const TestFrame blank(s.width, s.height, output);
            TestFrame plain[3] = {blank, a, b}, fast[3] = {blank, a, b};
            const RECT bounds = {0, 0, s.width, s.height};
            for (const KernelPair<TwoInputBand>& k : kernels)
                for (int into = 0; into < 3; ++into) {
                    const char* placement = into == 0 ? "into a third frame" : into == 1 ? "into the first" : "into the second";
                    for (TestFrame* f : {plain, fast}) {
                        f[0] = blank;
                        f[1] = a;
                        f[2] = b;
                    }
                    if (!sameAfterEveryBand(k.arguments + ", " + frameName(s, layout, placement), plain[into],
                                            fast[into], [&](bool isFast, int band) {
                                                TestFrame* f = isFast ? fast : plain;
                                                (isFast ? k.fast : k.plain)(f[1].pixels(), f[1].stride, f[2].pixels(),
                                                                            f[2].stride, f[into].pixels(),
                                                                            f[into].stride, &bounds, band);
                                            }))
                        return;
                }
        }
}

std::string argumentText(std::initializer_list<float> values) {
    std::string text;
    for (float v : values) {
        char item[32];
        std::snprintf(item, sizeof item, "%s%g", text.empty() ? "" : " ", double(v));
        text += item;
    }
    return text;
}

// Runs check() on each way the library can work out the luma on this processor: in SSE2
// registers and, where the processor has AVX (which the bands then take), four lanes of
// double precision wide.
void onEveryLumaPath(const std::function<void()>& check) {
    for (bool wide : {false, true}) {
        if (wide && !processorFeatures().avx) {
            std::printf("this processor has no AVX: the wide luma is not tried\n");
            continue;
        }
        SCOPED_TRACE(wide ? "AVX luma" : "SSE2 luma");
        pixelvec::wideLumaAllowed = wide;
        check();
        pixelvec::wideLumaAllowed = true;
        if (::testing::Test::HasFailure()) return;
    }
}

// A plain worker and its fast form (of the same type), both given the same arguments after
// the band index.
template <class Worker, class... Args>
KernelPair<OneInputBand> oneInput(const std::string& what, Worker plainWorker, Worker fastWorker,
                                  Args... args) {
    auto bind = [=](Worker worker) -> OneInputBand {
        return [=](const float* src, int ss, float* dst, int ds, int w, int h, int band) {
            worker(src, ss, dst, ds, w, h, band, args...);
        };
    };
    return {what, bind(plainWorker), bind(fastWorker)};
}
template <class Worker, class... Args>
KernelPair<TwoInputBand> twoInputs(const std::string& what, Worker plainWorker, Worker fastWorker,
                                   Args... args) {
    auto bind = [=](Worker worker) -> TwoInputBand {
        return [=](const float* a, int as, const float* b, int bs, float* out, int os,
                   const RECT* bounds, int band) { worker(a, as, b, bs, out, os, bounds, band, args...); };
    };
    return {what, bind(plainWorker), bind(fastWorker)};
}

TEST(SameAsPlain, LumaThreshold) {
    std::vector<KernelPair<OneInputBand>> kernels;
    for (float threshold : {-0.01f, 0.0f, -0.0f, 0.3f, 0.5f, 1.0f, 1.5f, nan, inf, -inf})
        for (int mode : {0, 1, 7, -1})
            kernels.push_back(oneInput("threshold, mode " + argumentText({threshold, float(mode)}),
                                       plain::lumaThresholdBand, lumaThresholdBand, threshold, mode));
    onEveryLumaPath([&] { expectSameOneInput(kernels); });
}

// A luma a bit off shows in the threshold only where it meets the threshold: thresholds at
// pixels' own lumas (as the plain luma tint gives them) and one step to either side.
TEST(SameAsPlain, LumaThresholdAtThePixelsOwnLumas) {
    const Size s{67, 16};
    TestFrame source(s.width, s.height, layouts[1]), lumas(s.width, s.height, layouts[0]);
    fill(source, 4242);
    allBandsOf([&](int band) {
        plain::lumaTintBand(source.pixels(), source.stride, lumas.pixels(), lumas.stride, s.width,
                            s.height, band, myColor{1, 1, 1, 1});
    });
    onEveryLumaPath([&] {
        for (int i = 0; i < s.width * s.height; ++i) {
            const float l = lumas.pixels()[size_t(i / s.width) * lumas.stride + 4 * (i % s.width)];
            for (float threshold : {l, std::nextafter(l, inf), std::nextafter(l, -inf)}) {
                TestFrame want(s.width, s.height, layouts[2]), got = want;
                allBandsOf([&](int band) {
                    plain::lumaThresholdBand(source.pixels(), source.stride, want.pixels(), want.stride,
                                             s.width, s.height, band, threshold, 0);
                    lumaThresholdBand(source.pixels(), source.stride, got.pixels(), got.stride, s.width,
                                      s.height, band, threshold, 0);
                });
                ASSERT_EQ("", difference(want, got)) << "threshold " << threshold << " at pixel " << i;
            }
        }
    });
}

TEST(SameAsPlain, ExposureGain) {
    std::vector<KernelPair<OneInputBand>> kernels;
    for (float amount : {0.0f, 0.5f, 0.6f, 0.9999f, 1.0f, -1.0f, 2.0f, nan, inf, -inf})
        for (int forceWhite : {0, 1, 2})
            kernels.push_back(oneInput("amount, forceWhite " + argumentText({amount, float(forceWhite)}),
                                       plain::exposureGainBand, exposureGainBand, amount, forceWhite));
    expectSameOneInput(kernels);
}

TEST(SameAsPlain, LumaAndMultiplyTints) {
    const myColor colours[] = {{1, 1, 1, 1}, {1.0f, 0.9f, 0.7f, 0.5f}, {0.5f, 0.25f, 0.5f, 0.0f},
                               {0.3f, -1.0f, 2.0f, -0.0f}, {nan, 1.0f, inf, 0.5f}, {1.0f, -inf, nan, 0.0f}};
    std::vector<KernelPair<OneInputBand>> kernels;
    for (const myColor& c : colours) {
        const std::string text = argumentText({c.alpha, c.red, c.green, c.blue});
        kernels.push_back(oneInput("lumaTint " + text, plain::lumaTintBand, lumaTintBand, c));
        kernels.push_back(oneInput("multiplyTint " + text, plain::multiplyTintBand, multiplyTintBand, c));
    }
    onEveryLumaPath([&] { expectSameOneInput(kernels); });
}

TEST(SameAsPlain, AlphaSubcolor) {
    std::vector<KernelPair<OneInputBand>> kernels;
    for (uint32_t colour : {0x00000000u, 0x00FF8000u, 0xFFFFFFFFu, 0x12345678u}) {
        auto bound = [colour](auto worker) {
            return [=](const float* src, int ss, float* dst, int ds, int w, int h, int band) {
                worker(src, ss, dst, ds, 4 * w, w, h, band, int32_t(colour));
            };
        };
        kernels.push_back({"colour " + std::to_string(colour), bound(plain::alphaSubcolorBand),
                           bound(alphaSubcolorBand)});
    }
    expectSameOneInput(kernels);
}

TEST(SameAsPlain, TransparencyTest) {
    // Frames with no alpha above 0 (zeros, negatives, not-a-number) but for at most one pixel,
    // which goes through every position in turn on the smaller frames.
    const float hidden[] = {0.0f, -0.0f, -1.0f, nan, -inf, -1e-40f};
    unsigned seed = 77;
    for (const Size& s : sizes)
        for (const Layout& layout : layouts) {
            TestFrame f(s.width, s.height, layout);
            fill(f, seed++);
            std::mt19937 gen(seed);
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                    f.pixels()[size_t(y) * f.stride + 4 * x + channelA] = hidden[gen() % 6];
            const int pixels = s.width * s.height;
            const int step = pixels > 200 ? pixels / 97 : 1;
            for (int visible = -1; visible < pixels; visible += step) {
                TestFrame g = f;
                if (visible >= 0)
                    g.pixels()[size_t(visible / s.width) * g.stride + 4 * (visible % s.width) + channelA] =
                        visible % 2 ? 1e-40f : inf;
                for (int band = 0; band < 4; ++band) {
                    bool want = false, got = true;
                    plain::isFullyTransparentBand(g.pixels(), g.stride, s.width, s.height, band, &want);
                    isFullyTransparentBand(g.pixels(), g.stride, s.width, s.height, band, &got);
                    ASSERT_EQ(want, got) << frameName(s, layout, "") << " visible pixel " << visible << " band " << band;
                }
            }
        }
}

TEST(SameAsPlain, CrossDissolveAndLinearCrossfade) {
    std::vector<KernelPair<TwoInputBand>> kernels;
    for (float weight : {0.0f, 0.3f, 0.5f, 1.0f, -0.5f, 1.5f, nan, inf}) {
        const std::string text = argumentText({weight});
        kernels.push_back(twoInputs("crossDissolve " + text, plain::crossDissolveBand, crossDissolveBand, weight));
        kernels.push_back(
            twoInputs("linearCrossfade " + text, plain::linearCrossfadeBand, linearCrossfadeBand, weight));
    }
    expectSameTwoInputs(kernels);
}

TEST(SameAsPlain, BlendEveryModeAndTheRedOfUnknownOnes) {
    std::vector<float> codes;
    for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, -1, 1233, 1234, 1235})
        for (float amount : {0.0f, 0.5f, 1.0f, 0.999f, -0.25f}) codes.push_back(blendCode(mode, amount));
    for (float code : {nan, inf, -inf, 1e30f}) codes.push_back(code);
    std::vector<KernelPair<TwoInputBand>> kernels;
    for (float code : codes)
        kernels.push_back(twoInputs("code " + argumentText({code}), plain::blendFramesBand, blendFramesBand, code));
    onEveryLumaPath([&] { expectSameTwoInputs(kernels); });  // screen takes the layer's luma
}

TEST(SameAsPlain, WindowResampleBothAxes) {
    const ChannelStarts starts[] = {sameStartForAll(0), sameStartForAll(3), {2, 0, 5, 0, true},
                                    {1, 4, 2, 3, false}, {0, 0, 0, 0, true}};
    std::vector<KernelPair<OneInputBand>> kernels;
    for (Axis axis : {Axis::x, Axis::y})
        for (const ChannelStarts& c : starts)
            for (float step : {0.3f, 0.7f, 1.0f, 0.999f, 1.7f, 0.0f}) {
                auto bind = [=](decltype(&windowResampleBand) worker) -> OneInputBand {
                    return [=](const float* src, int ss, float* dst, int ds, int w, int h, int band) {
                        worker(src, ss, dst, ds, w, h, axis, band, c, step);
                    };
                };
                kernels.push_back({std::string(axis == Axis::x ? "x" : "y") +
                                       " starts, alpha in place, step " +
                                       argumentText({float(c.blue), float(c.green), float(c.red),
                                                     float(c.alpha), float(c.alphaInPlace), step}),
                                   bind(plain::windowResampleBand), bind(windowResampleBand)});
            }
    // A resample reads other pixels than it writes: never in place. Also rows longer than the
    // stretch of columns whose samples the kernel works out at a time.
    expectSameOneInput(kernels, false, {{4097, 2}, {8195, 1}});
}

TEST(SameAsPlain, ConvertersBothWays) {
    unsigned seed = 500;
    for (const Size& s : sizes)
        for (const Layout& layout : layouts) {
            SCOPED_TRACE(frameName(s, layout, ""));
            // 8-bit words with padding of their own.
            const int wordStride = s.width + layout.padding;
            std::vector<uint32_t> words(size_t(wordStride) * s.height + 3, 0xA5A5A5A5u);
            std::mt19937 gen(seed++);
            for (uint32_t& w : words) w = gen();
            TestFrame plainFloats(s.width, s.height, layout), fastFloats = plainFloats;
            plain::convert8To32fRows(words.data(), wordStride, plainFloats.pixels(), plainFloats.stride,
                                     s.width, s.height);
            convert8To32fRows(words.data(), wordStride, fastFloats.pixels(), fastFloats.stride, s.width,
                              s.height);
            ASSERT_EQ("", difference(plainFloats, fastFloats)) << "8-bit to float";

            TestFrame source(s.width, s.height, layout);
            fill(source, seed++);
            // Also values around the byte edges and the int32 range.
            const float edges[] = {255.0f / 255.0f, 256.0f / 255.0f, 0.5f / 255.0f, -0.5f / 255.0f,
                                   8421504.5f, 2147483520.0f / 255.0f, 2147483648.0f / 255.0f,
                                   -2147483904.0f / 255.0f, -2147483648.0f / 255.0f};
            for (size_t i = 0; i < sizeof edges / sizeof edges[0] && i < size_t(4 * s.width); ++i)
                source.pixels()[i] = edges[i];
            std::vector<uint32_t> plainWords(words.size(), 0xA5A5A5A5u), fastWords = plainWords;
            plain::convert32fTo8Rows(source.pixels(), source.stride, plainWords.data(), wordStride, s.width,
                                     s.height);
            convert32fTo8Rows(source.pixels(), source.stride, fastWords.data(), wordStride, s.width, s.height);
            ASSERT_EQ(plainWords, fastWords) << "float to 8-bit";
        }
}

}  // namespace
