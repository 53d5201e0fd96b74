// The built plug-ins, found the way the host finds them: every Ombrix library in the folder
// of the running program.
#pragma once

#include "substitute_host.h"

#include <cctype>
#include <string>
#include <vector>

namespace boundary {

inline std::vector<std::string> builtLibraries() {
    std::vector<std::string> names;
    for (const char* pattern : {"Ombrix_*.prm", "Ombrix_*.dll"}) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((subhost::programFolder() + pattern).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) continue;
        do names.push_back(found.cFileName);
        while (FindNextFileA(search, &found));
        FindClose(search);
    }
    return names;
}

// A test name from a library name: letters and digits only.
inline std::string testName(const std::string& library) {
    std::string name;
    for (char c : library)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

inline bool isCpuLibrary(const std::string& library) {
    return library.size() > 4 && library.compare(library.size() - 4, 4, ".prm") == 0;
}

}  // namespace boundary
