#include "chroma_leaks_host.h"

namespace gpushell {

const char* const chromaLeaksLibrary = "Ombrix_Chroma_Leaks.dll";
const char* const chromaLeaksTitle = "Ombrix Chroma Leaks - v1.0";

const std::vector<int32_t>& builtInWords() {
    static const std::vector<int32_t> words = {90, 50, 50, 12, 80, -1, -1, -1, -1};
    return words;
}

ChromaLeaks::ChromaLeaks(int major, int minor, bool create) : plugin(subhost::pluginPath(chromaLeaksLibrary)) {
    host.setHostVersion(major, minor);
    if (create && plugin.loaded()) setup();
}

std::vector<int32_t> ChromaLeaks::words(int count) {
    const int32_t* p = host.params();
    return p ? std::vector<int32_t>(p, p + count) : std::vector<int32_t>();
}

void ChromaLeaks::setWords(const std::vector<int32_t>& words) {
    for (size_t i = 0; i < words.size(); ++i) host.params()[i] = words[i];
}

int32_t ChromaLeaks::withDialog(const std::function<void(HWND)>& drive) {
    return subhost::runWithDialog(chromaLeaksTitle, [&] { return setup(); }, drive);
}

void settle(HWND dialog) {
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    SendMessageA(dialog, WM_NULL, 0, 0);
}

}  // namespace gpushell
