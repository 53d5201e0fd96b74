// A GPU transition's built library under the substitute host, as every transition's test bed
// drives it.
#pragma once

#include "dialog_driver.h"
#include "substitute_host.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace gpushell {

// The library `library` (its file name) under a host of the given version; unless `create` is
// false, a first setup call has made the record. `title` is its dialog's caption and
// `wordCount` the record's words that `words` reads (all but the last).
struct LibraryHost {
    LibraryHost(const char* library, const char* title, int wordCount, int major, int minor,
                bool create);
    subhost::Host host;
    subhost::Plugin plugin;

    int32_t setup() { return plugin.call(selectorSetup, host); }
    std::vector<int32_t> words();
    void setWords(const std::vector<int32_t>& words);
    // Opens the dialog with a further setup call and runs `drive` on it from another thread
    // (NULL when no dialog showed); what setup returned.
    int32_t withDialog(const std::function<void(HWND)>& drive);

private:
    const char* title_;
    int wordCount_;
};

}  // namespace gpushell
