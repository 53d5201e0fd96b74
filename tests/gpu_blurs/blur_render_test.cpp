// The three blurs through their built libraries and the substitute host: the ends of the
// transition, a sweep, Zoom Blur's image-border modes, the clip-B flags and Radial Blur's
// unfiltered float path.
#include "blur_frames.h"

#include <algorithm>
#include <climits>

using namespace subhost;
using namespace blurs;

namespace {

const Blur* const allBlurs[] = {&zoomBlur, &radialBlur, &directionalBlur};

// Every value word at the far end of its slider, where the ends are hardest to keep.
Blur strongest(const Blur& blur) {
    Blur b = blur;
    if (&blur == &zoomBlur) {
        const int32_t w[] = {50, -50, 100, 100, -50, 1, 100, 3};
        std::copy(std::begin(w), std::end(w), b.defaults.begin());
    } else if (&blur == &radialBlur) {
        const int32_t w[] = {100, -50, 50, -50, 1, 100};
        std::copy(std::begin(w), std::end(w), b.defaults.begin());
    } else {
        const int32_t w[] = {100, 90, -50, 1, 100};
        std::copy(std::begin(w), std::end(w), b.defaults.begin());
    }
    return b;
}

TEST(BlurFrame, EndsShowTheClipsOnPaddedOddFrames) {
    for (const Blur* blur : allBlurs) {
        ASSERT_TRUE(plugin(*blur).loaded()) << plugin(*blur).error();
        for (const Blur& settings : {*blur, strongest(*blur)})
            for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
                const int pixelBytes = format == PixelFormatBgra8 ? 4 : 16;
                BlurFrame f(settings, 37, 23, format, 40 * pixelBytes);
                const std::string what = std::string(blur->library) +
                                         (format == PixelFormatBgra8 ? " 8-bit" : " float");
                f.render(0, 30);
                EXPECT_LE(maxSteps(f.output, f.outgoing), 1.0f) << what;
                f.render(30, 30);
                EXPECT_LE(maxSteps(f.output, f.incoming), 1.0f) << what;
                f.render(15, 30);
                EXPECT_GT(meanDifference(f.output, f.outgoing), 0.05f) << what;
                EXPECT_GT(meanDifference(f.output, f.incoming), 0.05f) << what;
                std::string why;
                EXPECT_TRUE(f.host.balanced(&why)) << what << ": " << why;
                EXPECT_TRUE(f.output.paddingIntact()) << what;
            }
    }
}

TEST(BlurFrame, SweepHasNoJump) {
    const int frames = 48;
    for (const Blur* blur : allBlurs) {
        BlurFrame f(*blur, 64, 36, PixelFormatBgra8);
        HostFrame previous(64, 36, PixelFormatBgra8);
        previous.copyPixelsFrom(f.outgoing);
        float largest = 0;
        for (int i = 0; i <= frames; ++i) {
            f.render(i, frames);
            largest = std::max(largest, meanDifference(f.output, previous));
            previous.copyPixelsFrom(f.output);
        }
        EXPECT_LE(maxSteps(f.output, f.incoming), 1.0f) << blur->library;
        // One frame of 48 never moves the picture by more than a few percent on average.
        EXPECT_LT(largest, 0.06f) << blur->library;
    }
}

// Zoom Blur at progress 0.75 with the incoming clip shrunk (zoom towards, 100 %), no streaks
// and no flash: the left edge of the output shows what lies left of the incoming clip. Both
// clips run from red 0 at the left edge to 1 at the right.
void leftEdgeAfterZoom(int32_t imageBorder, float& red, float& alpha) {
    BlurFrame f(zoomBlur, 61, 21, PixelFormatBgra8);
    auto ramp = [](int x, int, float p[4]) {
        p[0] = 0.2f, p[1] = 0.2f, p[2] = (x + 0.5f) / 61, p[3] = 1.0f;
    };
    f.outgoing.fill(ramp);
    f.incoming.fill(ramp);
    int32_t* w = f.host.params();
    w[2] = 100, w[3] = 0, w[4] = -50, w[6] = 0, w[7] = imageBorder;
    f.render(3, 4);
    float p[4];
    f.output.get(0, 10, p);
    red = p[2], alpha = p[3];
}

