#include "defaults_file.h"

#include <windows.h>
#include <shlobj.h>

#include <cwchar>

namespace gpufx {

namespace {

// FOLDERID_RoamingAppData, spelled out so that no extra GUID library is needed.
const GUID roamingAppDataFolder = {
    0x3eb685db, 0x65f9, 0x4cf6, {0xa0, 0x3a, 0xe3, 0xef, 0x65, 0x72, 0x9f, 0x3d}};

// The roaming folder's path as the shell hands it out; the string is released with the
// object, also when the query failed.
class RoamingFolder {
public:
    RoamingFolder() {
        if (FAILED(SHGetKnownFolderPath(roamingAppDataFolder, 0, nullptr, &path_))) {
            CoTaskMemFree(path_);
            path_ = nullptr;
        }
    }
    ~RoamingFolder() { CoTaskMemFree(path_); }
    RoamingFolder(const RoamingFolder&) = delete;
    RoamingFolder& operator=(const RoamingFolder&) = delete;
    const wchar_t* path() const { return path_; }

private:
    PWSTR path_ = nullptr;
};

bool narrowExactly(const wchar_t* wide, char (&out)[defaultsPathChars]) {
    // A best-fit or default character would turn the path into another path; in a UTF-8
    // code page every valid character has its form and only invalid ones are refused.
    const bool utf8 = GetACP() == CP_UTF8;
    BOOL substituted = FALSE;
    const int n = WideCharToMultiByte(CP_ACP, utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS,
                                      wide, -1, out, defaultsPathChars, nullptr,
                                      utf8 ? nullptr : &substituted);
    return n > 0 && !substituted;
}

}  // namespace

bool DefaultsFile::formatPath(const wchar_t* roaming, int32_t major, int32_t minor,
                              const char* fileName, char (&path)[defaultsPathChars]) {
    path[0] = 0;
    if (!roaming) return false;
    wchar_t name[defaultsPathChars] = {};
    if (fileName) {
        // The file names are plain ASCII library names.
        for (int i = 0; fileName[i]; ++i) {
            if (i == defaultsPathChars - 1 || static_cast<unsigned char>(fileName[i]) > 0x7f) return false;
            name[i] = wchar_t(fileName[i]);
        }
    }
    wchar_t wide[defaultsPathChars];
    const int n = _snwprintf(wide, defaultsPathChars,
                             L"%ls\\Adobe\\Premiere Pro\\%i.%i\\Brindlewox Plugin Data\\%ls",
                             roaming, int(major), int(minor), name);
    if (n < 0 || n >= defaultsPathChars) return false;
    return narrowExactly(wide, path);
}

int32_t DefaultsFile::read(int32_t major, int32_t minor, void* record) const {
    RoamingFolder roaming;
    char path[defaultsPathChars];
    if (!formatPath(roaming.path(), major, minor, fileName_, path)) return 0;
    HANDLE file = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    DWORD got = 0;
    const BOOL ok = ReadFile(file, record, DWORD(byteCount_), &got, nullptr);
    CloseHandle(file);
    return got == DWORD(byteCount_) ? int32_t(ok) : 0;
}

int32_t DefaultsFile::write(int32_t major, int32_t minor, const void* block) const {
    RoamingFolder roaming;
    char folder[defaultsPathChars], path[defaultsPathChars];
    if (!formatPath(roaming.path(), major, minor, nullptr, folder) ||
        !formatPath(roaming.path(), major, minor, fileName_, path))
        return 0;
    // Only the last level is made: without the host's own version folder this fails, and
    // so does the file below.
    CreateDirectoryA(folder, nullptr);
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    DWORD put = 0;
    const BOOL ok = WriteFile(file, block, DWORD(byteCount_), &put, nullptr);
    CloseHandle(file);
    return put == DWORD(byteCount_) ? int32_t(ok) : 0;
}

}  // namespace gpufx
