#include "dialog_driver.h"

#include "substitute_host.h"

#include <boost/thread.hpp>

#include <atomic>

namespace subhost {

namespace {

struct Search {
    std::string caption;
    HWND found;
};

BOOL CALLBACK matchWindow(HWND w, LPARAM param) {
    auto* s = reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(w)) return TRUE;
    char text[256] = {};
    GetWindowTextA(w, text, sizeof text);
    if (s->caption == text) {
        s->found = w;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

namespace {

HWND findWindow(const std::string& caption) {
    Search s{caption, nullptr};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

}  // namespace

HWND waitForWindow(const std::string& caption, int timeoutMs) {
    HWND found = nullptr;
    waitUntil([&] { return (found = findWindow(caption)) != nullptr; }, timeoutMs);
    return found;
}

int32_t runWithDialog(const std::string& caption, const std::function<int32_t()>& open,
                      const std::function<void(HWND)>& drive) {
    std::atomic<bool> returned{false};
    boost::thread driver([&] {
        HWND dialog = nullptr;
        while (!(dialog = findWindow(caption)) && !returned) Sleep(5);
        drive(dialog);
    });
    const int32_t result = open();
    returned = true;
    driver.join();
    return result;
}

void scrollItem(HWND dialog, int id, int code, int pos) {
    HWND bar = GetDlgItem(dialog, id);
    SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(bar));
}

int scrollPos(HWND dialog, int id) { return GetScrollPos(GetDlgItem(dialog, id), SB_CTL); }

void clickItem(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    if (item)
        SendMessageA(item, BM_CLICK, 0, 0);
    else
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

void postClickItem(HWND dialog, int id) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

namespace {

struct OwnedSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK matchOwned(HWND w, LPARAM param) {
    auto* s = reinterpret_cast<OwnedSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid == GetCurrentProcessId() && IsWindowVisible(w) && GetWindow(w, GW_OWNER) == s->owner) {
        s->found = w;
        return FALSE;
    }
    return TRUE;
}

// The window holding the mouse capture on `window`'s thread.
HWND captureOf(HWND window) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndCapture;
}

}  // namespace

HWND waitForOwnedWindow(HWND owner, int timeoutMs) {
    HWND found = nullptr;
    waitUntil([&] {
        OwnedSearch s{owner, nullptr};
        EnumWindows(matchOwned, reinterpret_cast<LPARAM>(&s));
        found = s.found;
        return found != nullptr;
    }, timeoutMs);
    return found;
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (done()) return true;
        if (int(GetTickCount() - start) > timeoutMs) return done();
        Sleep(5);
    }
}

void ThumbDrag::pointTo(int x, int y) {
    POINT p{x, y};
    ClientToScreen(bar_, &p);
    SetCursorPos(p.x, p.y);
}

ThumbDrag::ThumbDrag(HWND dialog, int id) : bar_(GetDlgItem(dialog, id)) {
    if (!bar_) return;
    RECT client;
    GetClientRect(bar_, &client);
    y_ = client.bottom / 2;
    // The thumb's centre from the bar's geometry: arrows at both ends, the thumb of its
    // minimum size in the track between them, placed by position within the range.
    // (Scroll-bar controls do not answer GetScrollBarInfo here.)
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(bar_, SB_CTL, &info);
    const int arrow = GetSystemMetrics(SM_CXHSCROLL), thumb = GetSystemMetrics(SM_CXHTHUMB);
    const int track = client.right - 2 * arrow - thumb;
    const int span = info.nMax - info.nMin;
    x_ = arrow + thumb / 2 + (span > 0 ? MulDiv(track, info.nPos - info.nMin, span) : 0);
    // The system's pointer goes along with every message: mouse messages the system makes
    // by itself while the button is held then agree with the ones sent here.
    pointTo(x_, y_);
    // Posted, not sent: the press starts the control's own modal tracking loop.
    PostMessageA(bar_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x_, y_));
    tracking_ = waitUntil([&] { return captureOf(bar_) == bar_; }, 3000);
}

ThumbDrag::~ThumbDrag() { release(); }

void ThumbDrag::moveTo(int dx) {
    // Sent, so the move is handled before this returns.
    if (!tracking_) return;
    dx_ = dx;
    pointTo(x_ + dx, y_);
    SendMessageA(bar_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x_ + dx, y_));
}

void ThumbDrag::release() {
    if (!tracking_) return;
    // Sent like the moves, so the release lands where the last move left the pointer; the
    // posted no-op then lets the tracking loop see that the capture has gone.
    SendMessageA(bar_, WM_LBUTTONUP, 0, MAKELPARAM(x_ + dx_, y_));
    PostMessageA(bar_, WM_NULL, 0, 0);
    waitUntil([&] { return captureOf(bar_) != bar_; }, 3000);
    tracking_ = false;
}

std::string itemText(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void mouseItem(HWND dialog, int id, UINT message, int x, int y, WPARAM keys) {
    SendMessageA(GetDlgItem(dialog, id), message, keys, MAKELPARAM(x, y));
}

bool captureWindow(HWND window, std::vector<uint8_t>& bgra, int& width, int& height, bool redraw) {
    RECT r;
    if (!GetWindowRect(window, &r)) return false;
    if (redraw) {
        SetForegroundWindow(window);
        SendMessageA(window, WM_NCACTIVATE, TRUE, 0);  // an active caption, as a user sees it
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    Sleep(300);  // let the X server show what was painted
    width = r.right - r.left;
    height = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    bgra.assign(static_cast<uint8_t*>(bits), static_cast<uint8_t*>(bits) + size_t(width) * height * 4);
    for (size_t i = 3; i < bgra.size(); i += 4) bgra[i] = 255;
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return true;
}

bool saveWindowPng(HWND window, const std::string& path) {
    std::vector<uint8_t> bgra;
    int w = 0, h = 0;
    return captureWindow(window, bgra, w, h) && writePng(path, w, h, bgra.data(), w * 4, true);
}

}  // namespace subhost
