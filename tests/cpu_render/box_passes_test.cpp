// The box passes' vector workers against the plain ones (plain_box_passes.cpp), bit for bit:
// every instruction path this processor has, every band on its own, over frame sizes from one
// pixel to a few hundred, blur lengths from below 1 to beyond the frame, rows padded and
// pointers off the vector alignment, and values that stress the arithmetic (wide magnitudes,
// subnormals, infinities, NaNs of both signs and with payloads, which the plain workers pass
// through: which NaN comes out where two meet shows the operand order of every addition).
// The plain workers' operand order is that of their compiled loops; the fast workers hold to
// it, so should a new compiler order the plain loops otherwise, the NaN cases will say so.
#include "box_blur.h"
#include "plain_box_passes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace cpufx;

namespace {

float fromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
uint32_t bitsOf(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// How a frame lies in its buffer: floats of padding after each row, floats before the first
// pixel (1 puts every pixel off the 16-byte grid), rows from the bottom up (a negative stride).
struct Layout {
    const char* name;
    int padFloats, offsetFloats;
    bool bottomUp;
};

// A frame in a buffer filled around it with a marker, so that a write outside the band's
// pixels shows as a difference anywhere in the buffer.
struct Buffer {
    std::vector<float> floats;
    float* first;
    int stride;
    Buffer(int width, int height, const Layout& l) {
        const int rowFloats = 4 * width + l.padFloats;
        floats.assign(size_t(rowFloats) * height + l.offsetFloats + 8, -7.25f);
        first = floats.data() + l.offsetFloats;
        if (l.bottomUp) first += size_t(rowFloats) * (height - 1);
        stride = l.bottomUp ? -rowFloats : rowFloats;
    }
    float* pixel(int x, int y) { return first + ptrdiff_t(y) * stride + 4 * x; }
};

enum class Values { unitInterval, wideMagnitudes, nonFinite };

const char* valuesName(Values v) {
    return v == Values::unitInterval ? "values in [0, 1)"
           : v == Values::wideMagnitudes ? "wide magnitudes" : "with inf and NaN";
}

void fill(Buffer& b, int width, int height, Values values, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f), signedUnit(-1.0f, 1.0f);
    // Non-finite samples of every kind: both infinities, the default NaN of either sign and
    // NaNs with payloads, so that the order of the operands of each addition shows.
    const float special[] = {fromBits(0x7f800000), fromBits(0xff800000), fromBits(0x7fc00000),
                             fromBits(0xffc00000), fromBits(0x7fc12345), fromBits(0xffd00001)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 4 * width; ++x) {
            float v = 0;
            switch (values) {
            case Values::unitInterval: v = unit(gen); break;
            case Values::wideMagnitudes: {
                // Any finite float: random sign, exponent and mantissa, subnormals included.
                uint32_t bits;
                do bits = uint32_t(gen()); while ((bits & 0x7f800000u) == 0x7f800000u);
                v = fromBits(bits);
                break;
            }
            case Values::nonFinite:
                v = gen() % 16 == 0 ? special[gen() % 6] : signedUnit(gen) * 1e3f;
                break;
            }
            b.pixel(0, y)[x] = v;
        }
}

// The first float where two buffers differ, or "" when they are alike.
std::string firstDifference(const Buffer& want, const Buffer& got) {
    if (std::memcmp(want.floats.data(), got.floats.data(), want.floats.size() * sizeof(float)) == 0)
        return "";
    for (size_t i = 0;; ++i)
        if (bitsOf(want.floats[i]) != bitsOf(got.floats[i])) {
            char text[160];
            std::snprintf(text, sizeof text, "buffer float %zu: plain %08x (%g), fast %08x (%g)", i,
                          unsigned(bitsOf(want.floats[i])), want.floats[i],
                          unsigned(bitsOf(got.floats[i])), got.floats[i]);
            return text;
        }
}

// Lengths around everything that changes the window's shape for this frame: below 1, short,
// about either side (where the window starts to reach past both ends at once), about twice it
// (where it reaches past the frame from the first sample on), and the largest int.
std::vector<int> lengthsFor(int width, int height) {
    std::set<int> l = {-3, 0, 1, 2, 3, 4, 5, 8, 27, 2147483647};
    for (int side : {width, height})
        for (int n : {side - 1, side, side + 1, 2 * side - 2, 2 * side - 1, 2 * side, 2 * side + 1})
            if (n > 0) l.insert(n);
    return {l.begin(), l.end()};
}

struct Size {
    int width, height;
};

// Frame sizes: one to three pixels either way, odd and even, strides of vector width and not,
// a band of more columns than the vertical worker's strip (1100 / 4 > 256), a few hundred.
const Size sizes[] = {{1, 1},  {2, 1},  {3, 1},  {1, 2},   {1, 3},   {2, 2},  {3, 3},
                      {4, 5},  {5, 4},  {7, 9},  {8, 8},   {13, 6},  {31, 17}, {64, 3},
                      {3, 64}, {257, 5}, {5, 257}, {1100, 3}, {301, 263}};

const Layout sourceLayouts[] = {{"packed", 0, 0, false},
                                {"padded 3 floats, off by one float", 3, 1, false},
                                {"padded one pixel, off by one pixel, bottom up", 4, 4, true}};
const Layout destinationLayouts[] = {{"packed", 0, 0, false},
                                     {"padded 5 floats, off by two floats", 5, 2, false},
                                     {"padded 1 float, off by one pixel", 1, 4, false}};

TEST(BoxPassPaths, SseTwoAlwaysAndTheWidestIsTheOneInUse) {
    const std::vector<BoxPassPathWorkers> paths = boxPassPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_STREQ("sse2", paths.front().name);
    EXPECT_EQ(paths.back().horizontal, boxPassPathInUse().horizontal);
    EXPECT_EQ(paths.back().vertical, boxPassPathInUse().vertical);
}

TEST(BoxPassPaths, EveryPathMatchesThePlainWorkersBitForBit) {
    const std::vector<BoxPassPathWorkers> paths = boxPassPaths();
    for (size_t s = 0; s < sizeof sizes / sizeof *sizes; ++s) {
        const Size& size = sizes[s];
        const int w = size.width, h = size.height;
        const std::vector<int> lengths = lengthsFor(w, h);
        for (int v = 0; v < 3; ++v) {
            const Values values = Values(v);
            // Layouts in turn rather than every pairing: each size meets each of them once.
            const Layout& from = sourceLayouts[(s + v) % 3];
            const Layout& to = destinationLayouts[(s + 2 * v) % 3];
            Buffer src(w, h, from), want(w, h, to), got(w, h, to);
            fill(src, w, h, values, unsigned(1000 * s + v));
            for (int length : lengths)
                for (const BoxPassPathWorkers& path : paths)
                    for (int horizontal = 0; horizontal < 2; ++horizontal) {
                        const BoxPassWorker plain =
                            horizontal ? plainBoxPassHorizontalBand : plainBoxPassVerticalBand;
                        const BoxPassWorker fast = horizontal ? path.horizontal : path.vertical;
                        std::fill(want.floats.begin(), want.floats.end(), -7.25f);
                        std::fill(got.floats.begin(), got.floats.end(), -7.25f);
                        // Band by band, comparing the whole buffer after each: a band that
                        // writes beyond its own pixels shows at once.
                        for (int band = 0; band < 4; ++band) {
                            plain(src.first, src.stride, want.first, want.stride, 4 * w, w, h,
                                  band, length);
                            fast(src.first, src.stride, got.first, got.stride, 4 * w, w, h, band,
                                 length);
                            const std::string difference = firstDifference(want, got);
                            ASSERT_EQ("", difference)
                                << path.name << (horizontal ? " horizontal" : " vertical")
                                << " pass, " << w << "x" << h << ", length " << length
                                << ", band " << band << ", " << valuesName(values) << ", source "
                                << from.name << ", destination " << to.name;
                        }
                    }
        }
    }
}

}  // namespace
