/*
 * Carries out the shell helpers: exchange hands runWithDialog a driver wrapped so that afterwards
 * any window the dialog owns is cancelled first, then the dialog itself, and it reports whether
 * the dialog appeared. Shot keeps a capture's BGRA bytes with the window's screen rectangle, so a
 * screen point maps to a byte offset.
 */
#include "shell_test_util.h"

#include "dialog_driver.h"

namespace shelltest {

int32_t exchange(const std::string& caption, const std::function<int32_t()>& open,
                 const std::function<void(HWND)>& drive, bool* shown) {
    bool came = false;
    const int32_t result = subhost::runWithDialog(
        caption, open,
        [&](HWND dialog) {
            // A null dialog means it never showed; came stays false.
            if (!dialog) return;
            came = true;
            drive(dialog);
            // Cancel whatever the driver left open: a picker first, then the dialog.
            if (HWND picker = subhost::waitForOwnedWindow(dialog, 0))
                PostMessageA(picker, WM_COMMAND, IDCANCEL, 0);
            // Give the picker up to 3000 to close before cancelling the dialog.
            subhost::waitUntil([&] { return !subhost::waitForOwnedWindow(dialog, 0); }, 3000);
            if (IsWindow(dialog)) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
    if (shown) *shown = came;
    return result;
}

bool Shot::take(HWND window, bool redraw) {
    return GetWindowRect(window, &origin) &&
           subhost::captureWindow(window, bgra, width, height, redraw);
}

uint32_t Shot::rgbAt(int screenX, int screenY) const {
    const int x = screenX - origin.left, y = screenY - origin.top;
    // A point outside the capture gives 0xFFFFFFFF, which no 0x00RRGGBB colour equals.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFF;
    const uint8_t* p = &bgra[(size_t(y) * width + x) * 4];
    // Bytes are B, G, R, A; e.g. B 0x10, G 0x20, R 0x30 gives 0x00302010, alpha dropped.
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

uint32_t Shot::centreOf(HWND child) const {
    RECT r;
    GetWindowRect(child, &r);
    return rgbAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

uint32_t Shot::cornerOf(HWND child) const {
    RECT r;
    GetWindowRect(child, &r);
    return rgbAt(r.left, r.top);
}

HWND makeOwnerWindow() {
    return CreateWindowExA(0, "STATIC", "host main window", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                           nullptr, nullptr, nullptr, nullptr);
}

}  // namespace shelltest
