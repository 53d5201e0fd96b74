// Blur to Color's parameter record with its defaults and controls, and its settings dialog.
#include "blur_to_color_params.h"
#include "blur_to_color_render.h"
#include "cpu_transition.h"

#include <cstddef>

using namespace cpufx;

namespace {

// Gives a record field's index in int32 words; only the static_asserts below use it.
#define WORD_AT(field) (offsetof(BlurToColorParams, field) / sizeof(int32_t))

// Rows must follow record order; the reserved5 row gives the sixth word a default of 0.
const ParamWord words[] = {
    sliderWord("blur", 20, 301, 0, 100),
    sliderWord("blurLength", 75, 302, 20, 100),
    colorWord("dipColor", 0, ColorChip2Id),
    sliderWord("dipLength", 100, 303, 20, 100),
    colorWord("alphaSubcolor", 0, ColorChip1Id),
    plainWord("reserved5", 0),
};
// The row count times four bytes must equal the 24-byte record.
static_assert(sizeof words / sizeof words[0] * sizeof(int32_t) == sizeof(BlurToColorParams),
              "one row per record word");
// Pins each middle row to its field, so a reordered row stops the build.
static_assert(WORD_AT(blurLength) == 1 && WORD_AT(dipColor) == 2 && WORD_AT(dipLength) == 3 &&
                  WORD_AT(alphaSubcolor) == 4,
              "rows in record order");

// These are the last value of each item row: 150 for static text and 50 for controls.
const int staticLimit = 150, controlLimit = 50;

// Slider ids 301 to 303 and the colour chips ColorChip2Id and ColorChip1Id match the rows of
// words; static texts 201 to 203 sit right of their sliders.
const DialogItem items[] = {
    {StaticClass, PlainItemStyle, 15, 22, 50, 15, LabelTextId, "Blur", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 20, 160, 10, 301, "BlurSlider", controlLimit},
    {StaticClass, CentredItemStyle, 255, 22, 30, 10, 201, "10", staticLimit},
    {StaticClass, PlainItemStyle, 15, 42, 50, 15, LabelTextId, "Blur Length", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 40, 160, 10, 302, "BLengthSlider", controlLimit},
    {StaticClass, CentredItemStyle, 255, 42, 30, 10, 202, "20", staticLimit},
    {StaticClass, PlainItemStyle, 15, 64, 50, 15, LabelTextId, "Dit to Color", staticLimit},
    {ButtonClass, ColorChipStyle, 80, 62, 28, 14, ColorChip2Id, "Colorz2", controlLimit},
    {StaticClass, PlainItemStyle, 15, 88, 50, 15, LabelTextId, "Dip Length", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 86, 160, 10, 303, "DLengthSlider", controlLimit},
    {StaticClass, CentredItemStyle, 255, 88, 30, 10, 203, "100", staticLimit},
    {StaticClass, PlainItemStyle, 15, 110, 50, 15, LabelTextId, "Alpha subcolor", staticLimit},
    {ButtonClass, ColorChipStyle, 80, 108, 28, 14, ColorChip1Id, "Colorzsss", controlLimit},
    {ButtonClass, CentredItemStyle, 100, 141, 45, 14, IDOK, "OK", controlLimit},
    {ButtonClass, PlainItemStyle, 155, 141, 45, 14, IDCANCEL, "Cancel", controlLimit},
};

}  // namespace

// No dialog behaviour is passed, so the dialog engine's default handling applies.
const CpuTransition cpufx::cpuTransition =
    describeTransition("Ombrix Blur to Color", words, 300, 176, items, blur_to_color::renderFrame);
