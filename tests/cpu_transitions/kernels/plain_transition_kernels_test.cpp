// The transitions' own band workers, vectorised, against the plain loops they replaced
// (plain_transition_kernels.cpp), bit for bit: over a table of frame sizes, row strides and
// pointer offsets that no vector width divides, every band on its own, in place and out of
// place, values in and out of 0..1 with not-a-number, infinities, -0 and subnormals, and the
// workers' arguments from the render's own to the absurd.
#include "plain_transition_kernels.h"

#include "blend.h"
#include "burn_alpha_kernels.h"
#include "chaos_kernels.h"
#include "flash_kernels.h"
#include "processor_features.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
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

struct Shape {
    int width, height;
};
// One pixel, fewer rows than bands, widths on both sides of every multiple of four up to 17,
// long rows, tall narrow frames.
const Shape shapes[] = {{1, 1},  {1, 9},  {2, 2},   {3, 5},  {4, 1},  {4, 4},    {5, 3},
                        {6, 7},  {7, 13}, {8, 8},   {9, 2},  {13, 6}, {16, 5},   {17, 17},
                        {31, 4}, {64, 9}, {127, 3}, {203, 11}, {8, 203}, {301, 64}};

// Where a frame's first pixel sits in its buffer and what each row has beyond its pixels, in
// floats: an odd float or a whole pixel, so that rows start off every vector boundary.
struct Layout {
    int offset, padding;
};
const Layout layouts[] = {{0, 0}, {1, 3}, {4, 4}, {2, 7}};

// Uniform in 0..1; or uniform in -1.5..2.5 with one value in three from the specials, their
// not-a-numbers all positive or all negative. A product or sum of two not-a-numbers is one of
// them, and which one the compiler leaves to itself (the plain loops pick differently from one
// channel to the next): so the frames of one comparison carry one kind of not-a-number.
enum class Values { unit, positiveNaN, negativeNaN };
const Values valueKinds[] = {Values::unit, Values::positiveNaN, Values::negativeNaN};
const char* valueName(Values v) {
    return v == Values::unit ? "0..1" : v == Values::positiveNaN ? "specials, NaN" : "specials, -NaN";
}

const float specials[] = {
    std::numeric_limits<float>::quiet_NaN(),
    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
    0.0f, -0.0f, 1.0f, -1.0f, 0.5f, std::nextafter(0.5f, 1.0f), std::nextafter(0.5f, 0.0f),
    std::nextafter(1.0f, 2.0f), std::nextafter(1.0f, 0.0f), 1e-40f, -1e-40f, FLT_MIN, 3e38f,
    -3e38f, FLT_MAX};

// Values of each kind, drawn once: a buffer copies a stretch of them from where its seed says.
const std::vector<float>& valuePool(Values values) {
    static std::vector<float> pools[3];
    std::vector<float>& pool = pools[int(values)];
    if (pool.empty()) {
        std::mt19937 gen(7 + int(values));
        std::uniform_real_distribution<float> unit(0.0f, 1.0f), wide(-1.5f, 2.5f);
        std::uniform_int_distribution<int> pick(0, int(std::size(specials)) * 3 - 1);
        pool.resize(1 << 16);
        for (float& v : pool) {
            if (values == Values::unit) {
                v = unit(gen);
                continue;
            }
            const int k = pick(gen);
            v = k < int(std::size(specials)) ? specials[k] : wide(gen);
            if (std::isnan(v) && values == Values::negativeNaN) v = -v;
        }
    }
    return pool;
}

// A frame inside a buffer that is filled with values everywhere, padding and margins too.
// The comparisons refill the same few buffers, whose memory then stays with them.
struct Buffer {
    int width = 0, height = 0, stride = 0, offset = 0;
    std::vector<float> data;
    void fill(const Shape& s, const Layout& l, Values values, unsigned seed) {
        width = s.width, height = s.height, stride = 4 * s.width + l.padding, offset = l.offset;
        data.resize(size_t(l.offset) + size_t(stride) * s.height + 5);
        const std::vector<float>& pool = valuePool(values);
        size_t from = (size_t(seed) * 7919) % pool.size();
        for (float& v : data) {
            v = pool[from];
            from = (from + 1) % pool.size();
        }
    }
    float* pixels() { return data.data() + offset; }
};

// Where two buffers first differ bit for bit, as text; empty when they are the same.
std::string firstDifference(const Buffer& want, const Buffer& got) {
    for (size_t i = 0; i < want.data.size(); ++i) {
        uint32_t a, b;
        std::memcpy(&a, &want.data[i], 4);
        std::memcpy(&b, &got.data[i], 4);
        if (a == b) continue;
        const long at = long(i) - want.offset;
        char text[160];
        std::snprintf(text, sizeof text, "float %ld (row %ld, float %ld of it): plain %08x (%g), fast %08x (%g)",
                      at, at / want.stride, at % want.stride, unsigned(a), double(want.data[i]),
                      unsigned(b), double(got.data[i]));
        return text;
    }
    return "";
}

