// Chaos's parameter record with its defaults and sliders, and its settings dialog.
#include "chaos_params.h"
#include "chaos_render.h"
#include "cpu_transition.h"

#include <cstddef>

using namespace cpufx;

namespace {

// A field's index in the record in int32 words: pattern at byte offset 12 is word 3.
#define WORD_AT(field) (offsetof(ChaosParams, field) / sizeof(int32_t))

// In record order. The RGB Split value text is written signed while scrolling only.
const ParamWord words[] = {
    sliderWord("chaos", 32, 301, 0, 100),
    sliderWord("centerOfTransition", 0, 304, -50, 50, TextSign::signedText, TextSign::signedText),
    sliderWord("hVsV", 35, 303, 0, 100),
    sliderWord("pattern", 1, 305, 1, 20),
    sliderWord("rgbSplit", 16, 302, 0, 100, TextSign::unsignedText, TextSign::signedText),
};
// Five rows of four bytes must equal the 20-byte record.
static_assert(sizeof words / sizeof words[0] * sizeof(int32_t) == sizeof(ChaosParams),
              "one row per record word");
// Pins three fields' word positions, the positions the rows above are listed in.
static_assert(WORD_AT(centerOfTransition) == 1 && WORD_AT(pattern) == 3 && WORD_AT(rgbSplit) == 4,
              "rows in record order");

// The last field of each item: 150 for the static texts, 50 for the scroll bars and buttons.
const int staticLimit = 150, controlLimit = 50;

// Scroll bar ids 301 to 305 match the sliderWord ids (chaos 301, rgbSplit 302, hVsV 303,
// centerOfTransition 304, pattern 305); each value text 201 to 205 sits at x 255, right of its
// bar, and the rows run in screen order, not record order.
const DialogItem items[] = {
    {StaticClass, PlainItemStyle, 15, 22, 50, 15, LabelTextId, "Chaos", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 20, 160, 10, 301, "Zchaos", controlLimit},
    {StaticClass, CentredItemStyle, 255, 22, 30, 10, 201, "10", staticLimit},
    {StaticClass, PlainItemStyle, 15, 46, 50, 20, LabelTextId, "RGB Split", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 44, 160, 10, 302, "ZRGBS", controlLimit},
    {StaticClass, CentredItemStyle, 255, 46, 30, 10, 202, "20", staticLimit},
    {StaticClass, PlainItemStyle, 15, 70, 50, 15, LabelTextId, "H vs V", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 68, 160, 10, 303, "zHVSV", controlLimit},
    {StaticClass, CentredItemStyle, 255, 70, 30, 10, 203, "20", staticLimit},
    {StaticClass, PlainItemStyle, 15, 90, 50, 15, LabelTextId, "Center of Transition", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 92, 160, 10, 304, "ZCOZ", controlLimit},
    {StaticClass, CentredItemStyle, 255, 94, 30, 10, 204, "20", staticLimit},
    {StaticClass, PlainItemStyle, 15, 118, 50, 15, LabelTextId, "Pattern", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 116, 160, 10, 305, "ZPattern", controlLimit},
    {StaticClass, CentredItemStyle, 255, 118, 30, 10, 205, "20", staticLimit},
    {ButtonClass, CentredItemStyle, 100, 140, 45, 14, IDOK, "OK", controlLimit},
    {ButtonClass, PlainItemStyle, 155, 140, 45, 14, IDCANCEL, "Cancel", controlLimit},
};

}  // namespace

// The dialog is 300 by 168; the buttons at y 140, 14 high, end at 154.
const CpuTransition cpufx::cpuTransition =
    describeTransition("Ombrix Chaos", words, 300, 168, items, chaos::renderFrame);
