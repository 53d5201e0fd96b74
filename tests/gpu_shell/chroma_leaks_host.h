// The Chroma Leaks library under the substitute host, with the pieces its tests share.
#pragma once

#include "dialog_driver.h"
#include "substitute_host.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace gpushell {

extern const char* const chromaLeaksLibrary;  // "Ombrix_Chroma_Leaks.dll"
extern const char* const chromaLeaksTitle;    // its dialog's caption

// Words 0..4 of a new record without a defaults file, then the reserved words 5..8.
const std::vector<int32_t>& builtInWords();

// A host of the given version with the library loaded and, unless `create` is false, a
// record made by a first setup call.
struct ChromaLeaks {
    explicit ChromaLeaks(int major, int minor = 0, bool create = true);
    subhost::Host host;
    subhost::Plugin plugin;

    int32_t setup() { return plugin.call(selectorSetup, host); }
    // Words 0..8 of the record.
    std::vector<int32_t> words(int count = 9);
    void setWords(const std::vector<int32_t>& words);
    // Opens the dialog with a second setup call and runs `drive` on it from another thread;
    // `drive` gets NULL when no dialog showed. Returns what setup returned.
    int32_t withDialog(const std::function<void(HWND)>& drive);
};

// Lets the dialog thread paint what is pending, so read-outs are current.
void settle(HWND dialog);

}  // namespace gpushell
