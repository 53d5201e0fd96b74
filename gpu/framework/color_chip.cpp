/*
 * Converts between record colour words and Windows COLORREF values, paints the owner-drawn chip
 * and runs the system colour picker. pickChipColor starts the picker at the record colour masked
 * to 24 bits and shares the module-wide custom colours. It writes back only a confirmed colour,
 * and the hook centres the picker in the work area.
 */
#include "color_chip.h"

#include <commdlg.h>

namespace gpufx {

// A namespace-scope array, so it is zero-initialised: all black.
COLORREF pickerCustomColors[16];

COLORREF colorRefOf(int32_t recordColor) {
    // For example, 0x12345678 is masked to 0x345678, giving RGB(0x34, 0x56, 0x78).
    const uint32_t c = uint32_t(colorBits(recordColor));
    return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

int32_t recordColorOf(COLORREF color) {
    return int32_t((uint32_t(GetRValue(color)) << 16) | (uint32_t(GetGValue(color)) << 8) |
                   GetBValue(color));
}

void paintColorChip(const DRAWITEMSTRUCT& item, int32_t recordColor) {
    // A brush is created for each paint and deleted after it; the stock black brush used for the
    // frame is not deleted.
    HBRUSH brush = CreateSolidBrush(colorRefOf(recordColor));
    FillRect(item.hDC, &item.rcItem, brush);
    FrameRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DeleteObject(brush);
}

bool pickChipColor(HWND dialog, int32_t& recordColor) {
    CHOOSECOLORA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = dialog;
    request.rgbResult = colorRefOf(recordColor);
    request.lpCustColors = pickerCustomColors;
    // CC_RGBINIT starts the picker at rgbResult, CC_FULLOPEN shows the custom-colour section, and
    // CC_ENABLEHOOK is needed for lpfnHook to be called.
    request.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
    request.lpfnHook = colorDialogHook;
    if (!ChooseColorA(&request)) return false;
    recordColor = recordColorOf(request.rgbResult);
    // Invalidates the whole dialog with erase, and UpdateWindow paints it at once, so the chip
    // shows the new colour before this returns.
    InvalidateRect(dialog, nullptr, TRUE);
    UpdateWindow(dialog);
    return true;
}

POINT centredIn(const RECT& work, const RECT& window) {
    // The work area need not start at the screen's origin (a task bar on the left or top):
    // the picker is centred in the area itself.
    const LONG x = work.left + ((work.right - work.left) - (window.right - window.left)) / 2;
    const LONG y = work.top + ((work.bottom - work.top) - (window.bottom - window.top)) / 2;
    // A work area of (0, 40)-(1920, 1080) and a 400 x 300 picker give (760, 410).
    return POINT{x, y};
}

UINT_PTR CALLBACK colorDialogHook(HWND picker, UINT message, WPARAM, LPARAM) {
    // Returning 0 leaves every other message to the picker's own handling.
    if (message != WM_INITDIALOG) return 0;
    RECT window{}, work{};
    GetWindowRect(picker, &window);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const POINT at = centredIn(work, window);
    SetWindowPos(picker, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return 1;
}

}  // namespace gpufx
