/*
 * Pairs a transition library with a substitute host of a given version, makes the record by a
 * first setup call when asked, and reads or writes the record's leading words.
 */
#include "library_host.h"

namespace gpushell {

LibraryHost::LibraryHost(const char* library, const char* title, int wordCount, int major,
                         int minor, bool create)
    : plugin(subhost::pluginPath(library)), title_(title), wordCount_(wordCount) {
    host.setHostVersion(major, minor);
    if (create && plugin.loaded()) setup();
}

std::vector<int32_t> LibraryHost::words() {
    const int32_t* p = host.params();
    // Before any record exists, the result is empty.
    return p ? std::vector<int32_t>(p, p + wordCount_) : std::vector<int32_t>();
}

void LibraryHost::setWords(const std::vector<int32_t>& words) {
    for (size_t i = 0; i < words.size(); ++i) host.params()[i] = words[i];
}

int32_t LibraryHost::withDialog(const std::function<void(HWND)>& drive) {
    return subhost::runWithDialog(title_, [&] { return setup(); }, drive);
}

}  // namespace gpushell
