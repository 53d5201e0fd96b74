// Burn White's parameter record with its defaults and controls, and its settings dialog.
#include "burn_white_params.h"
#include "burn_white_render.h"
#include "cpu_transition.h"

#include <cstddef>

namespace {

#define WORD_AT(field) (offsetof(BurnWhiteParams, field) / sizeof(int32_t))

// In record order; the dialog has no control for reserved0, forceBlacksToWhites, reserved4.
const ParamWord words[] = {
    plainWord("reserved0", 4),
    sliderWord("spread", 28, 301, 0, 100, TextSign::unsignedText, TextSign::unsignedText),
    sliderWord("softener", 36, 302, 0, 100, TextSign::unsignedText, TextSign::signedText),
    plainWord("forceBlacksToWhites", 0),
    plainWord("reserved4", 0),
    colorWord("color1", 0, ColorChip1Id),
    colorWord("color2", 0, ColorChip2Id),
};
static_assert(sizeof words / sizeof words[0] * sizeof(int32_t) == sizeof(BurnWhiteParams),
              "one row per record word");
static_assert(WORD_AT(spread) == 1 && WORD_AT(softener) == 2 && WORD_AT(color1) == 5 &&
                  WORD_AT(color2) == 6,
              "rows in record order");

const int staticLimit = 150, controlLimit = 50;

const DialogItem items[] = {
    {StaticClass, PlainItemStyle, 15, 22, 50, 15, LabelTextId, "Spread", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 20, 160, 10, 301, "ZSpread", controlLimit},
    {StaticClass, CentredItemStyle, 255, 22, 30, 10, 201, "10", staticLimit},
    {StaticClass, PlainItemStyle, 15, 42, 50, 15, LabelTextId, "Softner", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 40, 160, 10, 302, "ZSoftner", controlLimit},
    {StaticClass, CentredItemStyle, 255, 42, 30, 10, 202, "20", staticLimit},
    {StaticClass, PlainItemStyle, 15, 62, 50, 15, LabelTextId, "Color 1", staticLimit},
    {ButtonClass, ColorChipStyle, 80, 60, 28, 14, ColorChip1Id, "ZColor1", controlLimit},
    {StaticClass, PlainItemStyle, 165, 62, 50, 15, LabelTextId, "Color 2", staticLimit},
    {ButtonClass, ColorChipStyle, 230, 60, 28, 14, ColorChip2Id, "ZColor2", controlLimit},
    {ButtonClass, CentredItemStyle, 100, 88, 45, 14, IDOK, "OK", controlLimit},
    {ButtonClass, PlainItemStyle, 155, 88, 45, 14, IDCANCEL, "Cancel", controlLimit},
};

}  // namespace

const CpuTransition cpuTransition =
    describeTransition("Ombrix Burn White", words, 300, 116, items, burn_white::renderFrame);
