/*
 * Drives a settings dialog's colour chips from the test thread by posting messages and polling.
 * pickColour clicks a chip and waits for the owned colour picker. It then types red, green and
 * blue into the picker's edit fields, can add a custom colour, presses a button and waits until
 * the picker is destroyed. chipShows polls screen captures until the chip's centre pixel matches a
 * colour. pickersAfterDoubleClick posts a click and double-click sequence and counts each picker
 * that opens, cancelling each one. All waiting goes through waitForOwnedWindow and waitUntil, so a
 * dialog that never responds ends in a time-out rather than a hang.
 */
#include "chip_driver.h"

#include "dialog_driver.h"

#include <colordlg.h>

#include <vector>

namespace gpubed {

using subhost::waitForOwnedWindow;
using subhost::waitUntil;

PickerVisit pickColour(HWND dialog, int chip, int r, int g, int b, int button, bool addCustom) {
    PickerVisit v;
    // Posted rather than sent, so this thread is free to find and fill in the picker while the
    // dialog's thread is handling the click.
    subhost::postClickItem(dialog, chip);
    HWND picker = waitForOwnedWindow(dialog);
    // If no picker appears, the result comes back with opened false and empty rectangles.
    if (!picker) return v;
    v.opened = true;
    GetWindowRect(picker, &v.rect);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &v.workArea, 0);
    // COLOR_RED, COLOR_GREEN and COLOR_BLUE are the colour dialog's edit fields; FALSE writes the
    // values unsigned.
    SetDlgItemInt(picker, COLOR_RED, UINT(r), FALSE);
    SetDlgItemInt(picker, COLOR_GREEN, UINT(g), FALSE);
    SetDlgItemInt(picker, COLOR_BLUE, UINT(b), FALSE);
    // Sent synchronously, so the custom colour is stored before the closing button is posted.
    if (addCustom)
        SendMessageA(picker, WM_COMMAND, MAKEWPARAM(COLOR_ADD, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(picker, COLOR_ADD)));
    PostMessageA(picker, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(picker, button)));
    waitUntil([&] { return !IsWindow(picker); });
    return v;
}

// seen starts at 0xFFFFFFFF, which no 0x00RRGGBB value equals. That value is returned if no
// capture ever succeeds within the 3000 ms limit.
uint32_t chipShows(HWND dialog, int id, uint32_t expected) {
    uint32_t seen = 0xFFFFFFFF;
    waitUntil([&] {
        std::vector<uint8_t> bgra;
        int w = 0, h = 0;
        if (!subhost::captureWindow(dialog, bgra, w, h, false)) return false;
        RECT c, d;
        GetWindowRect(GetDlgItem(dialog, id), &c);
        GetWindowRect(dialog, &d);
        // Screen centre minus the dialog's window origin gives the pixel in the capture. For
        // example, a chip spanning 100 to 140 in a dialog whose left edge is 80 gives x = 40.
        const int x = (c.left + c.right) / 2 - d.left, y = (c.top + c.bottom) / 2 - d.top;
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        const uint8_t* p = &bgra[(size_t(y) * w + x) * 4];
        // The capture's bytes run B, G, R, so they are reassembled into 0x00RRGGBB.
        seen = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        return seen == expected;
    }, 3000);
    return seen;
}

int pickersAfterDoubleClick(HWND dialog, int chip) {
    // A double click on a button: down, up, double-click down, up. The chip's press gives
    // BN_CLICKED, the double click BN_DOUBLECLICKED; only the first may open a picker.
    HWND button = GetDlgItem(dialog, chip);
    PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    PostMessageA(button, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    int opened = 0;
    for (;;) {
        // The first picker gets 5000 ms to appear and later ones 1500 ms. Each picker is cancelled
        // and its closing awaited before the next wait.
        HWND picker = waitForOwnedWindow(dialog, opened ? 1500 : 5000);
        if (!picker) break;
        ++opened;
        PostMessageA(picker, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(picker, IDCANCEL)));
        waitUntil([&] { return !IsWindow(picker); });
        // Stops after a fourth picker, so the count never exceeds 4.
        if (opened > 3) break;
    }
    return opened;
}

}  // namespace gpubed
