// The GPU framework's pure parts, run directly: error picture, transparency scan, thumbnail
// flattening, extension and version checks and the entry-point check.
#include "gl_entry_points.h"
#include "render_error.h"
#include "render_thread.h"
#include "transparency_scan.h"

#include "substitute_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace gpufx;
using namespace subhost;

namespace {

// The job is zeroed first, so every field other than the output's size, stride, pixels and format
// is zero.
MyThreadInData jobFor(HostFrame& out) {
    MyThreadInData job;
    std::memset(&job, 0, sizeof job);
    job.width = out.width();
    job.height = out.height();
    job.outputRowBytes = out.rowBytes();
    job.outputPixels = out.pixels();
    job.pixelFormat = out.format();
    return job;
}

// The painter is chosen by the frame's format: float frames take the float painter, any other
// format the 8-bit one.
void paint(HostFrame& out, int code) {
    if (out.format() == PixelFormatBgraFloat)
        paintErrorFrameFloat(jobFor(out), code);
    else
        paintErrorFrame8(jobFor(out), code);
}

enum Seen { sawRed, sawYellow, sawInk, sawOther };

// Colours are compared exactly: a pixel counts only if alpha is 1 and blue is 0, then red is green
// 0 and red 1, yellow is green 1 and red 1, and ink is black. A blended or rounded pixel falls
// into sawOther.
Seen colourAt(const HostFrame& f, int x, int y) {
    float p[4];
    f.get(x, y, p);
    if (p[3] != 1.0f || p[0] != 0.0f) return sawOther;
    if (p[1] == 0 && p[2] == 1) return sawRed;
    if (p[1] == 1 && p[2] == 1) return sawYellow;
    if (p[1] == 0 && p[2] == 0) return sawInk;
    return sawOther;
}

// The ink columns of one picture row between two columns, as a string of '.' and 'X'.
std::string inkRow(const HostFrame& f, int y, int from, int to) {
    // One character per column, both ends included: 901..958 gives 58 characters.
    std::string s;
    for (int x = from; x <= to; ++x) s += colourAt(f, x, y) == sawInk ? 'X' : '.';
    return s;
}

// At 1920 x 1080 the yellow band fills rows 532..547 with red above and below, the label takes
// columns 901..958 and the six digits take ten columns each from 959 to 1018.
TEST(ErrorPicture, FullHdFrameShowsBandLabelAndDigits) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        HostFrame out(1920, 1080, format);
        paint(out, 500002);
        for (int y : {0, 531, 548, 1079}) EXPECT_EQ(sawRed, colourAt(out, 700, y)) << y;
        for (int y : {532, 547}) EXPECT_EQ(sawYellow, colourAt(out, 700, y)) << y;
        // Top row of the label at row 543, bottom row at 536; nothing of it outside 901..958.
        EXPECT_EQ("XXXXXXX...XXXXXX....XXXXXX.......XXX....XXXXXX............",
                  inkRow(out, 543, 901, 958));
        // The label's bottom row.
        EXPECT_EQ("XXXXXXXX..XXXX...XX.XXXX...XX....XXX....XXXX...XX.........",
                  inkRow(out, 536, 901, 958));
        // The rows just outside the label's eight rows hold no ink.
        EXPECT_EQ(std::string(58, '.'), inkRow(out, 535, 901, 958));
        EXPECT_EQ(std::string(58, '.'), inkRow(out, 548, 901, 958));
        // Digits 5 0 0 0 0 2 in columns 959..1018, top row 544, bottom row 536.
        EXPECT_EQ("...XXXXX.." "....XX...." "....XX...." "....XX...." "....XX...." "....XXX...",
                  inkRow(out, 544, 959, 1018));
        // The digits' bottom row.
        EXPECT_EQ("...XXXX..." "....XX...." "....XX...." "....XX...." "....XX...." "..XXXXXX..",
                  inkRow(out, 536, 959, 1018));
        // The columns just outside label and digits are plain band.
        EXPECT_EQ(sawYellow, colourAt(out, 900, 540));
        EXPECT_EQ(sawYellow, colourAt(out, 1019, 540));
    }
}

