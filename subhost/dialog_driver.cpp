#include "dialog_driver.h"

#include "substitute_host.h"

#include <thread>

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

HWND waitForWindow(const std::string& caption, int timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        Search s{caption, nullptr};
        EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&s));
        if (s.found) return s.found;
        if (int(GetTickCount() - start) > timeoutMs) return nullptr;
        Sleep(5);
    }
}

int32_t runWithDialog(const std::string& caption, const std::function<int32_t()>& open,
                      const std::function<void(HWND)>& drive, int timeoutMs) {
    std::thread driver([&] { drive(waitForWindow(caption, timeoutMs)); });
    const int32_t result = open();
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

std::string itemText(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void mouseItem(HWND dialog, int id, UINT message, int x, int y, WPARAM keys) {
    SendMessageA(GetDlgItem(dialog, id), message, keys, MAKELPARAM(x, y));
}

bool captureWindow(HWND window, std::vector<uint8_t>& bgra, int& width, int& height) {
    RECT r;
    if (!GetWindowRect(window, &r)) return false;
    SetForegroundWindow(window);
    SendMessageA(window, WM_NCACTIVATE, TRUE, 0);  // an active caption, as a user sees it
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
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
