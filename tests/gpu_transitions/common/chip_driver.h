// Driving the colour chips of a GPU dialog: the picker opened from a chip and filled in
// through its red, green and blue fields, and the colour a chip shows on the display.
#pragma once

#include <windows.h>

#include <cstdint>

namespace gpubed {

struct PickerVisit {
    bool opened = false;
    RECT rect{};      // where the picker showed
    RECT workArea{};  // the desktop's work area then
    COLORREF custom0 = 0;  // the picker's first custom colour as it opened
};

// Clicks chip `chip`, waits for the picker, sets (r, g, b) and presses `button` (IDOK or
// IDCANCEL) of the picker; `addCustom` first adds the colour to the custom colours.
PickerVisit pickColour(HWND dialog, int chip, int r, int g, int b, int button, bool addCustom = false);

// The centre colour of control `id` as 0x00RRGGBB once the display shows `expected` (or after
// a time limit), without forcing a repaint.
uint32_t chipShows(HWND dialog, int id, uint32_t expected);

// The number of pickers that open after two clicks and a double click on a chip, counted
// while each is cancelled.
int pickersAfterDoubleClick(HWND dialog, int chip);

}  // namespace gpubed
