// Driving a GPU settings dialog beyond what the shared dialog driver does: the Shift key as
// the dialog's thread sees it, mouse messages to the dialog itself (the dial is a plain
// static, so the dialog receives its clicks), a real drag of a scroll bar's thumb, and a
// watch on a control's text while the dialog's thread is busy, and a pause for pending paints.
#pragma once

#include <windows.h>

#include <atomic>
#include <set>
#include <string>
#include <boost/thread.hpp>

namespace gpushell {

// Lets a dialog's thread paint what is pending, so read-outs are current.
void settle(HWND dialog);

// Holds Shift down (or lets it go) for the thread that runs `dialog`.
void setShift(HWND dialog, bool down);

// A mouse message to the dialog at (x, y) in its client pixels.
void mouseDialog(HWND dialog, UINT message, int x, int y, WPARAM keys = 0);

// Drags the thumb of scroll bar `id` with posted mouse messages, as the bar's own tracking
// loop reads them, and lets go `dx` pixels from where it was grabbed.
void dragThumb(HWND dialog, int id, int dx);

// Collects every text a control shows, read without asking the (possibly sleeping) dialog
// thread, until stopped.
class TextWatch {
public:
    explicit TextWatch(HWND control);
    ~TextWatch();
    std::set<std::string> stop();

private:
    HWND control_;
    std::atomic<bool> running_{true};
    std::set<std::string> seen_;
    boost::thread thread_;
};

}  // namespace gpushell
