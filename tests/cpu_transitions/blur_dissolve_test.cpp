// Blur Dissolve through its built library: the ends of the transition give the clips bit for
// bit where the formulas do, the middle blurs both, and an output in another format is left
// alone with 0.
#include "cpu_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace cputest;

namespace {

const char* const library = "Ombrix_Blur_Dissolve.prm";

struct Rendered {
    Clips clips;
    int32_t result;
    Rendered(Plugin& plugin, PrPixelFormat format, int numerator,
             std::initializer_list<int32_t> words = {12, 12, 1, 100, 60, 0})
        : clips(13, 9, format, 13 * int(bytesPerPixel(format)) + rowPaddingBytes),
          result(render(plugin, words, clips, numerator)) {}
};

// What a clip becomes at an end of the transition: in float its transparent pixels take the
// alpha subcolour, in 8-bit it is made opaque and each channel goes out as trunc(v / 255 * 255).
void expectTheClip(const HostFrame& clip, const HostFrame& output, int32_t subcolor) {
    for (int y = 0; y < clip.height(); ++y)
        for (int x = 0; x < clip.width(); ++x) {
            if (clip.format() == PixelFormatBgraFloat) {
                float expected[4];
                std::memcpy(expected, clip.rowF(y) + 4 * x, 16);
                if (expected[3] == 0.0f) {
                    expected[0] = float(subcolor & 0xFF) / 255.0f;
                    expected[1] = float((subcolor >> 8) & 0xFF) / 255.0f;
                    expected[2] = float((subcolor >> 16) & 0xFF) / 255.0f;
                    expected[3] = 0.0f;
                }
                ASSERT_EQ(0, std::memcmp(expected, output.rowF(y) + 4 * x, 16)) << x << "," << y;
            } else {
                const uint8_t* in = clip.row8(y) + 4 * x;
                const uint8_t* out = output.row8(y) + 4 * x;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(uint8_t(int(float(in[c]) / 255.0f * 255.0f)), out[c]) << x << "," << y;
                ASSERT_EQ(255, out[3]);
            }
        }
}

TEST(BlurDissolve, TheEndsGiveTheClipsBitForBit) {
    LOAD_PLUGIN(plugin, library);
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (int end : {0, 100}) {
            SCOPED_TRACE(testing::Message() << std::hex << format << std::dec << " t " << end);
            Rendered r(plugin, format, end, {12, 12, 1, 100, 60, 0x00336699});
            EXPECT_EQ(0, r.result);
            expectTheClip(end ? r.clips.incoming : r.clips.outgoing, r.clips.output, 0x00336699);
        }
}

// In the middle both clips are blurred and mixed half and half: a uniform picture stays
// uniform, and the sharp edges of the sample clips soften.
TEST(BlurDissolve, TheMiddleMixesBothClipsBlurred) {
    LOAD_PLUGIN(plugin, library);
    Rendered sharp(plugin, PixelFormatBgraFloat, 50, {0, 0, 0, 100, 60, 0});
    Rendered blurred(plugin, PixelFormatBgraFloat, 50, {100, 100, 1, 100, 60, 0});
    // Without blur the middle is the plain half-and-half mix of the two clips.
    float a[4], b[4], o[4];
    sharp.clips.outgoing.get(6, 4, a);
    sharp.clips.incoming.get(6, 4, b);
    sharp.clips.output.get(6, 4, o);
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(a[c] * 0.5f + b[c] * 0.5f, o[c]) << c;
    EXPECT_GT(sharp.clips.output.maxDifference(blurred.clips.output), 0.01f);
}

TEST(BlurDissolve, AnOutputInAnotherFormatIsLeftAloneWith0) {
    LOAD_PLUGIN(plugin, library);
    Clips clips(5, 3, 0x32315559);
    const std::vector<uint8_t> before = clips.output.packedBytes();
    Host host;
    giveParams(host, {12, 12, 1, 100, 60, 0});
    clips.attach(host);
    EXPECT_EQ(0, plugin.call(selectorExecute, host));
    EXPECT_EQ(before, clips.output.packedBytes());
    EXPECT_EQ(4, host.counters().framesCreated);
    EXPECT_TRUE(balanced(host));
}

}  // namespace
