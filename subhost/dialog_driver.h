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
// a window with `caption` shows (NULL if none shows in time, and then `open` has either
// returned or is left to the time limit of the test). Returns what `open` returned.
int32_t runWithDialog(const std::string& caption, const std::function<int32_t()>& open,
                      const std::function<void(HWND dialog)>& drive, int timeoutMs = 5000);

// Scroll bar control `id` of the dialog: sends WM_HSCROLL with `code` (SB_LINELEFT ...)
// and `pos` (for SB_THUMBTRACK / SB_THUMBPOSITION).
void scrollItem(HWND dialog, int id, int code, int pos = 0);
int scrollPos(HWND dialog, int id);
// Presses button `id` (BM_CLICK).
void clickItem(HWND dialog, int id);
std::string itemText(HWND dialog, int id);
// Mouse messages to a child control, in its client coordinates.
void mouseItem(HWND dialog, int id, UINT message, int x, int y, WPARAM keys = 0);

// Pictures of a window as it shows on the display (B, G, R, A rows, top-down).
bool captureWindow(HWND window, std::vector<uint8_t>& bgra, int& width, int& height);
bool saveWindowPng(HWND window, const std::string& path);

}  // namespace subhost
