// Flash's parameter record with its defaults and controls, and its settings dialog, whose
// procedure answers a few messages its own way.
#include "cpu_transition.h"
#include "flash_params.h"
#include "flash_render.h"

#include <cstddef>

using namespace cpufx;

namespace {

#define WORD_AT(field) (offsetof(FlashParams, field) / sizeof(int32_t))

const ParamWord words[] = {
    sliderWord("blur", 4, 301, 0, 100),
    sliderWord("glow", 30, 302, 0, 100),
    sliderWord("softener", 50, 303, 0, 100),
    checkWord("forceBlacksToWhites", 0, CheckBoxId),
    colorWord("alphaSubcolor", 0, ColorChip1Id),
};
static_assert(sizeof words / sizeof words[0] * sizeof(int32_t) == sizeof(FlashParams),
              "one row per record word");
static_assert(WORD_AT(glow) == 1 && WORD_AT(softener) == 2 && WORD_AT(forceBlacksToWhites) == 3 &&
                  WORD_AT(alphaSubcolor) == 4,
              "rows in record order");

const int staticLimit = 150, controlLimit = 50;

const DialogItem items[] = {
    {StaticClass, PlainItemStyle, 15, 22, 50, 15, LabelTextId, "Blur", staticLimit},
    {ScrollBarClass, PlainItemStyle, 60, 20, 180, 10, 301, "BlurSlider", controlLimit},
    {StaticClass, CentredItemStyle, 255, 22, 30, 10, 201, "10", staticLimit},
    {StaticClass, PlainItemStyle, 15, 52, 50, 15, LabelTextId, "Glow", staticLimit},
    {ScrollBarClass, PlainItemStyle, 60, 50, 180, 10, 302, "BlurSlider", controlLimit},
    {StaticClass, CentredItemStyle, 255, 52, 30, 10, 202, "10", staticLimit},
    {StaticClass, PlainItemStyle, 15, 82, 50, 15, LabelTextId, "Softner", staticLimit},
    {ScrollBarClass, PlainItemStyle, 60, 80, 180, 10, 303, "BlurSlider", controlLimit},
    {StaticClass, CentredItemStyle, 255, 82, 30, 10, 203, "10", staticLimit},
    {ButtonClass, CheckBoxStyle, 15, 110, 100, 10, CheckBoxId, "Force all blacks to whites",
     staticLimit},
    {StaticClass, PlainItemStyle, 15, 134, 50, 15, LabelTextId, "Alpha subcolor", staticLimit},
    {ButtonClass, ColorChipStyle, 80, 132, 28, 14, ColorChip1Id, "Colorzsss", controlLimit},
    {ButtonClass, CentredItemStyle, 100, 165, 45, 14, IDOK, "OK", controlLimit},
    {ButtonClass, PlainItemStyle, 155, 165, 45, 14, IDCANCEL, "Cancel", controlLimit},
};

// Flash's procedure answers a scroll with 1, and a paint request with 1 for its colour chip
// and 0 for any other control.
INT_PTR flashAnswers(HWND, UINT message, WPARAM, LPARAM lParam, INT_PTR engineAnswer) {
    if (message == WM_HSCROLL) return TRUE;
    if (message == WM_DRAWITEM)
        return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->CtlID == ColorChip1Id;
    return engineAnswer;
}

}  // namespace

// The dialog always carries its own caption, whatever it is run with.
const CpuTransition cpufx::cpuTransition =
    describeTransition("Ombrix Flash", words, 300, 200, items, flash::renderFrame,
                       DialogBehaviour{flashAnswers, "Ombrix Flash"});
