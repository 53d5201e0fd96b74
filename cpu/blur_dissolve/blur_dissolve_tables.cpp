// Blur Dissolve's parameter record with its defaults and controls, and its settings dialog,
// whose two blur sliders move together while the "link" box is checked.
#include "blur_dissolve_params.h"
#include "blur_dissolve_render.h"
#include "cpu_dialog.h"
#include "cpu_transition.h"

#include <cstddef>

using namespace cpufx;

namespace {

// Gives a record field's index in int32 words, so the static_asserts below can tie the rows of
// words to the record layout.
#define WORD_AT(field) (offsetof(BlurDissolveParams, field) / sizeof(int32_t))

// Named because both the rows below and linkBlurSliders need them; 303 and 304 are the length
// sliders.
enum : uint16_t { HorizontalBlurId = 301, VerticalBlurId = 302 };

// One row per record word, in record order: name, default, control id and, for sliders, the range;
// only the vertical blur row passes TextSign arguments.
const ParamWord words[] = {
    sliderWord("horizontalBlur", 12, HorizontalBlurId, 0, 100),
    sliderWord("verticalBlur", 12, VerticalBlurId, 0, 100, TextSign::unsignedText,
               TextSign::signedText),
    checkWord("link", 1, CheckBoxId),
    sliderWord("blurLength", 100, 303, 20, 100),
    sliderWord("dissolveLength", 60, 304, 20, 100),
    colorWord("alphaSubcolor", 0, ColorChip1Id),
};
// Six rows for six words: a record field added without a row, or a row without a field, stops the
// build.
static_assert(sizeof words / sizeof words[0] * sizeof(int32_t) == sizeof(BlurDissolveParams),
              "one row per record word");
// Checks that fields sit at the word indices their rows take, so checkWord must stay third and
// colorWord last.
static_assert(WORD_AT(link) == 2 && WORD_AT(dissolveLength) == 4 && WORD_AT(alphaSubcolor) == 5,
              "rows in record order");

// These are the last value of each item row: 150 for static text and 50 for controls.
const int staticLimit = 150, controlLimit = 50;

// Each slider has a label to its left and a centred static text to its right, ids 201 to 204 in
// slider order; the link box sits between the two blur sliders.
const DialogItem items[] = {
    {StaticClass, PlainItemStyle, 15, 22, 50, 15, LabelTextId, "Horizontal Blur", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 20, 160, 10, HorizontalBlurId, "ZHBlur", controlLimit},
    {StaticClass, CentredItemStyle, 255, 22, 30, 10, 201, "10", staticLimit},
    {ButtonClass, CheckBoxStyle, 15, 37, 100, 10, CheckBoxId, "link", controlLimit},
    {StaticClass, PlainItemStyle, 15, 54, 50, 15, LabelTextId, "Vertical Blur", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 52, 160, 10, VerticalBlurId, "ZVBlur", controlLimit},
    {StaticClass, CentredItemStyle, 255, 54, 30, 10, 202, "20", staticLimit},
    {StaticClass, PlainItemStyle, 15, 76, 50, 15, LabelTextId, "Blur Length", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 74, 160, 10, 303, "ZBlurLenght", controlLimit},
    {StaticClass, CentredItemStyle, 255, 76, 30, 10, 203, "20", staticLimit},
    {StaticClass, PlainItemStyle, 15, 100, 60, 15, LabelTextId, "Dissolve Length", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 98, 160, 10, 304, "ZDissolve Length", controlLimit},
    {StaticClass, CentredItemStyle, 255, 100, 30, 10, 204, "20", staticLimit},
    {StaticClass, PlainItemStyle, 15, 122, 50, 15, LabelTextId, "Alpha sub-color", staticLimit},
    {ButtonClass, ColorChipStyle, 80, 120, 28, 14, ColorChip1Id, "ZColor1", controlLimit},
    {ButtonClass, CentredItemStyle, 100, 146, 45, 14, IDOK, "OK", controlLimit},
    {ButtonClass, PlainItemStyle, 155, 146, 45, 14, IDCANCEL, "Cancel", controlLimit},
};

// True only for a full check; an indeterminate box counts as unlinked.
bool linked(HWND dialog) { return IsDlgButtonChecked(dialog, CheckBoxId) == BST_CHECKED; }

// While the box is checked, moving either blur slider moves the other to the same place; a
// click on the box sets the horizontal slider again and, when it is now checked, copies it
// to the vertical one.
INT_PTR linkBlurSliders(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                        INT_PTR engineAnswer) {
    // Scrolls act only while linked; the slider that moved is found from lParam, the scroll bar's
    // handle.
    if (message == WM_HSCROLL && linked(dialog)) {
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        if (id == HorizontalBlurId)
            setSliderPosition(dialog, VerticalBlurId, sliderPosition(dialog, HorizontalBlurId),
                              TextSign::signedText);
        else if (id == VerticalBlurId)
            setSliderPosition(dialog, HorizontalBlurId, sliderPosition(dialog, VerticalBlurId),
                              TextSign::signedText);
    } else if (message == WM_COMMAND && LOWORD(wParam) == CheckBoxId) {
        // Sets the horizontal slider to its own position with unsigned text, and keeps the
        // returned value for the copy.
        const int h = setSliderPosition(dialog, HorizontalBlurId,
                                        sliderPosition(dialog, HorizontalBlurId),
                                        TextSign::unsignedText);
        if (linked(dialog)) setSliderPosition(dialog, VerticalBlurId, h, TextSign::signedText);
    }
    // Passes the dialog engine's answer through unchanged, so this hook only adds slider moves.
    return engineAnswer;
}

}  // namespace

// Registers the transition with its rows, dialog items, render handler and the linking hook.
const CpuTransition cpufx::cpuTransition =
    describeTransition("Ombrix Blur Dissolve", words, 300, 176, items, blur_dissolve::renderFrame,
                       DialogBehaviour{linkBlurSliders});
