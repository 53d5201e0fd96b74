// Drives a plug-in's modal settings dialog from a second thread, as a user would: the test
// thread opens the dialog (it blocks in the dialog's message loop) while the driver thread
// finds the dialog window and sends it scroll, click and mouse messages.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace subhost {

// The first visible top-level window of this process with this caption, or NULL after the
// time limit.
HWND waitForWindow(const std::string& caption, int timeoutMs = 5000);

// Runs `open` on this thread and `drive` on another; `drive` receives the dialog window once
// a window with `caption` shows, or NULL once `open` has returned without one. There is no
// time limit of its own: a loaded machine can take seconds to show a dialog, and a driver
// that gave up would leave the dialog open for good. Returns what `open` returned.
int32_t runWithDialog(const std::string& caption, const std::function<int32_t()>& open,
                      const std::function<void(HWND dialog)>& drive);

// Scroll bar control `id` of the dialog: sends WM_HSCROLL with `code` (SB_LINELEFT ...)
// and `pos` (for SB_THUMBTRACK / SB_THUMBPOSITION).
void scrollItem(HWND dialog, int id, int code, int pos = 0);
int scrollPos(HWND dialog, int id);
// Presses button `id` (BM_CLICK).
void clickItem(HWND dialog, int id);
std::string itemText(HWND dialog, int id);
// Mouse messages to a child control, in its client coordinates.
void mouseItem(HWND dialog, int id, UINT message, int x, int y, WPARAM keys = 0);

// Presses button `id` without waiting for what the press starts (a nested modal window such
// as the colour picker would otherwise block the caller until it closes).
void postClickItem(HWND dialog, int id);
// The first visible window of this process owned by `owner` (a picker opened from a dialog),
// or NULL after the time limit.
HWND waitForOwnedWindow(HWND owner, int timeoutMs = 5000);
// Polls `done` until it holds or the time runs out; returns its last answer.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Drags the thumb of scroll bar control `id` with the mouse, as a user would: the control's
// own tracking loop turns the moves into SB_THUMBTRACK and the release into SB_THUMBPOSITION.
class ThumbDrag {
public:
    ThumbDrag(HWND dialog, int id);  // presses the button on the thumb's centre
    ~ThumbDrag();                    // releases it if still held
    bool tracking() const { return tracking_; }
    int pressX() const { return x_; }  // where the button went down, in the bar's client area
    void moveTo(int dx);             // pointer dx pixels right (negative: left) of the press
    void release();

private:
    void pointTo(int x, int y);
    HWND bar_;
    int x_ = 0, y_ = 0, dx_ = 0;
    bool tracking_ = false;
};

// A work area that does not start at the screen origin, for as long as a test runs.
class ShiftedWorkArea {
public:
    explicit ShiftedWorkArea(const RECT& area) {
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &saved_, 0);
        RECT wanted = area;
        SystemParametersInfoA(SPI_SETWORKAREA, 0, &wanted, 0);
    }
    ~ShiftedWorkArea() { SystemParametersInfoA(SPI_SETWORKAREA, 0, &saved_, 0); }

private:
    RECT saved_{};
};

// Pictures of a window as it shows on the display (B, G, R, A rows, top-down).
// With `redraw` false the window is taken as it stands, to see what it painted by itself.
bool captureWindow(HWND window, std::vector<uint8_t>& bgra, int& width, int& height,
                   bool redraw = true);
bool saveWindowPng(HWND window, const std::string& path);

}  // namespace subhost
