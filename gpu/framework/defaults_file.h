// The per-user defaults file of a GPU transition: the record's words up to (not including)
// its last word, raw little-endian int32, under the roaming application-data folder in the
// host's per-version settings folder:
//   <roaming>\Adobe\Premiere Pro\<major>.<minor>\Brindlewox Plugin Data\<library>.bin
#pragma once

#include <cstdint>

namespace gpufx {

enum : int { defaultsPathChars = 255 };  // path buffers: 254 characters and the terminator

class DefaultsFile {
public:
    // fileName: the library name with ".bin"; byteCount: the record's bytes without its
    // last word.
    DefaultsFile(const char* fileName, int32_t byteCount) : fileName_(fileName), byteCount_(byteCount) {}

    const char* fileName() const { return fileName_; }
    int32_t byteCount() const { return byteCount_; }

    // Reads byteCount bytes straight into `record`; non-zero only when exactly that many
    // arrived. Bytes of a short file are left in the record; the caller overwrites them.
    int32_t read(int32_t major, int32_t minor, void* record) const;
    // Creates the plug-ins' folder (its last level only) and replaces the file with the
    // block; non-zero only when all byteCount bytes were written.
    int32_t write(int32_t major, int32_t minor, const void* block) const;

    // Formats the file path (fileName given) or the folder path with its trailing backslash
    // (fileName NULL) below `roaming` into `path`, as the 8-bit file functions take it.
    // False when the wide path or its 8-bit form would not fit in defaultsPathChars, or when
    // a character has no exact 8-bit form: a cut or substituted path must never reach a
    // file call, where it could name some other file or folder.
    static bool formatPath(const wchar_t* roaming, int32_t major, int32_t minor,
                           const char* fileName, char (&path)[defaultsPathChars]);

private:
    const char* fileName_;
    int32_t byteCount_;
};

}  // namespace gpufx