// Codes above 999999 show as 999999, codes below 0 show as zeros, and small codes are padded with
// leading zeros, so 311282 reads 3 1 1 2 8 2.
TEST(ErrorPicture, CodesAreClampedToSixDigits) {
    struct Case { int code; int digits[6]; } cases[] = {
        {45, {0, 0, 0, 0, 4, 5}},
        {1234567, {9, 9, 9, 9, 9, 9}},
        {999999, {9, 9, 9, 9, 9, 9}},
        {310000 + 1282, {3, 1, 1, 2, 8, 2}},
        {-5, {0, 0, 0, 0, 0, 0}},
        {std::numeric_limits<int>::min(), {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        int d[6];
        errorDigits(c.code, d);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(c.digits[i], d[i]) << c.code << " digit " << i;
    }
}

// At 160 x 120 the same layout sits at columns 21..78 for the label and 79..138 for the digits,
// with band at 139. A height of 1081 keeps the band on rows 532..547, as at 1080.
TEST(ErrorPicture, ThumbnailAndOddHeightsPlaceThePictureByTheRules) {
    HostFrame thumb(160, 120, PixelFormatBgra8);
    paint(thumb, 123456);
    EXPECT_EQ("XXXXXXX...XXXXXX....XXXXXX.......XXX....XXXXXX............", inkRow(thumb, 63, 21, 78));
    // Digit 1's top row ".....X...." starts column 79; digit 6's ends at 138.
    EXPECT_EQ(".....X....", inkRow(thumb, 64, 79, 88));
    EXPECT_EQ(".....XXX..", inkRow(thumb, 64, 129, 138));
    EXPECT_EQ(sawYellow, colourAt(thumb, 139, 64));
    HostFrame tall(200, 1081, PixelFormatBgra8);
    paint(tall, 1);
    EXPECT_EQ(sawRed, colourAt(tall, 0, 531));
    EXPECT_EQ(sawYellow, colourAt(tall, 0, 532));
    EXPECT_EQ(sawYellow, colourAt(tall, 0, 547));
    EXPECT_EQ(sawRed, colourAt(tall, 0, 548));
}

// Sizes include one pixel, widths just under and exactly at the picture's 118 columns, very short
// and very narrow frames, with and without padding.
TEST(ErrorPicture, SmallFramesAreClippedWithinTheirOwnPixels) {
    // Guard pages sit right after the last row (end edge) or right before the first (start
    // edge); the padding pattern shows writes past a row's width.
    struct Size { int w, h, padding; } sizes[] = {
        {1, 1, 0}, {117, 8, 12}, {118, 9, 0}, {40, 120, 4}, {1920, 3, 0}, {2, 600, 20}, {59, 17, 0},
    };
    for (const Size& s : sizes)
        for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
            for (GuardEdge edge : {GuardEdge::end, GuardEdge::start}) {
                // Padding bytes are added after each row so that a write past the width changes
                // the padding pattern.
                const int rowBytes = s.w * int(bytesPerPixel(format)) + s.padding;
                HostFrame out(s.w, s.h, format, rowBytes, edge);
                paint(out, 987654);
                // Every pixel within the frame must still be red, yellow or ink: clipping leaves
                // no half-painted or unpainted pixel.
                EXPECT_TRUE(out.paddingIntact()) << s.w << "x" << s.h;
                for (int y = 0; y < s.h; ++y)
                    for (int x = 0; x < s.w; ++x)
                        ASSERT_NE(sawOther, colourAt(out, x, y)) << s.w << "x" << s.h;
            }
    // A frame of 118 x 9 holds the picture to its last column: the digits' last column is 117.
    HostFrame exact(118, 9, PixelFormatBgra8);
    // Code 0 paints digit 0 in the last ten columns, 108..117, so nothing of the picture is cut
    // off.
    paint(exact, 0);
    EXPECT_EQ("....XX....", inkRow(exact, 8, 108, 117));
}

// ---- transparency scan --------------------------------------------------------------------

struct ScanFrames {
    // Both clips start fully transparent, each with its own stride, so the scan begins with both
    // sources empty.
    ScanFrames(int w, int h, PrPixelFormat format, int outPad = 0, int inPad = 0)
        : outgoing(w, h, format, w * int(bytesPerPixel(format)) + outPad),
          incoming(w, h, format, w * int(bytesPerPixel(format)) + inPad) {
        outgoing.fillSolid(0.5f, 0.5f, 0.5f, 0.0f);
        incoming.fillSolid(0.9f, 0.1f, 0.3f, 0.0f);
    }
    // Builds a zeroed job holding only the sources' size, pixels and strides; the 8-bit flag
    // follows the outgoing clip's format.
    EmptySources scan(ThreadLauncher launch = launchThread) {
        MyThreadInData job;
        std::memset(&job, 0, sizeof job);
        job.width = outgoing.width();
        job.height = outgoing.height();
        job.outgoingPixels = outgoing.pixels();
        job.incomingPixels = incoming.pixels();
        job.outgoingRowBytes = outgoing.rowBytes();
        job.incomingRowBytes = incoming.rowBytes();
        return detectEmptySources(job, outgoing.format() == PrPixelFormat(PixelFormatBgra8), launch);
    }
    HostFrame outgoing, incoming;
};

// The value is stored raw: an 8-bit alpha of 1.0 becomes byte 1, the smallest visible value, and a
// float alpha is written as given.
void setAlpha(HostFrame& f, int x, int y, float alpha) {
    if (f.format() == PixelFormatBgraFloat)
        f.rowF(y)[x * 4 + 3] = alpha;
    else
        f.row8(y)[x * 4 + 3] = uint8_t(alpha);
}

// Cases put the one visible pixel at the first and last pixel, on a last row when the height is
// not a multiple of 4, in single and three-row frames, and in padded rows whose strides differ
// between the clips.
TEST(TransparencyScan, FindsTheOnlyVisiblePixelWhereverItIs) {
    struct Case { int w, h, x, y, outPad, inPad; } cases[] = {
        {16, 9, 0, 0, 0, 0},    {16, 9, 15, 8, 0, 0},   // first pixel; last row, last column
        {16, 7, 3, 6, 0, 0},    {5, 3, 4, 2, 0, 0},     // height not a multiple of 4; 3 rows
        {5, 1, 2, 0, 0, 0},     {9, 13, 8, 12, 20, 36}, // one row; padded rows, different strides
        {9, 13, 0, 6, 36, 4},
    };
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (const Case& c : cases) {
            const float visible = format == PixelFormatBgraFloat ? 0.001f : 1.0f;
            ScanFrames f(c.w, c.h, format, c.outPad, c.inPad);
            EmptySources e = f.scan();
            EXPECT_TRUE(e.outgoing && e.incoming);
            // One visible pixel in the outgoing clip makes only that clip non-empty; moving it to
            // the incoming clip swaps the result.
            setAlpha(f.outgoing, c.x, c.y, visible);
            e = f.scan();
            EXPECT_FALSE(e.outgoing) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
            EXPECT_TRUE(e.incoming);
            setAlpha(f.outgoing, c.x, c.y, 0);
            setAlpha(f.incoming, c.x, c.y, visible);
            e = f.scan();
            EXPECT_TRUE(e.outgoing);
            EXPECT_FALSE(e.incoming) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
        }
}

// Bytes from column 24 (six pixels of four bytes) to the row's end are set to 0xFF; the scan must
// stop at the width.
TEST(TransparencyScan, LooksNeitherPastTheWidthNorAtNaNAlpha) {
    // Visible alpha in every padding byte: the scan must not see it.
    ScanFrames f(6, 5, PixelFormatBgra8, 8, 16);
    for (HostFrame* frame : {&f.outgoing, &f.incoming})
        for (int y = 0; y < 5; ++y) std::memset(frame->row8(y) + 24, 0xFF, frame->rowBytes() - 24);
    EmptySources e = f.scan();
    EXPECT_TRUE(e.outgoing && e.incoming);

    ScanFrames g(4, 4, PixelFormatBgraFloat);
    // A NaN alpha and a negative alpha both count as transparent.
    g.outgoing.rowF(2)[1 * 4 + 3] = std::numeric_limits<float>::quiet_NaN();
    g.incoming.rowF(3)[3 * 4 + 3] = -1.0f;
    e = g.scan();
    EXPECT_TRUE(e.outgoing && e.incoming);
}

// The counter is static and keeps counting across scans: odd-numbered launches start a real
// thread, even-numbered ones fail.
bool failEveryOtherLaunch(boost::thread& thread, const boost::function<void()>& body) {
    static int calls = 0;
    return ++calls % 2 ? launchThread(thread, body) : false;
}

bool failEveryLaunch(boost::thread&, const boost::function<void()>&) { return false; }

// Rows whose scan thread could not start are scanned by the caller, so a visible pixel is found in
// any band.
TEST(TransparencyScan, ScanThreadsThatCannotStartAreScannedInPlace) {
    for (ThreadLauncher launch : {failEveryOtherLaunch, failEveryLaunch}) {
        ScanFrames f(8, 11, PixelFormatBgra8);
        EmptySources e = f.scan(launch);
        EXPECT_TRUE(e.outgoing && e.incoming);
        setAlpha(f.outgoing, 7, 10, 1);  // band 3
        setAlpha(f.incoming, 0, 3, 1);   // band 1
        e = f.scan(launch);
        EXPECT_FALSE(e.outgoing);
        EXPECT_FALSE(e.incoming);
    }
}

// ---- thumbnail flattening -----------------------------------------------------------------

TEST(Thumbnail, OnlyAn8Bit160x120FrameIsFlattenedOverGrey63) {
    // Runs with and without row padding; the padding must survive flattening.
    for (int padding : {0, 24}) {
        HostFrame out(160, 120, PixelFormatBgra8, 160 * 4 + padding);
        // Column 0 is fully transparent, column 1 opaque, and the rest half transparent at alpha
        // 128/255.
        out.fill([](int x, int y, float p[4]) {
            p[0] = 0.2f, p[1] = 0.6f, p[2] = 1.0f;
            p[3] = x == 0 ? 0.0f : x == 1 ? 1.0f : 128 / 255.0f;
        });
        flattenThumbnail(jobFor(out));
        EXPECT_TRUE(out.paddingIntact());
        for (int y : {0, 119}) {
            const uint8_t* row = out.row8(y);
            const std::vector<uint8_t> first(row, row + 8);
            // The transparent pixel becomes opaque grey 63; the opaque pixel keeps its colour,
            // 0.2, 0.6 and 1.0 times 255 giving 51, 153 and 255.
            EXPECT_EQ((std::vector<uint8_t>{63, 63, 63, 255, 51, 153, 255, 255}), first);
            // a = 128/255: B = trunc(51 a + 63 (1 - a)) = 56, R = trunc(255 a + 63 (1 - a)) = 159
            EXPECT_EQ(56, row[159 * 4 + 0]);
            // Green: trunc(153 a + 63 (1 - a)) with a = 128/255 gives 108.
            EXPECT_EQ(108, row[159 * 4 + 1]);
            EXPECT_EQ(159, row[159 * 4 + 2]);
            EXPECT_EQ(255, row[159 * 4 + 3]);
        }
    }
    // A height of 121 is not the thumbnail size, so the frame is left byte for byte as it was.
    HostFrame odd(160, 121, PixelFormatBgra8);
    odd.fillSolid(0.2f, 0.6f, 1.0f, 0.0f);
    const std::vector<uint8_t> before = odd.packedBytes();
    flattenThumbnail(jobFor(odd));
    EXPECT_EQ(before, odd.packedBytes());
}

// ---- driver checks ------------------------------------------------------------------------

TEST(DriverChecks, ExtensionIsFoundOnlyAsAWholeWord) {
    const char* fbo = "GL_EXT_framebuffer_object";
    // A name matches only between spaces or the list's ends: a longer name that starts with it, or
    // one with a prefix, does not count. An empty name, or one that holds a space, never matches.
    struct Case { const char* list; const char* name; int32_t found; } cases[] = {
        {"GL_ARB_multitexture GL_EXT_framebuffer_object GL_EXT_bgra", fbo, 1},
        {"GL_ARB_multitexture GL_EXT_framebuffer_object", fbo, 1},
        {"GL_EXT_framebuffer_object", fbo, 1},
        {"GL_EXT_framebuffer_object_extra GL_ARB_texture", fbo, 0},
        {"GL_EXT_framebuffer_object_extra GL_EXT_framebuffer_object", fbo, 1},
        {"XGL_EXT_framebuffer_object GL_ARB_x", fbo, 0},
        {"", fbo, 0},
        {"GL_A GL_B", "GL_A GL_B", 0},
        {"GL_A GL_B", "", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, hasExtensionIn(c.list, c.name)) << c.list << " / " << c.name;
    // A null extension list gives 0.
    EXPECT_EQ(0, hasExtensionIn(nullptr, fbo));
}

TEST(DriverChecks, VersionCodes) {
    // Versions from 2.1 give 0. Below that the code is 800000 plus the major number times 100 plus
    // the minor read as two digits: 1.5 gives 150, 2.05 gives 205. Text that does not start with a
    // number gives 800000.
    struct Case { const char* version; int32_t code; } cases[] = {
        {"4.5 (Compatibility Profile) Mesa 22.3.6", 0},
        {"2.1.2 NVIDIA", 0},
        {"2.1", 0},
        {"2.0 Mesa", 800200},
        {"1.5", 800150},
        {"2.05", 800205},
        {"1.1.0", 800110},
        // No number at the start: the driver cannot be trusted with the 2.0 entry points.
        {"OpenGL ES 3.2", 800000},
        {"", 800000},
        {nullptr, 800000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.code, glVersionFailureCode(parseGlVersion(c.version))) << (c.version ? c.version : "(null)");
}

// A non-null placeholder for filling every entry-point slot.
void fakeFunction() {}

TEST(DriverChecks, MissingCalledEntryPointGivesItsPosition) {
    GlFunctions gl;
    EXPECT_EQ(900001, missingEntryPointCode(gl));  // glBindFramebufferEXT comes first
    // Fill every slot, then empty single ones.
    auto* slots = reinterpret_cast<void (**)()>(&gl);
    // The cast to an array of slots is valid only if GlFunctions holds exactly one pointer per
    // entry point.
    static_assert(sizeof(GlFunctions) == glEntryPointCount * sizeof(void*), "one pointer per slot");
    for (int i = 0; i < glEntryPointCount; ++i) slots[i] = fakeFunction;
    EXPECT_EQ(0, missingEntryPointCode(gl));
    gl.glUseProgram = nullptr;
    int position = 0;
    for (int i = 0; i < glEntryPointCount; ++i)
        if (std::string(glEntryPointNames[i]) == "glUseProgram") position = i + 1;
    // The code is 900000 plus the name's 1-based position in glEntryPointNames.
    EXPECT_EQ(900000 + position, missingEntryPointCode(gl));
    gl.glUseProgram = reinterpret_cast<PFNGLUSEPROGRAMPROC>(fakeFunction);
    gl.glVertexAttrib4Nbv = nullptr;  // fetched but never called
    gl.glIsRenderbufferEXT = nullptr;
    EXPECT_EQ(0, missingEntryPointCode(gl));
    gl.glActiveTexture = nullptr;  // the last of the 111
    EXPECT_EQ(900111, missingEntryPointCode(gl));
    // Index 110 is position 111, matching the code 900111; the entries at indices 16 and 17 fix
    // their positions at 17 and 18.
    EXPECT_STREQ("glActiveTexture", glEntryPointNames[110]);
    EXPECT_STREQ("glRenderbufferStorageEXT", glEntryPointNames[16]);
    EXPECT_STREQ("glAttachShader", glEntryPointNames[17]);
}

}  // namespace