TEST(ZoomBlurFrame, ImageBorderDecidesWhatLiesBeyondTheEdge) {
    float edgeRed, edgeAlpha;
    leftEdgeAfterZoom(0, edgeRed, edgeAlpha);
    EXPECT_LT(edgeRed, 0.06f);
    EXPECT_GT(edgeAlpha, 0.98f);
    const struct { int32_t word; float redLow, redHigh, alphaHigh; } cases[] = {
        {1, 0.6f, 1.0f, 1.0f},       // repeated: the right side of the picture
        {2, 0.07f, 0.25f, 1.0f},     // mirrored: the columns next to the edge again
        {3, 0.0f, 1.0f, 0.2f},       // transparent: only the outgoing clip's share covers it
    };
    for (const auto& c : cases) {
        float red, alpha;
        leftEdgeAfterZoom(c.word, red, alpha);
        EXPECT_GE(red, c.redLow) << c.word;
        EXPECT_LE(red, c.redHigh) << c.word;
        EXPECT_LE(alpha, c.alphaHigh) << c.word;
        if (c.word != 3) {
            EXPECT_GT(alpha, 0.98f) << c.word;
        }
    }
    // Words beyond the list (a record handed back by a host) repeat the edge pixels.
    for (int32_t word : {4, 7, -1, INT_MAX}) {
        float red, alpha;
        leftEdgeAfterZoom(word, red, alpha);
        EXPECT_NEAR(edgeRed, red, 0.5f / 255) << word;
        EXPECT_NEAR(edgeAlpha, alpha, 0.5f / 255) << word;
    }
}

// The clip-B flag of each blur: which word, and the value that renders like 2.
struct ClipBFlag {
    const Blur* blur;
    int word;
    int32_t sameAsTwo;
};

TEST(BlurFrame, ClipBFlagActsOnTheIncomingClipOnly) {
    const ClipBFlag flags[] = {{&zoomBlur, 5, 0}, {&radialBlur, 4, 1}, {&directionalBlur, 3, 1}};
    for (const ClipBFlag& flag : flags) {
        // Direction words away from their defaults, so that both flag values move clip B.
        auto renderWith = [&](int32_t value, int part, HostFrame& into) {
            BlurFrame f(*flag.blur, 45, 27, PixelFormatBgra8);
            if (flag.blur == &zoomBlur) f.host.params()[4] = 20;
            if (flag.blur == &radialBlur) f.host.params()[3] = 20;
            if (flag.blur == &directionalBlur) f.host.params()[2] = 20;
            f.host.params()[flag.word] = value;
            f.render(part, 8);
            into.copyPixelsFrom(f.output);
        };
        HostFrame off(45, 27, PixelFormatBgra8), on(45, 27, PixelFormatBgra8),
            two(45, 27, PixelFormatBgra8), like(45, 27, PixelFormatBgra8);
        renderWith(0, 4, off);
        renderWith(1, 4, on);
        renderWith(2, 4, two);
        renderWith(flag.sameAsTwo, 4, like);
        EXPECT_GT(meanDifference(off, on), 0.003f) << flag.blur->library;
        EXPECT_EQ(0.0f, maxSteps(two, like)) << flag.blur->library;
        // At both ends clip B's set is at rest or unseen: the flag changes nothing.
        for (int part : {0, 8}) {
            renderWith(0, part, off);
            renderWith(1, part, on);
            EXPECT_EQ(0.0f, maxSteps(off, on)) << flag.blur->library << " at " << part;
        }
    }
}

// Mean difference between neighbouring pixels along the rows: how rough a picture is.
float roughness(const HostFrame& f) {
    double sum = 0;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 1; x < f.width(); ++x) {
            float p[4], q[4];
            f.get(x - 1, y, p), f.get(x, y, q);
            for (int c = 0; c < 3; ++c) sum += std::fabs(p[c] - q[c]);
        }
    return float(sum / (3.0 * (f.width() - 1) * f.height()));
}

TEST(RadialBlurFrame, UnfilteredFloatSpinIsAsSmoothAsTheFilteredOne) {
    BlurFrame eight(radialBlur, 96, 54, PixelFormatBgra8);
    BlurFrame flt(radialBlur, 96, 54, PixelFormatBgraFloat);
    for (BlurFrame* f : {&eight, &flt}) f->render(3, 8);
    EXPECT_LT(meanDifference(eight.output, flt.output), 0.02f);
    EXPECT_LT(roughness(flt.output), 1.25f * roughness(eight.output));
}

}  // namespace
