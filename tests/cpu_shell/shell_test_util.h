// Helpers of the CPU shell tests: one settings-dialog exchange driven from a second thread,
// and a look at pixels of a window as it shows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shelltest {

// Runs `open` (a call that shows the modal dialog with `caption`) on this thread and `drive`
// on another once the dialog shows. Whatever `drive` leaves open (a picker, the dialog) is
// cancelled afterwards so a failing test never hangs. `shown` tells whether the dialog came.
int32_t exchange(const std::string& caption, const std::function<int32_t()>& open,
                 const std::function<void(HWND dialog)>& drive, bool* shown = nullptr);

// A picture of a window as it stands on the display.
struct Shot {
    std::vector<uint8_t> bgra;
    int width = 0, height = 0;
    RECT origin{};  // the window's screen rectangle
    bool take(HWND window, bool redraw = true);
    // Colour at a screen point as 0x00RRGGBB.
    uint32_t rgbAt(int screenX, int screenY) const;
    // Colour at the centre of a child window, and on its outermost pixel ring.
    uint32_t centreOf(HWND child) const;
    uint32_t cornerOf(HWND child) const;
};

// A window that takes the role of the host's main window.
HWND makeOwnerWindow();

}  // namespace shelltest
