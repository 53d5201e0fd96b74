// A plug-in library loaded as the host loads it, and where the built libraries are.
#pragma once

#include "host_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace subhost {

// A plug-in library loaded with LoadLibrary.
class Plugin {
public:
    explicit Plugin(const std::string& path);
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    bool loaded() const { return entry_ != nullptr; }
    const std::string& error() const { return error_; }
    HMODULE module() const { return module_; }
    int32_t call(int16_t selector, Host& host) { return entry_(selector, host.recordHandle()); }
    // The raw bytes of the PIPL resource 16000 (language 1033); empty when missing.
    std::vector<uint8_t> piplBytes() const;

private:
    HMODULE module_ = nullptr;
    EffectEntry entry_ = nullptr;
    std::string error_;
};

// Folder of the running program, with a trailing backslash; the build puts the plug-ins there.
std::string programFolder();
// Full path of a built plug-in by library name, e.g. "Ombrix_Burn_White.prm".
std::string pluginPath(const std::string& libraryName);

}  // namespace subhost
