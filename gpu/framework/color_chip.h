// The colour chip of the GPU dialogs: a small owner-drawn button that shows a colour word of
// `dialogValues` and opens the system colour picker, and the hook that places the picker.
#pragma once

#include <windows.h>

#include <cstdint>

namespace gpufx {

// The picker's sixteen custom colours, shared by every chip of the module and kept for the
// life of the process (all black when the module is loaded).
extern COLORREF pickerCustomColors[16];

// Record colours are 0x00RRGGBB; the system's colour value holds red in its low byte. Only
// bits 0..23 of a record word are a colour: whatever a record holds above them never reaches
// a brush, the picker or a uniform.
COLORREF colorRefOf(int32_t recordColor);
int32_t recordColorOf(COLORREF color);
inline int32_t colorBits(int32_t recordColor) { return recordColor & 0x00FFFFFF; }

// Fills the chip's rectangle with the colour and frames it in black.
void paintColorChip(const DRAWITEMSTRUCT& item, int32_t recordColor);

// Runs the picker over `dialog`, starting at `recordColor`. When the user confirms a colour,
// stores it (0x00RRGGBB) in `recordColor`, repaints the dialog and returns true; a cancelled
// picker changes nothing.
bool pickChipColor(HWND dialog, int32_t& recordColor);

// The picker's hook: at WM_INITDIALOG centres the picker in the desktop's work area, without
// changing its size or z-order, and answers 1; every other message is left to the picker (0).
UINT_PTR CALLBACK colorDialogHook(HWND picker, UINT message, WPARAM wParam, LPARAM lParam);

// Where the hook puts a window of `window`'s size in `workArea` (screen coordinates).
POINT centredIn(const RECT& workArea, const RECT& window);

}  // namespace gpufx
