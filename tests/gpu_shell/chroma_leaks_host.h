// The Chroma Leaks library under the substitute host, with the pieces its tests share.
#pragma once

#include "library_host.h"

#include <cstdint>
#include <vector>

namespace gpushell {

extern const char* const chromaLeaksLibrary;  // "Ombrix_Chroma_Leaks.dll"
extern const char* const chromaLeaksTitle;    // its dialog's caption

// Words 0..4 of a new record without a defaults file, then the reserved words 5..8.
const std::vector<int32_t>& builtInWords();

// A host of the given version with the library loaded and, unless `create` is false, a
// record made by a first setup call; `words` reads words 0..8 of the record.
struct ChromaLeaks : LibraryHost {
    explicit ChromaLeaks(int major, int minor = 0, bool create = true);
};

}  // namespace gpushell
