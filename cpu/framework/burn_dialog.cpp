/*
 * Defines the twelve dialog items shared by the burn transitions, and checks at compile time that
 * each record field a dialog row edits sits at the word position the row table assumes.
 */
#include "burn_dialog.h"

#include <cstddef>

namespace cpufx {

namespace {

// Word index of a BurnParams field. If the struct is reordered, the checks below fail the build
// rather than letting a control edit the wrong word.
#define WORD_AT(field) (offsetof(BurnParams, field) / sizeof(int32_t))
static_assert(WORD_AT(spread) == 1 && WORD_AT(softener) == 2 && WORD_AT(color1) == 5 &&
                  WORD_AT(color2) == 6,
              "rows in record order");
#undef WORD_AT

const int staticLimit = 150, controlLimit = 50;

}  // namespace

// Each row of controls is a label, its control and, for the sliders, a centred value text (201,
// 202) beside the bar. Positions and sizes are in dialog units, written unchanged into the
// template by buildDialogTemplate.
const DialogItem burnDialogItems[12] = {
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

}  // namespace cpufx
