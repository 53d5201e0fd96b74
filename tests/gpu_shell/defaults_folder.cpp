/*
 * Builds, writes, reads and removes a defaults file for one host version under the roaming
 * application-data folder. The constructor puts the version folder, the plug-in folder and the
 * file path together and clears anything left over. The destructor clears them again, so each test
 * starts and ends without the file or its two innermost folders. Words are read and written as raw
 * 32-bit values in the machine's byte order.
 */
#include "defaults_folder.h"

#include <windows.h>
#include <shlobj.h>

#include <cstring>

namespace gpushell {

std::string roamingFolder() {
    char path[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path);
    return path;
}

bool folderExists(const std::string& path) {
    const DWORD a = GetFileAttributesA(path.c_str());
    // A path that exists but names a file gives false.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

DefaultsFolder::DefaultsFolder(int major, int minor, const std::string& fileName) {
    versionFolder_ = roamingFolder() + "\\Adobe\\Premiere Pro\\" + std::to_string(major) + "." +
                     std::to_string(minor);
    pluginFolder_ = versionFolder_ + "\\Brindlewox Plugin Data";
    filePath_ = pluginFolder_ + "\\" + fileName;
    removeAll();
}

DefaultsFolder::~DefaultsFolder() { removeAll(); }

void DefaultsFolder::createVersionFolder() {
    // The shared parents stay for good: removing them could race with another test.
    CreateDirectoryA((roamingFolder() + "\\Adobe").c_str(), nullptr);
    CreateDirectoryA((roamingFolder() + "\\Adobe\\Premiere Pro").c_str(), nullptr);
    CreateDirectoryA(versionFolder_.c_str(), nullptr);
}

void DefaultsFolder::writeBytes(const std::vector<uint8_t>& bytes) {
    createVersionFolder();
    CreateDirectoryA(pluginFolder_.c_str(), nullptr);
    // CREATE_ALWAYS truncates a file that is already there, and a share mode of 0 keeps other
    // handles out while it is written; if opening fails, nothing is written and nothing is
    // reported.
    HANDLE f = CreateFileA(filePath_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD put = 0;
    if (f != INVALID_HANDLE_VALUE) {
        WriteFile(f, bytes.data(), DWORD(bytes.size()), &put, nullptr);
        CloseHandle(f);
    }
}

void DefaultsFolder::writeWords(const std::vector<int32_t>& words) {
    // Four bytes per word, so three words become 12 bytes.
    std::vector<uint8_t> bytes(words.size() * 4);
    std::memcpy(bytes.data(), words.data(), bytes.size());
    writeBytes(bytes);
}

bool DefaultsFolder::exists() const { return GetFileAttributesA(filePath_.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<uint8_t> DefaultsFolder::bytes() const {
    std::vector<uint8_t> out;
    HANDLE f = CreateFileA(filePath_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    // A missing or unopenable file reads as an empty vector.
    if (f == INVALID_HANDLE_VALUE) return out;
    uint8_t buffer[4096];
    DWORD got = 0;
    while (ReadFile(f, buffer, sizeof buffer, &got, nullptr) && got) out.insert(out.end(), buffer, buffer + got);
    CloseHandle(f);
    return out;
}

std::vector<int32_t> DefaultsFolder::words() const {
    const std::vector<uint8_t> b = bytes();
    // Trailing bytes short of a whole word are dropped: 35 bytes give 8 words.
    std::vector<int32_t> w(b.size() / 4);
    if (!w.empty()) std::memcpy(w.data(), b.data(), w.size() * 4);
    return w;
}

void DefaultsFolder::removeAll() {
    DeleteFileA(filePath_.c_str());
    // The file must go first, because RemoveDirectoryA removes only empty folders; for the same
    // reason a version folder that still holds other files stays.
    RemoveDirectoryA(pluginFolder_.c_str());
    RemoveDirectoryA(versionFolder_.c_str());
}

}  // namespace gpushell
