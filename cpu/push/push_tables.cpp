// Push's parameter record with its defaults and controls, and its settings dialog.
#include "push_params.h"
#include "push_render.h"
#include "cpu_transition.h"
#include "ease_curve.h"

#include <cstddef>

using namespace cpufx;

namespace {

// The index of a PushParams field in int32 words, used only by the order checks below.
#define WORD_AT(field) (offsetof(PushParams, field) / sizeof(int32_t))

// In record order.
const ParamWord words[] = {
    checkWord("motionBlur", 1, CheckBoxId),
    sliderWord("blur", 26, 301, 0, 100),
    comboWord("ease", easeInAndOut, EaseComboId, easeCurveNames),
    colorWord("alphaSubcolor", 0, ColorChip1Id),
};
// One row per record word: four rows of 4 bytes must make up the 16-byte record.
static_assert(sizeof words / sizeof words[0] * sizeof(int32_t) == sizeof(PushParams),
              "one row per record word");
// motionBlur is word 0 because it is first in the struct. The other three fields are checked
// against the position of their rows.
static_assert(WORD_AT(blur) == 1 && WORD_AT(ease) == 2 && WORD_AT(alphaSubcolor) == 3,
              "rows in record order");

const int staticLimit = 150, controlLimit = 50;

// The scroll bar's id 301 is the same number that appears in the blur sliderWord row.
const DialogItem items[] = {
    {StaticClass, PlainItemStyle, 15, 20, 50, 15, LabelTextId, "Motion blur", staticLimit},
    {ButtonClass, CheckBoxStyle, 80, 20, 100, 10, CheckBoxId, " ", controlLimit},
    {StaticClass, PlainItemStyle, 15, 42, 50, 15, LabelTextId, "Blur", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 40, 160, 10, 301, "BlurSlider", controlLimit},
    {StaticClass, CentredItemStyle, 255, 42, 30, 10, 201, "10", staticLimit},
    {StaticClass, PlainItemStyle, 15, 64, 50, 15, LabelTextId, "Ease", staticLimit},
    {ComboBoxClass, DropDownListStyle, 80, 64, 100, 100, EaseComboId, "wer", controlLimit},
    {StaticClass, PlainItemStyle, 15, 92, 50, 15, LabelTextId, "Alpha subcolor", staticLimit},
    {ButtonClass, ColorChipStyle, 80, 90, 28, 14, ColorChip1Id, "Colorzsss", controlLimit},
    {ButtonClass, CentredItemStyle, 100, 123, 45, 14, IDOK, "OK", controlLimit},
    {ButtonClass, PlainItemStyle, 155, 123, 45, 14, IDCANCEL, "Cancel", controlLimit},
};

}  // namespace

// Joins the parameter rows, the dialog items and push::renderFrame into cpufx::cpuTransition.
const CpuTransition cpufx::cpuTransition =
    describeTransition("Ombrix Push", words, 300, 158, items, push::renderFrame);
