/*
 * Builds an in-memory dialog template from the current transition's item table and runs it
 * modally, moving values between the controls and the working copy dialogValues, which is indexed
 * like the transition's record words. On initialisation, sliders, check boxes and combo boxes are
 * loaded from dialogValues; scrolling changes only the bar and its value text. OK copies those
 * controls back and ends the dialog with 0, while Cancel ends it with 1. A colour picked from a
 * chip is written into dialogValues at once, even if the dialog is later cancelled. An optional
 * afterMessage hook sees every message along with the engine's answer and may replace it.
 */
#include "cpu_dialog.h"

#include <commdlg.h>

#include <cstring>

namespace cpufx {

// Read when the dialog initialises and when chips are painted; written by OK and by the colour
// picker.
int32_t dialogValues[maxParamWords];
// The picker's custom colours live here, so they persist between pickers.
COLORREF customColors[16];

static_assert(sizeof(CHOOSECOLORA) == 72, "the colour picker's structure is 72 bytes");

namespace {

// Writes the template into a block, refusing anything that would not fit in it.
class TemplateWriter {
public:
    // Positions are kept as integers, so the room checks are plain subtractions. Once any write
    // fails, ok_ stays false and every later write does nothing.
    TemplateWriter(void* block, size_t size)
        : base_(reinterpret_cast<uintptr_t>(block)), at_(base_), end_(base_ + size) {}

    bool ok() const { return ok_; }
    // Zero signals failure, which runSettingsDialog treats as having no template.
    size_t used() const { return ok_ ? at_ - base_ : 0; }

    // Each item template in memory must start on a 4-byte boundary.
    void align() { at_ = alignPointer(at_, 4); if (at_ > end_) ok_ = false; }

    template <typename T>
    void put(T value) {
        // The caption and item titles go through text(), not here.
        if (!ok_ || end_ - at_ < sizeof value) { ok_ = false; return; }
        std::memcpy(reinterpret_cast<void*>(at_), &value, sizeof value);
        at_ += sizeof value;
    }