typedef std::function<void(const float* src, int srcStride, float* dst, int dstStride, int width,
                           int height, int band)>
    OneFrameWorker;
typedef std::function<void(const float* layer, int layerStride, const float* base, int baseStride,
                           float* out, int outStride, int width, int height, int band)>
    TwoFrameWorker;

// Both workers band by band over every shape, layout and kind of value, out of place (into a
// buffer of another layout) and in place; the buffers must agree after every band.
void expectSameAsPlain(const std::string& what, const OneFrameWorker& plainWorker,
                       const OneFrameWorker& fastWorker) {
    unsigned seed = 1;
    Buffer source, plainOut, fastOut;
    for (const Shape& shape : shapes)
        for (size_t l = 0; l < std::size(layouts); ++l)
            for (Values values : valueKinds)
                for (bool inPlace : {false, true}) {
                    source.fill(shape, layouts[l], values, ++seed);
                    if (inPlace) plainOut = source;
                    else plainOut.fill(shape, layouts[(l + 1) % std::size(layouts)], values, ++seed);
                    fastOut = plainOut;
                    for (int band = 0; band < 4; ++band) {
                        const float* in = inPlace ? plainOut.pixels() : source.pixels();
                        plainWorker(in, source.stride, plainOut.pixels(), plainOut.stride,
                                    shape.width, shape.height, band);
                        in = inPlace ? fastOut.pixels() : source.pixels();
                        fastWorker(in, source.stride, fastOut.pixels(), fastOut.stride,
                                   shape.width, shape.height, band);
                        const std::string difference = firstDifference(plainOut, fastOut);
                        if (!difference.empty()) {
                            ADD_FAILURE() << what << ", " << shape.width << "x" << shape.height
                                          << ", layout " << l << ", " << valueName(values)
                                          << (inPlace ? ", in place" : "") << ", band " << band
                                          << ": " << difference;
                            return;
                        }
                    }
                }
}

// The same for two inputs: the output a third buffer, or the base itself.
void expectSameAsPlain(const std::string& what, const TwoFrameWorker& plainWorker,
                       const TwoFrameWorker& fastWorker) {
    unsigned seed = 1000;
    Buffer layer, base, plainOut, fastOut;
    for (const Shape& shape : shapes)
        for (size_t l = 0; l < std::size(layouts); ++l)
            for (Values values : valueKinds)
                for (bool inPlace : {false, true}) {
                    const size_t n = std::size(layouts);
                    layer.fill(shape, layouts[l], values, ++seed);
                    base.fill(shape, layouts[(l + 1) % n], values, ++seed);
                    if (inPlace) plainOut = base;
                    else plainOut.fill(shape, layouts[(l + 2) % n], values, ++seed);
                    fastOut = plainOut;
                    for (int band = 0; band < 4; ++band) {
                        const float* b = inPlace ? plainOut.pixels() : base.pixels();
                        plainWorker(layer.pixels(), layer.stride, b, base.stride, plainOut.pixels(),
                                    plainOut.stride, shape.width, shape.height, band);
                        b = inPlace ? fastOut.pixels() : base.pixels();
                        fastWorker(layer.pixels(), layer.stride, b, base.stride, fastOut.pixels(),
                                   fastOut.stride, shape.width, shape.height, band);
                        const std::string difference = firstDifference(plainOut, fastOut);
                        if (!difference.empty()) {
                            ADD_FAILURE() << what << ", " << shape.width << "x" << shape.height
                                          << ", layout " << l << ", " << valueName(values)
                                          << (inPlace ? ", into the base" : "") << ", band "
                                          << band << ": " << difference;
                            return;
                        }
                    }
                }
}

// A worker of the bounds form (width and height in a RECT) as a one-frame worker.
template <class Worker, class... Args>
OneFrameWorker inBounds(Worker worker, Args... args) {
    return [=](const float* src, int srcStride, float* dst, int dstStride, int width, int height,
               int band) {
        const RECT bounds{0, 0, width, height};
        worker(src, srcStride, dst, dstStride, &bounds, band, args...);
    };
}

template <class Worker, class... Args>
OneFrameWorker withArgs(Worker worker, Args... args) {
    return [=](const float* src, int srcStride, float* dst, int dstStride, int width, int height,
               int band) { worker(src, srcStride, dst, dstStride, width, height, band, args...); };
}

template <class Worker>
TwoFrameWorker blendWorker(Worker worker, float code) {
    return [=](const float* layer, int layerStride, const float* base, int baseStride, float* out,
               int outStride, int width, int height, int band) {
        const RECT bounds{0, 0, width, height};
        worker(layer, layerStride, base, baseStride, out, outStride, &bounds, band, code);
    };
}

