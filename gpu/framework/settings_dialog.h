// The settings-dialog engine every GPU transition's dialog is built from: the in-memory
// template and modal run, slider rows, check box, combo boxes, colour chips, the angle dial
// with its read-out, and the buttons OK, Cancel, "Set as default" and "Reset". A transition
// describes its dialog as a table of controls (`describeDialog`); the module's one dialog
// procedure, `settingsDialogProc`, hands every message to `handleDialogMessage` with it.
#pragma once

#include "angle_dial.h"
#include "gpu_transition.h"

#include <windows.h>

#include <cstdint>

namespace gpufx {

// Control identifiers shared by all GPU dialogs; every label has id 0.
enum DialogControlId : int {
    SetAsDefaultButton = 160,
    ResetButton = 161,
    ColorChipFirst = 178,
    ValueTextFirst = 201,  // value text of slider id - 100
    AngleReadout = 211,
    SliderFirst = 301,
    SliderLast = 309,
    AngleDial = 400,
    CheckBoxId = 401,
    ComboFirst = 411,
};

enum class ControlKind { label, angleDial, angleReadout, sliderRow, checkBox, comboBox, colorChip };

// Where the pieces of a slider row sit, relative to the row top: label at x 30, y + 2.
struct SliderRowLayout {
    int labelWidth, labelHeight, barX, valueX;
};
constexpr SliderRowLayout standardSliderRow{120, 30, 166, 520};
constexpr SliderRowLayout narrowSliderRow{100, 30, 156, 510};

// One row of a dialog's control table, in creation order. `word` is the dialogValues entry
// (and record word) the control edits, -1 for none; Reset puts the word's built-in default
// back, or `resetValue` where the control has its own (see resetTo). Rectangles are in the
// dialog's client pixels.
struct DialogControl {
    ControlKind kind;
    int id;
    const char* text;
    int x, y, width, height;   // slider row: y is the row top, the rest comes from `slider`
    int word;
    int minValue, maxValue;    // slider range
    SliderRowLayout slider;
    const char* const* items;  // combo box item texts
    int itemCount;
    bool ownReset = false;     // Reset sets resetValue rather than the built-in default
    int32_t resetValue = 0;
};

// The same control with a Reset value of its own.
constexpr DialogControl resetTo(DialogControl c, int32_t value) {
    c.ownReset = true;
    c.resetValue = value;
    return c;
}

constexpr DialogControl labelControl(const char* text, int x, int y, int width, int height) {
    return {ControlKind::label, 0, text, x, y, width, height, -1, 0, 0, {}, nullptr, 0};
}
// The dial's box is its rectangle, always 54 x 54.
constexpr DialogControl angleDialControl(const char* text, int x, int y, int word) {
    return {ControlKind::angleDial, AngleDial, text, x, y, 54, 54, word, 0, 0, {}, nullptr, 0};
}
constexpr DialogControl angleReadoutControl(const char* text, int x, int y, int width, int height) {
    return {ControlKind::angleReadout, AngleReadout, text, x, y, width, height, -1, 0, 0, {}, nullptr, 0};
}
constexpr DialogControl sliderRowControl(int id, const char* label, int top, int word,
                                         int minValue = 0, int maxValue = 100,
                                         SliderRowLayout layout = standardSliderRow) {
    return {ControlKind::sliderRow, id, label, layout.barX, top, 320, 20, word, minValue, maxValue,
            layout, nullptr, 0};
}
constexpr DialogControl checkBoxControl(const char* text, int x, int y, int width, int height, int word) {
    return {ControlKind::checkBox, CheckBoxId, text, x, y, width, height, word, 0, 0, {}, nullptr, 0};
}
// A drop-down list; `text` is its window text (most combo boxes have none).
template <int N>
constexpr DialogControl comboBoxControl(int id, int x, int y, int width, int height, int word,
                                        const char* const (&items)[N], const char* text = "") {
    return {ControlKind::comboBox, id, text, x, y, width, height, word, 0, 0, {}, items, N};
}
// A colour chip (ids from ColorChipFirst) over the colour word `word`.
constexpr DialogControl colorChipControl(int id, const char* text, int x, int y, int width,
                                         int height, int word) {
    return {ControlKind::colorChip, id, text, x, y, width, height, word, 0, 0, {}, nullptr, 0};
}

struct DialogLayout {
    int heightUnits;                 // template height in dialog units (width is always 300)
    const DialogControl* controls;
    int controlCount;
    int buttonsTop;                  // top of OK and Cancel; the flat buttons sit beside them
};

// The dialog template's height in dialog units (its width is always 300).
struct DialogHeight {
    int units;
};
// The top of OK and Cancel in the dialog's client pixels; the flat buttons sit beside them.
struct ButtonsTop {
    int y;
};

// A transition's dialog from its table of controls.
template <int ControlCount>
constexpr DialogLayout describeDialog(const DialogControl (&controls)[ControlCount],
                                      DialogHeight height, ButtonsTop buttons) {
    return {height.units, controls, ControlCount, buttons.y};
}

// Process-wide state of the module's one dialog.
extern int32_t dialogValues[maxRecordWords];  // working copies of the edited words
extern int32_t dialAngle;                     // the dial's angle, whole degrees
extern bool dialDragging;
extern int32_t dialogHostVersion[2];          // major, minor: where "Set as default" writes
extern int32_t defaultsBlock[maxRecordWords]; // what "Set as default" writes

// Each transition's control table, and the dialog procedure that runs it.
extern const DialogLayout dialogLayout;
INT_PTR CALLBACK settingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the dialog modally: 0 after OK, 1 after Cancel, -1 when it could not be shown.
INT_PTR runSettingsDialog(int32_t major, int32_t minor, HINSTANCE instance, HWND owner, const char* title);

// The engine: handles one message of `transition`'s dialog described by `layout`; TRUE when
// handled. Reset reads the built-in defaults and "Set as default" the defaults file of
// `transition`.
INT_PTR handleDialogMessage(const GpuTransition& transition, const DialogLayout& layout,
                            HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace gpufx
