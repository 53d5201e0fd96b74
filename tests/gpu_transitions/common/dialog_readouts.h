// What a settings dialog shows, read from the test's thread while the dialog runs on its own.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace gpubed {

// "position/value text" of each slider, in the order given (a slider's value text is the item
// whose id is the slider's less 100).
std::vector<std::string> sliders(HWND dialog, std::initializer_list<int> ids);

// The selected item of a combo box.
LRESULT comboSelection(HWND dialog, int id);

// Whether a check box is ticked.
bool checked(HWND dialog, int id);

// The angle dial's read-out, once the dialog's thread has painted what is pending.
std::string dialReadout(HWND dialog);

}  // namespace gpubed