const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();

// The instruction paths a worker has on this processor: SSE2, and AVX where it is there.
std::vector<bool> avxPaths() {
    const bool hasAvx = processorFeatures().avx;
    if (!hasAvx) std::printf("this processor has no AVX: only the SSE2 path is compared\n");
    return hasAvx ? std::vector<bool>{false, true} : std::vector<bool>{false};
}
const char* pathName(bool avx) { return avx ? "avx, " : "sse2, "; }

TEST(FastWorkersMatchPlain, BurnMatte) {
    struct Case { float threshold; int mode; };
    // The render's thresholds run from 0 up past 1; mode 1 fills with a grey, others black.
    const Case cases[] = {{0.45f, 0}, {0.45f, 1}, {0.0f, 0}, {1.0f, 1}, {1.75f, 0},
                          {-0.25f, 1}, {0.5f, 7}, {nan, 0}, {inf, 1}, {-0.0f, 0}};
    for (bool avx : avxPaths())
        for (const Case& c : cases)
            expectSameAsPlain(pathName(avx) + ("threshold " + std::to_string(c.threshold)) + " mode " +
                                  std::to_string(c.mode),
                              withArgs(plain::burnMatteBand, c.threshold, c.mode),
                              [=](const float* src, int srcStride, float* dst, int dstStride,
                                  int width, int height, int band) {
                                  burnMatteBandOn(avx, src, srcStride, dst, dstStride, width,
                                                  height, band, c.threshold, c.mode);
                              });
    // The worker itself takes one of them.
    expectSameAsPlain("burnMatteBand", withArgs(plain::burnMatteBand, 0.45f, 1),
                      withArgs(burnMatteBand, 0.45f, 1));
}

TEST(FastWorkersMatchPlain, ScreenTint) {
    struct Case { float red, green, blue; };
    const Case cases[] = {{0.4f, 0.2f, 0.1f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f},
                          {-0.5f, 1.5f, 0.7f}, {nan, 0.3f, inf}, {-0.0f, -inf, 2.0f}};
    for (const Case& c : cases)
        expectSameAsPlain("tint " + std::to_string(c.red) + " " + std::to_string(c.green) + " " +
                              std::to_string(c.blue),
                          inBounds(plain::screenTintBand, c.red, c.green, c.blue),
                          inBounds(screenTintBand, c.red, c.green, c.blue));
}

// Blend codes: the render's own first, then every other mode the workers know or do not.
TEST(FastWorkersMatchPlain, BurnAlphaBlend) {
    const float codes[] = {blendCode(6, 1.0f), blendCode(6, 0.5f), blendCode(6, 0.0f),
                           blendCode(6, 0.999f), blendCode(blendAdd, 1.0f),
                           blendCode(blendScreen, 1.0f), blendCode(blendMultiply, 0.7f),
                           blendCode(blendOverlay, 0.3f), blendCode(9, 1.0f), 99.0f, -5.0f};
    for (float code : codes)
        expectSameAsPlain("code " + std::to_string(code), blendWorker(plain::burnAlphaBlendBand, code),
                          blendWorker(burnAlphaBlendBand, code));
}

TEST(FastWorkersMatchPlain, FlashBlend) {
    std::vector<float> codes;
    for (int mode = -1; mode <= 11; ++mode) codes.push_back(blendCode(mode, 1.0f));
    for (int mode : {0, 4, 5}) codes.push_back(blendCode(mode, 0.5f));
    for (float code : codes)
        expectSameAsPlain("code " + std::to_string(code), blendWorker(plain::flashBlendBand, code),
                          blendWorker(flashBlendBand, code));
}

// The overlay (the render's mode, whatever the amount) on each path; the other modes, which
// keep the framework's one-pixel blend, through the worker itself.
TEST(FastWorkersMatchPlain, ChaosBlend) {
    for (bool avx : avxPaths())
        for (float amount : {0.5f, 0.8f, 1.0f}) {
            const float code = blendCode(blendOverlay, amount);
            expectSameAsPlain(pathName(avx) + ("code " + std::to_string(code)),
                              blendWorker(plain::chaosBlendBand, code),
                              [=](const float* layer, int layerStride, const float* base,
                                  int baseStride, float* out, int outStride, int width,
                                  int height, int band) {
                                  const RECT bounds{0, 0, width, height};
                                  chaosBlendBandOn(avx, layer, layerStride, base, baseStride, out,
                                                   outStride, &bounds, band, code);
                              });
        }
    for (int mode : {7, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 1234}) {
        const float code = blendCode(mode, 0.6f);
        expectSameAsPlain("code " + std::to_string(code), blendWorker(plain::chaosBlendBand, code),
                          blendWorker(chaosBlendBand, code));
    }
}

}  // namespace
