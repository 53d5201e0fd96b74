/*
 * Names the Chroma Leaks library and its dialog caption, holds its built-in record words, and
 * builds a library host that reads nine record words.
 */
#include "chroma_leaks_host.h"

namespace gpushell {

const char* const chromaLeaksLibrary = "Ombrix_Chroma_Leaks.dll";
const char* const chromaLeaksTitle = "Ombrix Chroma Leaks - v1.0";

const std::vector<int32_t>& builtInWords() {
    static const std::vector<int32_t> words = {90, 50, 50, 12, 80, -1, -1, -1, -1};
    return words;
}

ChromaLeaks::ChromaLeaks(int major, int minor, bool create)
    : LibraryHost(chromaLeaksLibrary, chromaLeaksTitle, 9, major, minor, create) {}

}  // namespace gpushell