    // The text as UTF-16 from the ANSI code page, NUL included, within `limit` units. A text
    // that does not convert would leave the template without its terminator: refuse it.
    void text(const char* s, int limit) {
        if (!ok_) return;
        const size_t room = (end_ - at_) / sizeof(WCHAR);
        // With a length of -1, the NUL is counted. If the buffer is too small, the conversion
        // returns 0, so a title longer than limit - 1 fails the whole template rather than being
        // cut short.
        const int units = MultiByteToWideChar(CP_ACP, 0, s, -1, reinterpret_cast<LPWSTR>(at_),
                                              int(room < size_t(limit) ? room : size_t(limit)));
        if (units <= 0) { ok_ = false; return; }
        at_ += size_t(units) * sizeof(WCHAR);
    }

private:
    uintptr_t base_, at_, end_;
    bool ok_ = true;
};

// GetScrollInfo and SetScrollInfo need cbSize set; the zeroing clears the unused fields.
SCROLLINFO scrollInfo(UINT mask) {
    SCROLLINFO info;
    std::memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    info.fMask = mask;
    return info;
}

const uint32_t dialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME | DS_3DLOOK;
static_assert(dialogStyle == 0x80C80884, "dialog style");
const int captionLimit = 50;

// The record word edited by control `id` of the given kind, or -1.
int wordOf(unsigned id, ControlKind kind) {
    for (size_t i = 0; i < cpuTransition.wordCount; ++i)
        if (cpuTransition.words[i].control == kind && cpuTransition.words[i].controlId == id)
            return int(i);
    return -1;
}

void showValue(HWND dialog, const ParamWord& slider, int position, TextSign sign) {
    // The value text's id is the slider's id minus ValueTextOffset. The sign setting decides
    // whether the position is printed as signed.
    SetDlgItemInt(dialog, slider.controlId - ValueTextOffset, UINT(position),
                  sign == TextSign::signedText);
}

void initSliders(HWND dialog) {
    for (size_t i = 0; i < cpuTransition.wordCount; ++i) {
        const ParamWord& w = cpuTransition.words[i];
        if (w.control != ControlKind::slider) continue;
        HWND bar = GetDlgItem(dialog, w.controlId);
        SendMessageA(bar, SBM_SETRANGE, WPARAM(w.minimum), LPARAM(w.maximum));
        // A stored word outside the range is clamped by the control, so the displayed value may
        // differ from dialogValues until OK.
        SendMessageA(bar, SBM_SETPOS, WPARAM(dialogValues[i]), FALSE);
        // Write back what the control accepted, with redraw, so the thumb shows it.
        SCROLLINFO info = scrollInfo(SIF_ALL);
        GetScrollInfo(bar, SB_CTL, &info);
        SetScrollInfo(bar, SB_CTL, &info, TRUE);
        showValue(dialog, w, info.nPos, w.initialText);
    }
}

void initChoices(HWND dialog) {
    for (size_t i = 0; i < cpuTransition.wordCount; ++i) {
        const ParamWord& w = cpuTransition.words[i];
        HWND control = GetDlgItem(dialog, w.controlId);
        if (w.control == ControlKind::checkBox) {
            // Only a value of exactly 1 checks the box; any other value leaves it unchecked.
            SendMessageA(control, BM_SETCHECK, dialogValues[i] == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
        } else if (w.control == ControlKind::comboBox) {
            for (int c = 0; c < w.choiceCount; ++c)
                SendMessageA(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(w.choices[c]));
            // A word outside the list selects nothing (the control refuses the index).
            SendMessageA(control, CB_SETCURSEL, WPARAM(dialogValues[i]), 0);
        }
    }
}

void scrollSlider(HWND dialog, HWND bar, int code) {
    // A scroll bar with no slider word is ignored.
    const int index = wordOf(unsigned(GetDlgCtrlID(bar)), ControlKind::slider);
    if (index < 0) return;
    const ParamWord& w = cpuTransition.words[index];
    SCROLLINFO info = scrollInfo(SIF_ALL);
    GetScrollInfo(bar, SB_CTL, &info);
    int position = info.nPos;
    switch (code) {
    // Line and page moves use the word's own steps. Other codes, such as SB_ENDSCROLL, keep the
    // position and just redisplay it.
    case SB_LINELEFT: position -= w.lineStep; break;
    case SB_LINERIGHT: position += w.lineStep; break;
    case SB_PAGELEFT: position -= w.pageStep; break;
    case SB_PAGERIGHT: position += w.pageStep; break;
    case SB_THUMBPOSITION:
    // nTrackPos is valid because SIF_ALL includes SIF_TRACKPOS.
    case SB_THUMBTRACK: position = info.nTrackPos; break;
    default: break;
    }
    // The control clamps the position into its range; show what it kept.
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    GetScrollInfo(bar, SB_CTL, &info);
    showValue(dialog, w, info.nPos, w.scrollText);
}

void commitControls(HWND dialog) {
    for (size_t i = 0; i < cpuTransition.wordCount; ++i) {
        const ParamWord& w = cpuTransition.words[i];
        HWND control = GetDlgItem(dialog, w.controlId);
        if (w.control == ControlKind::slider) {
            SCROLLINFO info = scrollInfo(SIF_ALL);
            GetScrollInfo(control, SB_CTL, &info);
            dialogValues[i] = info.nPos;
        } else if (w.control == ControlKind::checkBox) {
            // Any non-zero state, including indeterminate, is stored as 1.
            dialogValues[i] = SendMessageA(control, BM_GETCHECK, 0, 0) != 0 ? 1 : 0;
        } else if (w.control == ControlKind::comboBox) {
            // -1 (CB_ERR) when nothing is selected.
            dialogValues[i] = int32_t(SendMessageA(control, CB_GETCURSEL, 0, 0));
        }
    }
}

void pickColor(HWND dialog, unsigned chipId, int index) {
    CHOOSECOLORA choose;
    std::memset(&choose, 0, sizeof choose);
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = dialog;
    // The record word and the picker's COLORREF keep red and blue in opposite bytes, so
    // swapRedBlue converts in both directions.
    choose.rgbResult = swapRedBlue(uint32_t(dialogValues[index]));
    choose.lpCustColors = customColors;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
    // Chip 1 gets colorDialogHook and every other chip gets colorDialogHook2; both centre the
    // picker in the same way.
    choose.lpfnHook = chipId == ColorChip1Id ? colorDialogHook : colorDialogHook2;
    // Only a return of exactly 1 is taken as a pick; cancelling leaves the word unchanged.
    if (ChooseColorA(&choose) != 1) return;
    // The colour lands in the working copy at once; only OK takes it into the record.
    dialogValues[index] = int32_t(swapRedBlue(choose.rgbResult));
    // Repaints the dialog so the owner-drawn chip shows the new colour immediately.
    InvalidateRect(dialog, nullptr, TRUE);
    UpdateWindow(dialog);
}

void paintChip(const DRAWITEMSTRUCT& item) {
    const int index = wordOf(item.CtlID, ControlKind::colorChip);
    if (index < 0) return;
    // A brush is created for each paint and deleted after use.
    HBRUSH brush = CreateSolidBrush(swapRedBlue(uint32_t(dialogValues[index])));
    FillRect(item.hDC, &item.rcItem, brush);
    FrameRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DeleteObject(brush);
}

UINT_PTR centrePicker(HWND picker, UINT message) {
    if (message != WM_INITDIALOG) return 0;
    RECT window, work;
    GetWindowRect(picker, &window);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // Centred in the work area's size, measured from the screen origin.
    const int x = ((work.right - work.left) - (window.right - window.left)) / 2;
    const int y = ((work.bottom - work.top) - (window.bottom - window.top)) / 2;
    SetWindowPos(picker, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return 1;
}

}  // namespace

// Rounds up to a multiple of n, which must be a power of two; for example, 0x1006 with n = 4 gives
// 0x1008.
uintptr_t alignPointer(uintptr_t p, unsigned n) { return (p + n - 1) & -uintptr_t(n); }

size_t buildDialogTemplate(void* block, size_t size, const char* caption,
                           const CpuTransition& transition) {
    TemplateWriter out(block, size);
    // Header: style, then extended style, item count, position (10, 10) and size; then the menu,
    // class and caption fields.
    out.put<uint32_t>(dialogStyle);
    out.put<uint32_t>(0);
    // The item count is a 16-bit field.
    out.put<uint16_t>(uint16_t(transition.itemCount));
    out.put<int16_t>(10);
    out.put<int16_t>(10);
    out.put<int16_t>(transition.dialogWidth);
    out.put<int16_t>(transition.dialogHeight);
    out.put<uint16_t>(0);  // no menu
    out.put<uint16_t>(0);  // the standard dialog class
    out.text(caption, captionLimit);
    for (size_t i = 0; i < transition.itemCount; ++i) {
        const DialogItem& item = transition.items[i];
        out.align();
        out.put<uint32_t>(item.style);
        out.put<uint32_t>(0);
        out.put<int16_t>(item.x);
        out.put<int16_t>(item.y);
        out.put<int16_t>(item.cx);
        out.put<int16_t>(item.cy);
        out.put<uint16_t>(item.id);
        // 0xFFFF marks the next word as a predefined class atom rather than a class name.
        out.put<uint16_t>(0xFFFF);
        out.put<uint16_t>(item.classAtom);
        out.text(item.title, item.titleLimit);
        out.put<uint16_t>(0);  // no creation data
    }
    return out.used();
}

const char* dialogCaption(const CpuTransition& transition, const char* given) {
    return transition.dialog.fixedCaption ? transition.dialog.fixedCaption : given;
}

INT_PTR runSettingsDialog(HINSTANCE instance, HWND owner, const char* caption) {
    // With GMEM_FIXED, the lock returns the block's own address. That address stays valid until
    // GlobalFree, so bytes is still used after GlobalUnlock.
    HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, dialogTemplateBytes);
    if (!block) return -1;
    void* bytes = GlobalLock(block);
    const size_t used = buildDialogTemplate(bytes, dialogTemplateBytes,
                                            dialogCaption(cpuTransition, caption), cpuTransition);
    GlobalUnlock(block);
    if (!used) {
        GlobalFree(block);
        return -1;
    }
    const INT_PTR result = DialogBoxIndirectParamA(
        instance, static_cast<LPCDLGTEMPLATEA>(bytes), owner, settingsDialogProc, 0);
    GlobalFree(block);
    return result;
}

int sliderPosition(HWND dialog, unsigned id) {
    SCROLLINFO info = scrollInfo(SIF_POS);
    GetScrollInfo(GetDlgItem(dialog, int(id)), SB_CTL, &info);
    return info.nPos;
}

// Sets the position, reads back the value the control actually kept and displays it. For example,
// 130 asked of a 0..100 slider returns 100.
int setSliderPosition(HWND dialog, unsigned id, int position, TextSign sign) {
    HWND bar = GetDlgItem(dialog, int(id));
    SCROLLINFO info = scrollInfo(SIF_POS);
    info.nPos = position;
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    GetScrollInfo(bar, SB_CTL, &info);
    SetDlgItemInt(dialog, int(id) - ValueTextOffset, UINT(info.nPos), sign == TextSign::signedText);
    return info.nPos;
}

namespace {

INT_PTR engineAnswer(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        initSliders(dialog);
        initChoices(dialog);
        return TRUE;
    case WM_HSCROLL:
        scrollSlider(dialog, reinterpret_cast<HWND>(lParam), LOWORD(wParam));
        // Returns FALSE so the message counts as not processed.
        return FALSE;
    case WM_COMMAND: {
        const unsigned id = LOWORD(wParam);
        if (id == IDOK) {
            commitControls(dialog);
            EndDialog(dialog, 0);
            return TRUE;
        }
        if (id == IDCANCEL) {
            EndDialog(dialog, 1);
            return TRUE;
        }
        // Any other command counts as a chip click only when its id belongs to a colour-chip word.
        const int chip = wordOf(id, ControlKind::colorChip);
        if (chip < 0) return FALSE;
        pickColor(dialog, id, chip);
        return TRUE;
    }
    case WM_DRAWITEM:
        paintChip(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

INT_PTR CALLBACK settingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const INT_PTR answer = engineAnswer(dialog, message, wParam, lParam);
    const DialogAfterMessage after = cpuTransition.dialog.afterMessage;
    // When afterMessage is set, its result replaces the engine's answer.
    return after ? after(dialog, message, wParam, lParam, answer) : answer;
}

// Both hooks centre the picker once, on WM_INITDIALOG, and leave every other message to the
// default handling.
UINT_PTR CALLBACK colorDialogHook(HWND picker, UINT message, WPARAM, LPARAM) {
    return centrePicker(picker, message);
}

UINT_PTR CALLBACK colorDialogHook2(HWND picker, UINT message, WPARAM, LPARAM) {
    return centrePicker(picker, message);
}

}  // namespace cpufx
