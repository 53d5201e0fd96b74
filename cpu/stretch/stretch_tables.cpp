// Stretch's parameter record with its defaults and controls, and its settings dialog.
#include "stretch_params.h"
#include "stretch_render.h"
#include "cpu_transition.h"

#include <cstddef>

using namespace cpufx;

namespace {

// Index of a field counted in int32 words, e.g. zoom at byte offset 8 is word 2.
#define WORD_AT(field) (offsetof(StretchParams, field) / sizeof(int32_t))

// In record order.
const ParamWord words[] = {
    sliderWord("blurAmount", 30, 303, 0, 100),
    sliderWord("dissolveLength", 60, 304, 20, 100),
    sliderWord("zoom", 85, 301, 0, 250),
    sliderWord("centerOfZoom", 0, 302, -50, 50, TextSign::signedText, TextSign::signedText),
    colorWord("alphaSubcolor", 0, ColorChip1Id),
};
// Five rows × 4 bytes must equal the 20-byte record, so a field without a row, or a row without a
// field, stops the build.
static_assert(sizeof words / sizeof words[0] * sizeof(int32_t) == sizeof(StretchParams),
              "one row per record word");
// The rows are listed in record order, not alphabetically; this checks that the later fields
// really sit at words 2, 3 and 4.
static_assert(WORD_AT(zoom) == 2 && WORD_AT(centerOfZoom) == 3 && WORD_AT(alphaSubcolor) == 4,
              "rows in record order");

// The last value of each dialog item: staticLimit on static text, controlLimit on scroll bars and
// buttons.
const int staticLimit = 150, controlLimit = 50;

// Each scroll bar id (301 zoom, 302 centre, 303 blur, 304 dissolve) matches the id given to its
// word in `words`, and the colour chip shares ColorChip1Id with alphaSubcolor; the centred statics
// 201..204 sit beside their sliders at x 255.
const DialogItem items[] = {
    {StaticClass, PlainItemStyle, 15, 22, 50, 15, LabelTextId, "Zoom", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 20, 160, 10, 301, "ZSlider", controlLimit},
    {StaticClass, CentredItemStyle, 255, 22, 30, 10, 201, "10", staticLimit},
    {StaticClass, PlainItemStyle, 15, 42, 50, 15, LabelTextId, "Center of Zoom", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 40, 160, 10, 302, "COZSlider", controlLimit},
    {StaticClass, CentredItemStyle, 255, 42, 30, 10, 202, "20", staticLimit},
    {StaticClass, PlainItemStyle, 15, 62, 50, 15, LabelTextId, "Blur Amount", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 60, 160, 10, 303, "BSlider", controlLimit},
    {StaticClass, CentredItemStyle, 255, 62, 30, 10, 203, "100", staticLimit},
    {StaticClass, PlainItemStyle, 15, 86, 50, 15, LabelTextId, "Dissolve Length", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 84, 160, 10, 304, "DLengthSlider", controlLimit},
    {StaticClass, CentredItemStyle, 255, 86, 30, 10, 204, "100", staticLimit},
    {StaticClass, PlainItemStyle, 15, 110, 50, 15, LabelTextId, "Alpha subcolor", staticLimit},
    {ButtonClass, ColorChipStyle, 80, 108, 28, 14, ColorChip1Id, "Colorzsss", controlLimit},
    {ButtonClass, CentredItemStyle, 100, 141, 45, 14, IDOK, "OK", controlLimit},
    {ButtonClass, PlainItemStyle, 155, 141, 45, 14, IDCANCEL, "Cancel", controlLimit},
};

}  // namespace

// Ties the name, the record words, the dialog items and stretch::renderFrame into the one
// CpuTransition the framework reads.
const CpuTransition cpufx::cpuTransition =
    describeTransition("Ombrix Stretch", words, 300, 176, items, stretch::renderFrame);
