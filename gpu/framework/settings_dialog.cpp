/*
 * Builds and runs a modal settings dialog from a template built in memory, creating its controls
 * from a DialogLayout table. Each control shows the value of its record word in the file-scope
 * array dialogValues. WM_INITDIALOG takes the dial angle from its word and creates the controls.
 * Sliders, check boxes and combo boxes hold their state in the controls themselves, and OK writes
 * that state back into dialogValues. Set as default writes the shown values to the defaults file,
 * and Reset restores built-in defaults or a control's own reset value. The globals below hold the
 * state between messages.
 */
#include "settings_dialog.h"

#include "color_chip.h"
#include "defaults_file.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace gpufx {

// Read when the dialog opens. Sliders, check boxes, combo boxes and the dial write their words
// only on OK.
int32_t dialogValues[maxRecordWords];
// The dial's angle while the dialog is open; it reaches its word only on OK.
int32_t dialAngle;
// Set by a button press inside the dial and cleared by the button release, so mouse moves change
// the angle only during a drag.
bool dialDragging;
// The host version passed to runSettingsDialog, stored in the defaults file together with the
// values.
int32_t dialogHostVersion[2];
// The block handed to the defaults file; each word that no control sets stays -1.
int32_t defaultsBlock[maxRecordWords];

namespace {

// The template block is 1024 bytes, and the title keeps at most titleChars - 1 characters.
enum : int { templateBytes = 1024, titleChars = 50, dialogWidthUnits = 300 };
const DWORD dialogStyle = 0x80C80884;  // popup, caption, system menu, centred, modal frame, 3D look

const char* const setAsDefaultText = "Set as default";

SCROLLINFO scrollInfo(UINT mask) {
    SCROLLINFO info = {};
    // GetScrollInfo and SetScrollInfo need cbSize set, and fMask chooses which fields they touch.
    info.cbSize = sizeof info;
    info.fMask = mask;
    return info;
}

// The high bit of GetKeyState is set while the key is down.
bool shiftHeld() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

HWND createControl(HWND dialog, const char* cls, const char* text, DWORD style, int x, int y,
                   int width, int height, int id) {
    // For a child window the HMENU argument carries the control id, which GetDlgItem and
    // WM_COMMAND use.
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, dialog,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

const DialogControl* findControl(const DialogLayout& layout, ControlKind kind) {
    for (int i = 0; i < layout.controlCount; ++i)
        if (layout.controls[i].kind == kind) return &layout.controls[i];
    return nullptr;
}

const DialogControl* findControl(const DialogLayout& layout, ControlKind kind, int id) {
    for (int i = 0; i < layout.controlCount; ++i)
        if (layout.controls[i].kind == kind && layout.controls[i].id == id) return &layout.controls[i];
    return nullptr;
}

void showSliderValue(HWND dialog, int sliderId, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    // A slider's value text is the static control with id sliderId - 100, created next to the bar
    // in createControls.
    SetDlgItemTextA(dialog, sliderId - 100, text);
}

// Reads the bar's full state and writes it back with redraw, so the thumb paints once at the
// position the bar accepted; shows that position.
void settleSlider(HWND dialog, int sliderId) {
    HWND bar = GetDlgItem(dialog, sliderId);
    SCROLLINFO info = scrollInfo(SIF_ALL);
    GetScrollInfo(bar, SB_CTL, &info);
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    showSliderValue(dialog, sliderId, info.nPos);
}

int sliderPosition(HWND dialog, int sliderId) {
    SCROLLINFO info = scrollInfo(SIF_ALL);
    GetScrollInfo(GetDlgItem(dialog, sliderId), SB_CTL, &info);
    return info.nPos;
}

// Words outside 0..maxRecordWords-1, such as a negative one, are never read or written by the
// dialog.
bool editsWord(const DialogControl& c) { return c.word >= 0 && c.word < maxRecordWords; }

// The state a control shows, as its record word holds it.
int32_t controlValue(HWND dialog, const DialogControl& c) {
    switch (c.kind) {
    case ControlKind::sliderRow: return sliderPosition(dialog, c.id);
    case ControlKind::angleDial: return dialAngle;
    // Any nonzero check state counts as 1.
    case ControlKind::checkBox: return SendDlgItemMessageA(dialog, c.id, BM_GETCHECK, 0, 0) ? 1 : 0;
    case ControlKind::comboBox: {
        // A word outside the list opened with no selection; it stays as it was rather than
        // turning into CB_ERR (-1).
        const LRESULT selection = SendDlgItemMessageA(dialog, c.id, CB_GETCURSEL, 0, 0);
        return selection == CB_ERR ? dialogValues[c.word] : int32_t(selection);
    }
    case ControlKind::colorChip: return dialogValues[c.word];  // the chip edits the word itself
    default: return 0;
    }
}

void createControls(const DialogLayout& layout, HWND dialog) {
    for (int i = 0; i < layout.controlCount; ++i) {
        const DialogControl& c = layout.controls[i];
        // Controls without a word start from 0.
        const int32_t value = editsWord(c) ? dialogValues[c.word] : 0;
        switch (c.kind) {
        case ControlKind::label:
            createControl(dialog, "STATIC", c.text, 0, c.x, c.y, c.width, c.height, 0);
            break;
        case ControlKind::angleDial:
            createControl(dialog, "STATIC", c.text, SS_OWNERDRAW, c.x, c.y, c.width, c.height, c.id);
            break;
        case ControlKind::angleReadout:
            createControl(dialog, "STATIC", c.text, SS_CENTER, c.x, c.y, c.width, c.height, c.id);
            break;
        case ControlKind::sliderRow: {
            const SliderRowLayout& s = c.slider;
            // The label's x is fixed at 30, and it sits 2 units below the bar's y.
            createControl(dialog, "STATIC", c.text, 0, 30, c.y + 2, s.labelWidth, s.labelHeight, 0);
            HWND bar = createControl(dialog, "ScrollBar", c.text, WS_TABSTOP | SBS_HORZ, s.barX, c.y,
                                     c.width, c.height, c.id);
            createControl(dialog, "STATIC", c.text, 0, s.valueX, c.y + 2, 30, 30, c.id - 100);
            // The range is set before the position, so the bar clamps it. Example: with range
            // 0..100 a word of 150 shows as 100, and that is what OK later stores.
            SendMessageA(bar, SBM_SETRANGE, c.minValue, c.maxValue);
            SendMessageA(bar, SBM_SETPOS, WPARAM(value), FALSE);
            settleSlider(dialog, c.id);
            break;
        }
        case ControlKind::checkBox:
            createControl(dialog, "BUTTON", c.text, WS_TABSTOP | BS_AUTOCHECKBOX, c.x, c.y, c.width,
                          c.height, c.id);
            // Only a word of exactly 1 checks the box; any other value leaves it unchecked.
            SendDlgItemMessageA(dialog, c.id, BM_SETCHECK, value == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ControlKind::comboBox:
            createControl(dialog, "COMBOBOX", c.text, WS_TABSTOP | CBS_DROPDOWNLIST, c.x, c.y, c.width,
                          c.height, c.id);
            for (int k = 0; k < c.itemCount; ++k)
                SendDlgItemMessageA(dialog, c.id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.items[k]));
            // A word that is not a valid list index leaves no item selected, a case controlValue
            // handles.
            SendDlgItemMessageA(dialog, c.id, CB_SETCURSEL, WPARAM(value), 0);
            break;
        case ControlKind::colorChip:
            createControl(dialog, "Button", c.text, BS_OWNERDRAW, c.x, c.y, c.width, c.height, c.id);
            break;
        }
    }
    // OK and Cancel sit side by side at buttonsTop. The two flat buttons are stacked 25 units
    // apart on the right.
    const int top = layout.buttonsTop;
    createControl(dialog, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 30, top, 120, 32, IDOK);
    createControl(dialog, "Button", "Cancel", WS_TABSTOP | BS_PUSHBUTTON, 170, top, 120, 32, IDCANCEL);
    createControl(dialog, "Button", setAsDefaultText, WS_TABSTOP | BS_FLAT, 450, top - 12, 120, 18,
                  SetAsDefaultButton);
    createControl(dialog, "Button", "Reset", WS_TABSTOP | BS_FLAT, 450, top + 13, 120, 18, ResetButton);
}

void paintDial(HWND dialog, const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const COLORREF grey = RGB(100, 100, 100);
    HPEN thin = CreatePen(PS_SOLID, 1, grey);
    HPEN thick = CreatePen(PS_SOLID, 2, grey);
    HPEN needle = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, thin);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    // The rings fill a 54 x 54 box centred on (27, 27), and the needle runs from radius 17 to
    // radius 27.
    Ellipse(dc, 3, 3, 51, 51);
    SelectObject(dc, thick);
    Ellipse(dc, 0, 0, 54, 54);
    SelectObject(dc, needle);
    // Angle 0 points up and angles turn clockwise, as the y axis points down. The subtraction
    // is done in double so that no record value can overflow it.
    const float a = float((double(dialAngle) - 90.0) / 180.0 * 3.141592653589793);
    const POINT line[2] = {
        {LONG(27.0f + 17.0f * std::cos(a)), LONG(27.0f + 17.0f * std::sin(a))},
        {LONG(27.0f + 27.0f * std::cos(a)), LONG(27.0f + 27.0f * std::sin(a))},
    };
    Polyline(dc, line, 2);
    // The old pen and brush are selected back before the pens are deleted, because a pen still
    // selected into the DC must not be deleted.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(thin);
    DeleteObject(thick);
    DeleteObject(needle);
    char text[16];
    // The readout follows every repaint, so drags and Reset update it without code of their own.
    formatDialReadout(dialAngle, text);
    SetDlgItemTextA(dialog, AngleReadout, text);
}

void repaintDial(HWND dialog, const DialogControl& dial) {
    const RECT box{dial.x, dial.y, dial.x + 54, dial.y + 54};
    // Only the dial's box is invalidated. UpdateWindow paints it at once, so the needle follows a
    // drag immediately.
    InvalidateRect(dialog, &box, TRUE);
    UpdateWindow(dialog);
}

INT_PTR onMouse(const DialogLayout& layout, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const DialogControl* dial = findControl(layout, ControlKind::angleDial);
    if (!dial) return FALSE;
    // Sign-extending the coordinates keeps positions left of or above the client area negative
    // while the mouse is captured.
    const int x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
    switch (message) {
    case WM_LBUTTONDOWN:
        // A press outside the box (offsets 0..53 on each axis) is reported as handled without
        // starting a drag.
        if (x < dial->x || x > dial->x + 53 || y < dial->y || y > dial->y + 53) return TRUE;
        // With the mouse captured, moves and the release reach the dialog even when the pointer is
        // outside it.
        SetCapture(dialog);
        dialDragging = true;
        break;
    case WM_MOUSEMOVE:
        // No box test here: once the drag started, the pointer may leave the dial.
        if (!(wParam & MK_LBUTTON) || !dialDragging) return TRUE;
        break;
    default:  // WM_LBUTTONUP
        ReleaseCapture();
        dialDragging = false;
        return TRUE;
    }
    // The angle comes from the pointer's position and the dial's corner, with the Shift state
    // passed on to dialAngleAt.
    dialAngle = dialAngleAt(dial->x, dial->y, x, y, shiftHeld());
    repaintDial(dialog, *dial);
    return TRUE;
}

void onScroll(HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND bar = reinterpret_cast<HWND>(lParam);
    const int id = GetDlgCtrlID(bar);
    // Only bars with ids in SliderFirst..SliderLast are handled; any other scroll bar is ignored.
    if (!bar || id < SliderFirst || id > SliderLast) return;
    SCROLLINFO info = scrollInfo(SIF_ALL);
    GetScrollInfo(bar, SB_CTL, &info);
    // Arrow clicks step by 1, or by 10 with Shift held; page clicks always step by 10.
    const int step = shiftHeld() ? 10 : 1;
    switch (LOWORD(wParam)) {
    case SB_LINELEFT: info.nPos -= step; break;
    case SB_LINERIGHT: info.nPos += step; break;
    case SB_PAGELEFT: info.nPos -= 10; break;
    case SB_PAGERIGHT: info.nPos += 10; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: info.nPos = info.nTrackPos; break;
    default: break;
    }
    // Only the position is written. SetScrollInfo clamps it to the range, and reading it back
    // shows the clamped value. Example: at 98 of 0..100, Shift+right asks for 108 and shows 100.
    info.fMask = SIF_POS;
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    GetScrollInfo(bar, SB_CTL, &info);
    showSliderValue(dialog, id, info.nPos);
}

void onOk(const DialogLayout& layout, HWND dialog) {
    for (int i = 0; i < layout.controlCount; ++i) {
        const DialogControl& c = layout.controls[i];
        // Controls are read in layout order, so if two controls share a word the later one wins.
        if (editsWord(c)) dialogValues[c.word] = controlValue(dialog, c);
    }
    // OK ends the dialog with 0 and Cancel with 1.
    EndDialog(dialog, 0);
}

void onSetAsDefault(const GpuTransition& transition, const DialogLayout& layout, HWND dialog) {
    HWND button = GetDlgItem(dialog, SetAsDefaultButton);
    SetWindowTextA(button, "Saving...");
    UpdateWindow(button);  // the thread sleeps next; show the text first
    Sleep(400);
    // Only words inside the defaults block are set. Example: a 64-byte block covers words 0..15.
    const int words = transition.defaultsBytes() / 4;
    // Every word is filled with -1 first, so words no control sets are written as -1.
    for (int i = 0; i < maxRecordWords; ++i) defaultsBlock[i] = -1;
    for (int i = 0; i < layout.controlCount; ++i) {
        const DialogControl& c = layout.controls[i];
        if (editsWord(c) && c.word < words) defaultsBlock[c.word] = controlValue(dialog, c);
    }
    DefaultsFile(transition.defaultsFileName, transition.defaultsBytes())
        .write(dialogHostVersion[0], dialogHostVersion[1], defaultsBlock);
    SetWindowTextA(button, setAsDefaultText);
}

void onReset(const GpuTransition& transition, const DialogLayout& layout, HWND dialog) {
    for (int i = 0; i < layout.controlCount; ++i) {
        const DialogControl& c = layout.controls[i];
        if (!editsWord(c)) continue;
        // A control without its own reset value and past the value words has no built-in default,
        // so Reset skips it.
        if (!c.ownReset && c.word >= transition.valueWordCount) continue;
        const int32_t value = c.ownReset ? c.resetValue : transition.valueWords[c.word].builtInDefault;
        switch (c.kind) {
        case ControlKind::sliderRow:
            SendDlgItemMessageA(dialog, c.id, SBM_SETPOS, WPARAM(value), FALSE);
            settleSlider(dialog, c.id);
            break;
        case ControlKind::angleDial: dialAngle = value; break;
        case ControlKind::checkBox:  // unchecked, whatever the built-in default
            SendDlgItemMessageA(dialog, c.id, BM_SETCHECK,
                                c.ownReset && value == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ControlKind::comboBox: SendDlgItemMessageA(dialog, c.id, CB_SETCURSEL, WPARAM(value), 0); break;
        // A chip's word is changed directly. The invalidation below repaints the chip from it.
        case ControlKind::colorChip: dialogValues[c.word] = value; break;
        default: break;
        }
    }
    // The whole dialog is invalidated, so the dial, its readout and the chips repaint with the
    // reset values.
    InvalidateRect(dialog, nullptr, TRUE);
}

}  // namespace

INT_PTR runSettingsDialog(int32_t major, int32_t minor, HINSTANCE instance, HWND owner, const char* title) {
    dialogHostVersion[0] = major;
    dialogHostVersion[1] = minor;
    // Zero-filling makes the menu and class fields 0 and ends the title with a null character.
    HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, templateBytes);
    if (!block) return -1;
    auto* dialogTemplate = static_cast<DLGTEMPLATE*>(block);
    dialogTemplate->style = dialogStyle;
    dialogTemplate->x = 10;
    dialogTemplate->y = 10;
    dialogTemplate->cx = dialogWidthUnits;
    // The width is fixed at 300 units, and the height comes from the layout.
    dialogTemplate->cy = short(dialogLayout.heightUnits);
    // After the fixed part: no menu, the default class (both zero already), then the title.
    auto* titleField = reinterpret_cast<WCHAR*>(reinterpret_cast<char*>(block) + sizeof(DLGTEMPLATE)) + 2;
    WCHAR wide[256] = {};
    // Up to 255 characters are converted, but only the first 49 are copied. The zero-filled block
    // then ends the title, so a 60-character title shows its first 49 characters.
    MultiByteToWideChar(CP_ACP, 0, title, -1, wide, 255);
    std::memcpy(titleField, wide, (titleChars - 1) * sizeof(WCHAR));
    // The result is 0 for OK, 1 for Cancel, or -1 when the template block cannot be allocated.
    const INT_PTR result = DialogBoxIndirectParamA(instance, dialogTemplate, owner, settingsDialogProc, 0);
    GlobalFree(block);
    return result;
}

