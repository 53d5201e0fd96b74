/*
 * Acts on a settings dialog whose thread is not the caller's. It forces pending paints, sets Shift
 * in the key state the dialog's thread reads, sends mouse messages, drags a scroll bar's thumb
 * with posted input, and samples a control's text from a thread of its own. setShift attaches this
 * thread's input to the dialog's and leaves it attached. TextWatch starts polling in its
 * constructor, and stop or the destructor joins it.
 */
#include "gpu_dialog_driver.h"

namespace gpushell {

void settle(HWND dialog) {
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Sent rather than posted, so it returns only after the dialog's thread has pumped again since
    // the redraw.
    SendMessageA(dialog, WM_NULL, 0, 0);
}

void setShift(HWND dialog, bool down) {
    // Key state belongs to a thread's input queue; sharing the dialog thread's queue lets
    // this thread set what GetKeyState answers there.
    const DWORD self = GetCurrentThreadId(), owner = GetWindowThreadProcessId(dialog, nullptr);
    AttachThreadInput(self, owner, TRUE);
    BYTE keys[256];
    GetKeyboardState(keys);
    // The high bit marks a key as down; the generic and the left Shift entries are both set.
    keys[VK_SHIFT] = keys[VK_LSHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

void mouseDialog(HWND dialog, UINT message, int x, int y, WPARAM keys) {
    SendMessageA(dialog, message, keys, MAKELPARAM(x, y));
}

void dragThumb(HWND dialog, int id, int dx) {
    HWND bar = GetDlgItem(dialog, id);
    SCROLLBARINFO info = {};
    info.cbSize = sizeof info;
    SendMessageA(bar, SBM_GETSCROLLBARINFO, 0, reinterpret_cast<LPARAM>(&info));
    // The bar is treated as horizontal: the grab point is the thumb's middle along x and half the
    // bar's height in y.
    const int x = (info.xyThumbTop + info.xyThumbBottom) / 2;
    const int y = (info.rcScrollBar.bottom - info.rcScrollBar.top) / 2;
    PostMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    // Quarter steps toward the target: dx = 40 moves to x+10, x+20, x+30 and x+40.
    for (int step = 1; step <= 4; ++step)
        PostMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + dx * step / 4, y));
    PostMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(x + dx, y));
    // The bar holds the capture while it tracks; wait until it has let go again.
    const DWORD owner = GetWindowThreadProcessId(dialog, nullptr);
    bool captured = false;
    // Waits up to two seconds for the bar to take the capture and then give it up; if the capture
    // is never seen, the loop runs the whole two seconds. The unsigned subtraction stays correct
    // when the tick count wraps.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < 2000;) {
        GUITHREADINFO gui = {};
        gui.cbSize = sizeof gui;
        GetGUIThreadInfo(owner, &gui);
        if (gui.hwndCapture == bar) captured = true;
        else if (captured) break;
        Sleep(1);
    }
    SendMessageA(dialog, WM_NULL, 0, 0);
}

TextWatch::TextWatch(HWND control)
    : control_(control), thread_([this] {
          while (running_) {
              WCHAR text[256] = {};
              // Reads the text without sending a message to the window, so a busy dialog thread
              // cannot hold it up.
              InternalGetWindowText(control_, text, 256);
              char narrow[256] = {};
              WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
              seen_.insert(narrow);
              Sleep(5);
          }
      }) {}

TextWatch::~TextWatch() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
}

std::set<std::string> TextWatch::stop() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
    // seen_ is written only by the polling thread, so it is returned only after the join.
    return seen_;
}

}  // namespace gpushell
