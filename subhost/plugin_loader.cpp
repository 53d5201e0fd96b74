/*
 * Loads a plug-in library, looks up its xEffect entry, copies out its PIPL resource, and builds
 * paths to plug-ins beside the running program.
 */
#include "plugin_loader.h"

namespace subhost {

Plugin::Plugin(const std::string& path) {
    module_ = LoadLibraryA(path.c_str());
    if (!module_) {
        error_ = "LoadLibrary failed for " + path + " (error " + std::to_string(GetLastError()) + ")";
        return;
    }
    // The cast goes through void* to convert the FARPROC. loaded() is true only when this lookup
    // succeeds, but the module stays loaded either way until destruction.
    entry_ = reinterpret_cast<EffectEntry>(reinterpret_cast<void*>(GetProcAddress(module_, "xEffect")));
    if (!entry_) error_ = "no xEffect export in " + path;
}

Plugin::~Plugin() {
    if (module_) FreeLibrary(module_);
}

std::vector<uint8_t> Plugin::piplBytes() const {
    if (!module_) return {};
    HRSRC res = FindResourceExA(module_, "PIPL", MAKEINTRESOURCEA(16000),
                                MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    if (!res) return {};
    HGLOBAL data = LoadResource(module_, res);
    const DWORD size = SizeofResource(module_, res);
    const auto* p = static_cast<const uint8_t*>(LockResource(data));
    return p ? std::vector<uint8_t>(p, p + size) : std::vector<uint8_t>();
}

std::string programFolder() {
    char path[MAX_PATH * 2];
    const DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string s(path, n);
    // The last separator is kept. A path with none gives npos + 1, which wraps to 0, so the result
    // is empty.
    return s.substr(0, s.find_last_of("\\/") + 1);
}

std::string pluginPath(const std::string& libraryName) { return programFolder() + libraryName; }

}  // namespace subhost
