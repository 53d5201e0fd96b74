// What a CPU transition tells the framework about itself: its display name, its parameter
// record (one row per word: default and the control that edits it) and the items of its
// settings dialog. Setup, the dialog template and the dialog procedure all read these tables,
// so a transition's folder declares its numbers once and writes no dialog code of its own.
#pragma once

#include "host_interface.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace cpufx {

// The most words any CPU parameter record has room for in the dialog's working copies.
constexpr size_t maxParamWords = 16;

enum class ControlKind : uint8_t {
    none,       // the word passes through the dialog unchanged
    slider,     // a horizontal scroll bar with a value text of id - 100
    colorChip,  // an owner-drawn button that opens the system colour picker
    checkBox,   // an automatic check box: checked exactly when the word is 1; OK stores 1 or 0
    comboBox,   // a drop-down list: the word is the selected item's index; a word outside the
                // list opens with nothing selected, and OK then stores -1
};

// How a slider's value text writes the position.
enum class TextSign : uint8_t { unsignedText, signedText };

// One word of a parameter record.
struct ParamWord {
    const char* field;
    int32_t defaultValue;
    ControlKind control;
    uint16_t controlId;           // slider 301.., colour chip 178 or 179; 0 for none
    int32_t minimum, maximum;     // slider range
    int32_t lineStep, pageStep;   // slider moves per arrow and per page
    TextSign initialText;         // value text when the dialog opens
    TextSign scrollText;          // value text while scrolling
    const char* const* choices = nullptr;  // combo box items, in index order
    int choiceCount = 0;
};

constexpr ParamWord plainWord(const char* field, int32_t defaultValue) {
    return {field, defaultValue, ControlKind::none, 0, 0, 0, 0, 0,
            TextSign::unsignedText, TextSign::unsignedText};
}

constexpr ParamWord sliderWord(const char* field, int32_t defaultValue, uint16_t id,
                               int32_t minimum, int32_t maximum,
                               TextSign initialText = TextSign::unsignedText,
                               TextSign scrollText = TextSign::unsignedText,
                               int32_t lineStep = 1, int32_t pageStep = 10) {
    return {field, defaultValue, ControlKind::slider, id, minimum, maximum, lineStep, pageStep,
            initialText, scrollText};
}

// Colour words are 0x00RRGGBB.
constexpr ParamWord colorWord(const char* field, int32_t defaultValue, uint16_t id) {
    return {field, defaultValue, ControlKind::colorChip, id, 0, 0, 0, 0,
            TextSign::unsignedText, TextSign::unsignedText};
}

// A check box (1 checked, 0 not).
constexpr ParamWord checkWord(const char* field, int32_t defaultValue, uint16_t id) {
    return {field, defaultValue, ControlKind::checkBox, id, 0, 1, 0, 0,
            TextSign::unsignedText, TextSign::unsignedText};
}

// A combo box with its items.
template <size_t Count>
constexpr ParamWord comboWord(const char* field, int32_t defaultValue, uint16_t id,
                              const char* const (&choices)[Count]) {
    return {field, defaultValue, ControlKind::comboBox, id, 0, int32_t(Count) - 1, 0, 0,
            TextSign::unsignedText, TextSign::unsignedText, choices, int(Count)};
}

// Control ids shared by every CPU dialog.
enum : uint16_t {
    LabelTextId = 200,
    FirstSliderId = 301,
    ValueTextOffset = 100,  // a slider's value text has the slider's id minus this
    ColorChip1Id = 178,
    ColorChip2Id = 179,
    CheckBoxId = 401,
    ComboBoxId = 501,
};

// Window class atoms of dialog template items.
enum : uint16_t {
    ButtonClass = 0x0080,
    StaticClass = 0x0082,
    ScrollBarClass = 0x0084,
    ComboBoxClass = 0x0085,
};

// Item styles.
enum : uint32_t {
    PlainItemStyle = 0x50000000,     // WS_CHILD | WS_VISIBLE: left text, scroll bar, push button
    CentredItemStyle = 0x50000001,   // static SS_CENTER, button BS_DEFPUSHBUTTON
    ColorChipStyle = 0x5000000B,     // button BS_OWNERDRAW
    CheckBoxStyle = 0x50000003,      // button BS_AUTOCHECKBOX
    DropDownListStyle = 0x50000003,  // combo box CBS_DROPDOWNLIST
};

// One item of a dialog template, in dialog units. `titleLimit` is the conversion limit of
// the title in UTF-16 units, its NUL included.
struct DialogItem {
    uint16_t classAtom;
    uint32_t style;
    int16_t x, y, cx, cy;
    uint16_t id;
    const char* title;
    int titleLimit;
};

// What one transition's dialog does beyond the common engine (optional). `afterMessage` sees
// every message once the engine has answered it, with the engine's answer, and returns the
// answer the dialog gives: it can add behaviour (two linked sliders) or change answers (a
// procedure that answers WM_HSCROLL with 1). `fixedCaption`, when set, is the caption the
// template always carries, whatever caption the dialog is run with.
typedef INT_PTR (*DialogAfterMessage)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                      INT_PTR engineAnswer);
struct DialogBehaviour {
    DialogAfterMessage afterMessage = nullptr;
    const char* fixedCaption = nullptr;
};

// The render handler of a transition.
typedef int32_t (*RenderHandler)(EffectRecord** record);

struct CpuTransition {
    const char* displayName;  // also the settings dialog's caption
    const ParamWord* words;
    size_t wordCount;
    int16_t dialogWidth, dialogHeight;
    const DialogItem* items;
    size_t itemCount;
    RenderHandler renderFrame;
    DialogBehaviour dialog;

    int32_t recordBytes() const { return int32_t(wordCount * sizeof(int32_t)); }
};

// A transition's description from its two tables, their sizes checked at compile time.
template <size_t WordCount, size_t ItemCount>
constexpr CpuTransition describeTransition(const char* displayName,
                                           const ParamWord (&words)[WordCount],
                                           int16_t dialogWidth, int16_t dialogHeight,
                                           const DialogItem (&items)[ItemCount],
                                           RenderHandler renderFrame,
                                           DialogBehaviour dialog = DialogBehaviour()) {
    static_assert(WordCount <= maxParamWords, "record longer than the dialog's working copies");
    return {displayName, words, WordCount, dialogWidth, dialogHeight, items, ItemCount,
            renderFrame, dialog};
}

// Each CPU plug-in defines exactly one.
extern const CpuTransition cpuTransition;

}  // namespace cpufx
