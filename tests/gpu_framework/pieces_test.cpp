// Framework pieces shared by the GPU transitions, tested directly.
#include "angled_wipe.h"
#include "color_chip.h"
#include "cubic_blend.h"
#include "gpu_transition.h"
#include "transparency_scan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

using namespace gpufx;

namespace {

// The third and fourth arguments are inclusive bounds: 0 and 100 pass for percent while 101 and -1
// do not, and both int32 extremes fail every ranged word. An unchecked word passes any value,
// INT_MIN included.
TEST(LoadRules, RangesOfEveryShape) {
    const ValueWord percent = rangedWord("percent", 40, 0, 100, 40);
    const ValueWord blocks = rangedWord("blocks", 64, 1, 192, 32);
    const ValueWord centred = rangedWord("centre", 0, -50, 50, 0);
    const ValueWord free = uncheckedWord("free", 40);
    const struct { const ValueWord* w; int32_t value; bool kept; } cases[] = {
        {&percent, 0, true}, {&percent, 100, true}, {&percent, 101, false}, {&percent, -1, false},
        {&percent, INT_MIN, false}, {&percent, INT_MAX, false},
        {&blocks, 1, true}, {&blocks, 192, true}, {&blocks, 0, false}, {&blocks, 193, false},
        {&blocks, -1, false}, {&blocks, INT_MIN, false},
        {&centred, -50, true}, {&centred, 50, true}, {&centred, 0, true}, {&centred, -51, false},
        {&centred, 51, false}, {&centred, INT_MAX, false}, {&centred, INT_MIN, false},
        {&free, INT_MIN, true}, {&free, 250, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.kept, passesLoadRule(*c.w, c.value)) << c.w->name << " " << c.value;
}

// Each ranged word carries a built-in value (second argument) and a value that replaces a file
// word failing its range (last argument). From the file, 0 fails 1..192 and becomes 32, -51
// becomes 7, and the unchecked 250 stays. The built-in path ignores the record and writes 64, 0
// and 5. Either way words 3 and 4, beyond the three value words, become -1, and the last of the
// six is left as it was.
TEST(LoadRules, NewRecordFromFileOrBuiltIn) {
    const ValueWord words[] = {rangedWord("a", 64, 1, 192, 32), rangedWord("b", 0, -50, 50, 7),
                               uncheckedWord("c", 5)};
    const GpuTransition t = {"T", "T.bin", 6, 3, words};
    int32_t record[6] = {0, -51, 250, 9, 9, 0x5a5a};
    fillNewRecord(t, true, record);
    EXPECT_EQ((std::vector<int32_t>{32, 7, 250, -1, -1, 0x5a5a}), std::vector<int32_t>(record, record + 6));
    fillNewRecord(t, false, record);
    EXPECT_EQ((std::vector<int32_t>{64, 0, 5, -1, -1, 0x5a5a}), std::vector<int32_t>(record, record + 6));
}

// Begin and end lie r + 0.5 from the centre on opposite sides. At 0 degrees begin sits at y = 1 +
// r and end at y = -r; each further 90 degrees turns both a quarter round, so 90 puts begin at x =
// 1 + r.
TEST(AngledWipe, EndPointsAroundTheCentre) {
    const float r = 16.0f / 9.0f;
    const struct { float angle; float bx, by, ex, ey; } cases[] = {
        {0, 0.5f, 1 + r, 0.5f, -r},
        {90, 1 + r, 0.5f, -r, 0.5f},
        {180, 0.5f, -r, 0.5f, 1 + r},
        {270, -r, 0.5f, 1 + r, 0.5f},
    };
    for (const auto& c : cases) {
        const WipePoints w = angledWipePoints(c.angle, r);
        EXPECT_NEAR(c.bx, w.begin.x, 1e-6) << c.angle;
        EXPECT_NEAR(c.by, w.begin.y, 1e-6) << c.angle;
        EXPECT_NEAR(c.ex, w.end.x, 1e-6) << c.angle;
        EXPECT_NEAR(c.ey, w.end.y, 1e-6) << c.angle;
    }
    // 45 degrees: begin up and right of the centre, end opposite, both r + 0.5 away.
    const WipePoints w = angledWipePoints(45, 1.0f);
    EXPECT_GT(w.begin.x, 0.5f);
    EXPECT_GT(w.begin.y, 0.5f);
    EXPECT_NEAR(1.5, std::hypot(w.begin.x - 0.5, w.begin.y - 0.5), 1e-6);
    EXPECT_NEAR(1.5, std::hypot(w.end.x - 0.5, w.end.y - 0.5), 1e-6);
    // The rounding steps as fixed: x rounded before and after the 0.5 is added.
    const float theta = float(-(45.0 / 360.0 * 2.0 * 3.14159265358979323846 - 3.14159265358979323846));
    EXPECT_EQ(float(0.5 - double(float(double(std::sin(theta)) * -1.5))), w.begin.x);
    // Unlike x, y is summed in double and rounded to float once; EXPECT_EQ needs exactly this
    // rounding.
    EXPECT_EQ(float(0.5 + double(std::cos(theta)) * -1.5), w.begin.y);
}

// The curve matches 4t³ at 0.25, giving 0.0625, and 1 - 4(1 - t)³ at 0.75, giving 0.9375. The loop
// checks that it never falls across a hundred steps.
TEST(CubicBlend, EndsMiddleAndBothHalves) {
    EXPECT_EQ(0.0f, cubicBlend(0.0f));
    EXPECT_EQ(0.5f, cubicBlend(0.5f));
    EXPECT_EQ(1.0f, cubicBlend(1.0f));
    EXPECT_EQ(0.25f * 0.25f * 0.25f * 4.0f, cubicBlend(0.25f));
    EXPECT_EQ(float(1.0 - 4.0 * 0.25 * 0.25 * 0.25), cubicBlend(0.75f));
    float previous = 0;
    for (int i = 1; i <= 100; ++i) {
        const float b = cubicBlend(i / 100.0f);
        EXPECT_GE(b, previous);
        previous = b;
    }
}

// Record colours hold red in bits 16..23 and blue in bits 0..7, while a COLORREF holds them the
// other way round, so 0x00FF0000 becomes 0x0000FF. recordColorOf undoes the swap, and colorBits
// only masks off the top byte.
TEST(ColorChip, ColoursSwapRedAndBlueAndKeepOnly24Bits) {
    EXPECT_EQ(COLORREF(0x0000FF), colorRefOf(0x00FF0000));
    EXPECT_EQ(COLORREF(0x7F0000), colorRefOf(0x0000007F));
    EXPECT_EQ(COLORREF(0x563412), colorRefOf(int32_t(0xFF123456)));  // bits 24..31 are not a colour
    EXPECT_EQ(COLORREF(0x563412), colorRefOf(INT_MIN | 0x123456));
    EXPECT_EQ(0x00FF0000, recordColorOf(RGB(255, 0, 0)));
    EXPECT_EQ(0x00123456, recordColorOf(colorRefOf(0x00123456)));
    EXPECT_EQ(0x00123456, colorBits(int32_t(0xFF123456)));
}

// The corner is the work area's origin plus half the size difference, divided as ints. For example
// (1024 - 300) / 2 = 362, moved by 100 to 462 when the area starts at x = 100. A 201-wide area
// gives -99 / 2 = -49 rather than -50.
TEST(ColorChip, PickerCentredInTheWorkAreaWithItsOrigin) {
    const RECT window{0, 0, 300, 200};
    const struct { RECT work; LONG x, y; } cases[] = {
        {{0, 0, 1024, 768}, 362, 284},
        {{100, 40, 1124, 808}, 462, 324},  // task bar on the left and at the top
        {{-1024, 0, 0, 768}, -662, 284},   // a monitor left of the primary one
        {{0, 0, 201, 101}, -49, -49},      // smaller than the picker: truncated toward zero
    };
    for (const auto& c : cases) {
        const POINT at = centredIn(c.work, window);
        EXPECT_EQ(c.x, at.x);
        EXPECT_EQ(c.y, at.y);
    }
}

// A null pixel pointer marks its side as empty in both formats, while a fully opaque frame (alpha
// 0xFF, or 1.0 in every float) is not empty.
TEST(TransparencyScan, NullPixelsCountAsAnEmptyClip) {
    std::vector<uint32_t> visible(12 * 9, 0xFF000000u);
    for (bool eightBit : {true, false}) {
        std::vector<float> visibleFloat(12 * 9 * 4, 1.0f);
        MyThreadInData job = {};
        job.width = 12, job.height = 9;
        void* pixels = eightBit ? static_cast<void*>(visible.data()) : visibleFloat.data();
        // Rows hold 12 pixels of 4 bytes (8-bit) or 16 bytes (float).
        const int32_t rowBytes = eightBit ? 48 : 192;
        const struct { void* out; void* in; bool emptyOut, emptyIn; } cases[] = {
            {nullptr, pixels, true, false}, {pixels, nullptr, false, true}, {nullptr, nullptr, true, true},
            {pixels, pixels, false, false},
        };
        for (const auto& c : cases) {
            job.outgoingPixels = c.out, job.incomingPixels = c.in;
            job.outgoingRowBytes = job.incomingRowBytes = rowBytes;
            const EmptySources e = detectEmptySources(job, eightBit);
            EXPECT_EQ(c.emptyOut, e.outgoing);
            EXPECT_EQ(c.emptyIn, e.incoming);
        }
    }
}

}  // namespace
