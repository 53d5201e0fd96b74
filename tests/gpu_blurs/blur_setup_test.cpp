// The blurs' records as their first setup call makes them: the built-in values, and the
// defaults file of the host's version with each word's load rule (the -50..50 words through
// their lower bounds). Each test has host versions of its own (major 61x).
#include "blur_frames.h"
#include "defaults_folder.h"
#include "render_error.h"

#include <climits>
#include <cstring>

using namespace subhost;
using namespace blurs;
using gpushell::DefaultsFolder;

namespace {

std::string binName(const Blur& blur) {
    const std::string library = blur.library;
    return library.substr(0, library.size() - 4) + ".bin";
}

// The record words a first setup call makes, all but the last; empty without a record.
std::vector<int32_t> firstRecord(const Blur& blur, int major, int minor) {
    Host host;
    host.setHostVersion(major, minor);
    EXPECT_EQ(0, plugin(blur).call(selectorSetup, host));
    if (!host.record()->paramsHandle) return {};
    EXPECT_EQ(int32_t(blur.defaults.size() * 4), host.handleSize(host.record()->paramsHandle));
    std::string why;
    EXPECT_TRUE(host.balanced(&why)) << why;
    return std::vector<int32_t>(host.params(), host.params() + blur.defaults.size() - 1);
}

TEST(BlurSetup, WithoutFileTheBuiltInValues) {
    int minor = 0;
    for (const Blur* blur : {&zoomBlur, &radialBlur, &directionalBlur}) {
        DefaultsFolder folder(610, ++minor, binName(*blur));
        folder.createVersionFolder();
        EXPECT_EQ(builtIn(*blur), firstRecord(*blur, 610, minor)) << blur->library;
        EXPECT_FALSE(folder.exists());
    }
}

// A defaults file holding the built-in values with one word changed; what that word becomes.
struct LoadCase {
    const Blur* blur;
    int word;
    int32_t stored, loaded;
};

TEST(BlurSetup, DefaultsFileWordsPassTheirRanges) {
    const LoadCase cases[] = {
        {&zoomBlur, 0, 51, 0},        {&zoomBlur, 0, -51, 0},      {&zoomBlur, 0, -50, -50},
        {&zoomBlur, 1, 50, 50},       {&zoomBlur, 4, 51, 50},      {&zoomBlur, 4, -50, -50},
        {&zoomBlur, 7, 4, 2},         {&zoomBlur, 7, 3, 3},        {&zoomBlur, 2, -1, 25},
        {&zoomBlur, 3, 101, 75},      {&zoomBlur, 5, 2, 0},        {&zoomBlur, 6, INT_MIN, 25},
        {&radialBlur, 1, 51, 0},      {&radialBlur, 1, -51, 0},    {&radialBlur, 2, -50, -50},
        {&radialBlur, 3, 51, 50},     {&radialBlur, 3, -50, -50},  {&radialBlur, 4, 2, 0},
        {&radialBlur, 5, 101, 25},    {&radialBlur, 0, -1, 50},    {&radialBlur, 3, INT_MAX, 50},
        {&directionalBlur, 1, 360, 360}, {&directionalBlur, 1, 361, 315},
        {&directionalBlur, 2, -51, 50},  {&directionalBlur, 2, 51, 50},
        {&directionalBlur, 2, -50, -50}, {&directionalBlur, 3, 2, 0},
        {&directionalBlur, 0, 101, 50},  {&directionalBlur, 4, -1, 25},
    };
    int minor = 0;
    for (const LoadCase& c : cases) {
        DefaultsFolder folder(611, ++minor, binName(*c.blur));
        folder.createVersionFolder();
        std::vector<int32_t> file = builtIn(*c.blur);
        for (int32_t& w : file)
            if (w == -1) w = 7;  // reserved words: setup stores -1 over whatever the file holds
        file[c.word] = c.stored;
        folder.writeWords(file);
        std::vector<int32_t> expected = builtIn(*c.blur);
        expected[c.word] = c.loaded;
        EXPECT_EQ(expected, firstRecord(*c.blur, 611, minor))
            << c.blur->library << " word " << c.word << " = " << c.stored;
    }
}

// ---- the error picture when the driver is too old (ctest sets Mesa's environment)

std::string environment(const char* name) {
    char value[256] = {};
    const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n && n < sizeof value ? value : "";
}

std::vector<uint8_t> expectedPicture(const HostFrame& like, int code) {
    HostFrame ref(like.width(), like.height(), like.format(), like.rowBytes());
    MyThreadInData job;
    std::memset(&job, 0, sizeof job);
    job.width = ref.width(), job.height = ref.height();
    job.outputRowBytes = ref.rowBytes(), job.outputPixels = ref.pixels();
    if (like.format() == PixelFormatBgraFloat)
        paintErrorFrameFloat(job, code);
    else
        paintErrorFrame8(job, code);
    return ref.packedBytes();
}

TEST(BlurDriverFailure, Gl20) {
    if (environment("MESA_GL_VERSION_OVERRIDE") != "2.0") GTEST_SKIP() << "needs MESA_GL_VERSION_OVERRIDE=2.0";
    for (const Blur* blur : {&zoomBlur, &radialBlur, &directionalBlur})
        for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
            BlurFrame f(*blur, 301, 61, format, 305 * (format == PixelFormatBgra8 ? 4 : 16));
            f.render(1, 2);
            EXPECT_EQ(expectedPicture(f.output, 800200), f.output.packedBytes()) << blur->library;
            EXPECT_TRUE(f.output.paddingIntact());
            std::string why;
            EXPECT_TRUE(f.host.balanced(&why)) << why;
        }
}

}  // namespace
