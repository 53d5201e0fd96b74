// Frame shapes: padded rows, single pixels, three rows, odd widths, bounds with an offset and
// frames wide enough for several column strips of the vertical blur in every band, all
// between guard pages. Every render must stay inside its frames and
// give the same pixels as on tightly packed frames.
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace rendertest;

namespace {

struct Shape {
    int width, height;
};

// Renders on packed frames and on frames with `rowPadding` extra bytes a row (work frames
// padded too) whose guard page sits at `edge`, and expects the same pixels.
void compareWithPacked(Plugin& plugin, Shape s, PrPixelFormat format, int rowPadding,
                       GuardEdge edge, int numerator) {
    const int packedRow = s.width * int(bytesPerPixel(format));
    Clips packed(s.width, s.height, format);
    Clips padded(s.width, s.height, format, packedRow + rowPadding, edge);
    std::vector<uint8_t> results[2];
    for (int run = 0; run < 2; ++run) {
        Clips& c = run ? padded : packed;
        Host host;
        giveParams(host);
        c.attach(host);
        host.setProgress(numerator, 100);
        if (run) host.setCreatedFramePadding(rowPadding);
        ASSERT_EQ(0, plugin.call(selectorExecute, host));
        std::string why;
        EXPECT_TRUE(host.balanced(&why)) << why;
        EXPECT_TRUE(c.output.paddingIntact());
        results[run] = c.output.packedBytes();
    }
    EXPECT_EQ(results[0], results[1]) << s.width << "x" << s.height << " format " << format
                                      << " padding " << rowPadding << " t " << numerator;
}

// Per format and guard edge (the end one catches overruns, the start one underruns).
class PaddedFrames : public ::testing::TestWithParam<std::tuple<PrPixelFormat, GuardEdge>> {};
INSTANTIATE_TEST_SUITE_P(
    Shapes, PaddedFrames,
    ::testing::Combine(::testing::Values(PrPixelFormat(PixelFormatBgra8), PrPixelFormat(PixelFormatBgraFloat)),
                       ::testing::Values(GuardEdge::end, GuardEdge::start)),
    [](const ::testing::TestParamInfo<std::tuple<PrPixelFormat, GuardEdge>>& info) {
        return std::string(std::get<0>(info.param) == PixelFormatBgra8 ? "EightBit" : "Float") +
               (std::get<1>(info.param) == GuardEdge::end ? "GuardAtEnd" : "GuardAtStart");
    });

TEST_P(PaddedFrames, SmallOddAndPaddedFramesMatchPackedOnes) {
    Plugin plugin(pluginPath("Ombrix_Burn_White.prm"));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    // Each shape in one half of the transition, the halves taking turns.
    const Shape shapes[] = {{1, 1}, {2, 1}, {1, 3}, {3, 3}, {7, 5}, {9, 1}, {31, 17}};
    int numerator = 25;
    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        compareWithPacked(plugin, s, std::get<0>(GetParam()), 36, std::get<1>(GetParam()), numerator);
        numerator = 100 - numerator;
    }
}

TEST(BurnWhiteFrames, BoundsWithAnOffsetStillSpanFromTheOrigin) {
    Plugin plugin(pluginPath("Ombrix_Burn_White.prm"));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        Clips plain(20, 12, format), offset(20, 12, format);
        for (int run = 0; run < 2; ++run) {
            Clips& c = run ? offset : plain;
            Host host;
            giveParams(host);
            c.attach(host);
            host.setProgress(45, 100);
            if (run) host.setBounds(RECT{3, 2, 20, 12});
            ASSERT_EQ(0, plugin.call(selectorExecute, host));
            std::string why;
            EXPECT_TRUE(host.balanced(&why)) << why;
        }
        EXPECT_EQ(plain.output.packedBytes(), offset.output.packedBytes()) << format;
    }
}

// The vertical blur carries 256 columns at a time: a frame more than four times that wide
// has several strips in every band, a tall one long columns. Big frames belong to the
// benchmark; these reach the same code on few pixels.
TEST(BurnWhiteFrames, WideAndTallFramesStayInside) {
    Plugin plugin(pluginPath("Ombrix_Burn_White.prm"));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (Shape s : {Shape{1100, 3}, Shape{3, 700}})
            compareWithPacked(plugin, s, format, 64, GuardEdge::end, 40);
}

}  // namespace