INT_PTR handleDialogMessage(const GpuTransition& transition, const DialogLayout& layout,
                            HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // A drag that ended without its button release (Enter during the drag) must not carry
        // into this opening.
        dialDragging = false;
        if (const DialogControl* dial = findControl(layout, ControlKind::angleDial))
            if (editsWord(*dial)) dialAngle = dialogValues[dial->word];
        createControls(layout, dialog);
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // For WM_DRAWITEM, wParam is the control id of the item to draw.
        if (wParam == AngleDial && findControl(layout, ControlKind::angleDial)) {
            paintDial(dialog, *item);
            return TRUE;
        }
        const DialogControl* chip = findControl(layout, ControlKind::colorChip, int(wParam));
        // FALSE leaves the drawing of an unknown item to the default handling.
        if (!chip || !editsWord(*chip)) return FALSE;
        paintColorChip(*item, dialogValues[chip->word]);
        return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        // These arrive only for clicks and moves on the dialog itself, not on its child controls,
        // unless the mouse is captured.
        return onMouse(layout, dialog, message, wParam, lParam);
    case WM_HSCROLL:
        onScroll(dialog, wParam, lParam);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: onOk(layout, dialog); break;
        case IDCANCEL: EndDialog(dialog, 1); break;
        case SetAsDefaultButton: onSetAsDefault(transition, layout, dialog); break;
        case ResetButton: onReset(transition, layout, dialog); break;
        default: {
            // A chip opens the picker on a click only: the second click of a double click
            // arrives as BN_DOUBLECLICKED and must not open it again.
            const DialogControl* chip = findControl(layout, ControlKind::colorChip, LOWORD(wParam));
            if (chip && editsWord(*chip) && HIWORD(wParam) == BN_CLICKED)
                pickChipColor(dialog, dialogValues[chip->word]);
            break;
        }
        }
        // Every command counts as handled, including ids that match no control.
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK settingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Binds the module's transition and layout to the shared message handler.
    return handleDialogMessage(gpuTransition, dialogLayout, dialog, message, wParam, lParam);
}

}  // namespace gpufx
