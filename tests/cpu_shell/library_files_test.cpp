// What every built plug-in library carries: its property list, byte for byte, and its
// export and import tables, read from the file itself.
#include "substitute_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace subhost;

namespace {

// Expected property values of one built library; b4 and b5 go into bytes 4 and 5 of the pOPT data.
struct LibraryValues {
    const char* library;
    const char* name;
    const char* matchName;
    const char* category;
    const char* description;
    uint8_t b4, b5;
    int32_t nameLength, matchLength;  // data lengths of the two string properties, padding included
};

// One row per library the build must produce; lengths follow from pascalString, e.g. "Ombrix Burn
// White" is 17 characters, so 1 + 17 + 1 = 19, padded to 20.
const LibraryValues libraries[] = {
    {"Ombrix_Burn_White.prm", "Ombrix Burn White", "Ombrix Burn White", "Brindlewox",
     "Creates a burn transition", 0x00, 0x00, 20, 20},
    {"Ombrix_Copy_Machine.prm", "Ombrix Copy Machine", "Ombrix Copy Machine", "Brindlewox",
     "Wipe transition with a coloured copy effect", 0x0f, 0x08, 24, 24},
    {"Ombrix_Blur_Dissolve.prm", "Ombrix Blur Dissolve", "Ombrix Blur Dissolve", "Brindlewox",
     "Dissolve transition using blur", 0x00, 0x00, 24, 24},
    {"Ombrix_Chroma_Leaks.dll", "Ombrix Chroma Leaks", "Ombrix Flames", "Brindlewox II",
     "Creates a transition with saturated streaks of light", 0x00, 0x00, 24, 16},
    {"Ombrix_Burn_Alpha.prm", "Ombrix Burn Alpha", "Ombrix Burn Alpha", "Brindlewox",
     "Creates a burn transition", 0x00, 0x00, 20, 20},
    {"Ombrix_Flash.prm", "Ombrix Flash", "Ombrix Flash", "Brindlewox",
     "Creates a smooth flash transition", 0x00, 0x00, 16, 16},
    {"Ombrix_Blur_To_Color.prm", "Ombrix Blur to Color", "Ombrix Blur to Color", "Brindlewox",
     "Combines Blur and Dip to Color", 0x00, 0x00, 24, 24},
    {"Ombrix_Roll.prm", "Ombrix Roll", "Ombrix Roll", "Brindlewox",
     "Creates a rolling transition between A and B", 0x0F, 0x02, 16, 16},
    {"Ombrix_Push.prm", "Ombrix Push", "Ombrix Push", "Brindlewox",
     "Creates a smooth push transitions", 0x0F, 0x02, 16, 16},
    {"Ombrix_Rays.dll", "Ombrix Rays", "Ombrix Rays", "Brindlewox II",
     "Creates an angled transition using traveling rays", 0x00, 0x00, 16, 16},
    {"Ombrix_TV_Power.dll", "Ombrix TV Power", "Ombrix TV Power", "Brindlewox II",
     "Creates a transition simulating a TV being powered off", 0x00, 0x00, 20, 20},
    {"Ombrix_Chaos.prm", "Ombrix Chaos", "Ombrix Chaos", "Brindlewox",
     "Creates a chaotic flickering effect", 0x00, 0x00, 16, 16},
    {"Ombrix_Stretch.prm", "Ombrix Stretch", "Ombrix Stretch", "Brindlewox",
     "Stretch clip A to B", 0x0F, 0x02, 16, 16},
    {"Ombrix_Glass.dll", "Ombrix Glass", "Ombrix Glass", "Brindlewox II",
     "Creates a transition using glass like distortion", 0x00, 0x00, 16, 16},
    {"Ombrix_VHS_Distortion.dll", "Ombrix VHS Damage", "Ombrix VHS Damage", "Brindlewox II",
     "Creates a transition with a VHS like damage", 0x00, 0x00, 20, 20},
    {"Ombrix_Wipe.dll", "Ombrix Wipe", "Ombrix Wipe", "Brindlewox II",
     "Creates a wipe transition using blur", 0x00, 0x00, 16, 16},
    {"Ombrix_Zoom_Blur.dll", "Ombrix Zoom Blur", "Ombrix Zoom Blur", "Brindlewox II",
     "Creates a transition using zoom blur", 0x00, 0x00, 20, 20},
    {"Ombrix_Radial_Blur.dll", "Ombrix Radial Blur", "Ombrix Radial Blur", "Brindlewox II",
     "Creates a transition using radial blur", 0x00, 0x00, 20, 20},
    {"Ombrix_Directional_Blur.dll", "Ombrix Directional Blur", "Ombrix Directional Blur", "Brindlewox II",
     "Creates a transition using angled blur", 0x00, 0x00, 28, 28},
    {"Ombrix_Earthquake.dll", "Ombrix Earthquake", "Ombrix Earthquake", "Brindlewox II",
     "Creates a shaking transition as if something big has hit the earth", 0x00, 0x00, 20, 20},
};

// Every plug-in the build put beside the tests.
std::vector<std::string> builtLibraries() {
    // Both patterns are searched and their matches pooled; a pattern with no match is skipped
    // rather than failing.
    std::vector<std::string> found;
    for (const char* pattern : {"Ombrix_*.prm", "Ombrix_*.dll"}) {
        WIN32_FIND_DATAA data;
        HANDLE h = FindFirstFileA((programFolder() + pattern).c_str(), &data);
        if (h == INVALID_HANDLE_VALUE) continue;
        do found.push_back(data.cFileName);
        while (FindNextFileA(h, &data));
        FindClose(h);
    }
    // Sorting removes the dependence on the order FindNextFileA returns, so the list compares
    // equal to the sorted table.
    std::sort(found.begin(), found.end());
    return found;
}

// Copies the value's bytes in memory order, which on Windows is little-endian, the order the
// property list stores.
void putInt16(std::vector<uint8_t>& out, int16_t v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + 2);
}
void putInt32(std::vector<uint8_t>& out, int32_t v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + 4);
}
// A four-character code as a little-endian 32-bit value: the letters land reversed.
void putCode(std::vector<uint8_t>& out, const char* code) {
    // Example: "kind" is written as the bytes 'd', 'n', 'i', 'k'.
    for (int i = 3; i >= 0; --i) out.push_back(uint8_t(code[i]));
}

// One property: vendor code, key code, a zero 32-bit word, the data length, then the data; the
// length is the data's full size, so string padding is counted in it.
void putProperty(std::vector<uint8_t>& out, const char* vendor, const char* key,
                 const std::vector<uint8_t>& data) {
    putCode(out, vendor);
    putCode(out, key);
    putInt32(out, 0);
    putInt32(out, int32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
}

// Length byte, characters, NUL, zeros to the next multiple of 4.
std::vector<uint8_t> pascalString(const std::string& s) {
    std::vector<uint8_t> d{uint8_t(s.size())};
    d.insert(d.end(), s.begin(), s.end());
    d.push_back(0);
    while (d.size() % 4) d.push_back(0);
    return d;
}

// Header of int16 1, int32 0 and int32 7, then the seven properties in a fixed order; decodePipl
// is required to find exactly seven.
std::vector<uint8_t> expectedPipl(const LibraryValues& v) {
    std::vector<uint8_t> out;
    putInt16(out, 1);
    putInt32(out, 0);
    putInt32(out, 7);
    std::vector<uint8_t> kind;
    putCode(kind, "SPFX");
    putProperty(out, "8BIM", "kind", kind);
    putProperty(out, "8BIM", "name", pascalString(v.name));
    putProperty(out, "8BIM", "eMNA", pascalString(v.matchName));
    putProperty(out, "8BIM", "catg", pascalString(v.category));
    putProperty(out, "8BIM", "ePVR", {2, 0, 2, 0});
    putProperty(out, "PrMr", "TEXT", pascalString(v.description));
    // Eight fixed bytes with b4 and b5 in place, zero-filled to 16 bytes of data.
    std::vector<uint8_t> options = {1, 0, 0, 0, v.b4, v.b5, 2, 0};
    options.resize(16, 0);
    putProperty(out, "PrMr", "pOPT", options);
    return out;
}

// Sorted table names against the sorted files on disk: a missing library and an extra one both
// fail.
TEST(LibraryFiles, EveryBuiltLibraryHasItsExpectedValues) {
    std::vector<std::string> expected;
    for (const LibraryValues& v : libraries) expected.push_back(v.library);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, builtLibraries());
}

// The file's property list must equal the bytes built from the table exactly, and the decoder must
// read the same strings back; properties 1 and 2 are name and eMNA, after kind.
TEST(LibraryFiles, PropertyListBytesMatchTheLayoutAndEachLibrarysValues) {
    for (const LibraryValues& v : libraries) {
        SCOPED_TRACE(v.library);
        Plugin plugin(pluginPath(v.library));
        ASSERT_TRUE(plugin.loaded()) << plugin.error();
        const std::vector<uint8_t> bytes = plugin.piplBytes();
        EXPECT_EQ(expectedPipl(v), bytes);
        const PiplInfo info = decodePipl(bytes);
        ASSERT_TRUE(info.valid) << info.error;
        EXPECT_EQ(v.name, info.name);
        EXPECT_EQ(v.matchName, info.matchName);
        EXPECT_EQ(v.category, info.category);
        EXPECT_EQ(v.description, info.description);
        ASSERT_EQ(7u, info.properties.size());
        EXPECT_EQ(v.nameLength, info.properties[1].length);
        EXPECT_EQ(v.matchLength, info.properties[2].length);
    }
}

// The export names and imported DLL names of a PE image on disk.
struct PeTables {
    std::string error;
    std::vector<std::string> exports;
    std::vector<std::string> imports;
};

// Reads the whole file into memory and checks every read with at() first; the first failing check
// returns the tables gathered so far with error set. A file that cannot be opened reads as empty
// and fails at the DOS header.
PeTables readPeTables(const std::string& path) {
    PeTables t;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
    auto fail = [&](const char* why) { t.error = why; return t; };
    auto at = [&](size_t offset, size_t size) { return offset + size <= file.size(); };
    if (!at(0, sizeof(IMAGE_DOS_HEADER))) return fail("no DOS header");
    IMAGE_DOS_HEADER dos;
    std::memcpy(&dos, file.data(), sizeof dos);
    if (dos.e_magic != IMAGE_DOS_SIGNATURE || !at(dos.e_lfanew, sizeof(IMAGE_NT_HEADERS64)))
        return fail("no PE header");
    IMAGE_NT_HEADERS64 nt;
    std::memcpy(&nt, &file[dos.e_lfanew], sizeof nt);
    // Only 64-bit images are accepted, because the header is read with the 64-bit layout.
    if (nt.Signature != IMAGE_NT_SIGNATURE ||
        nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
        return fail("not a 64-bit PE image");
    // The section table follows the optional header, whose size comes from the file header rather
    // than from sizeof.
    const size_t sectionsAt = dos.e_lfanew + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
                              nt.FileHeader.SizeOfOptionalHeader;
    std::vector<IMAGE_SECTION_HEADER> sections(nt.FileHeader.NumberOfSections);
    if (!at(sectionsAt, sections.size() * sizeof(IMAGE_SECTION_HEADER)))
        return fail("section table past the end");
    std::memcpy(sections.data(), &file[sectionsAt], sections.size() * sizeof(IMAGE_SECTION_HEADER));
    // File offset of a relative virtual address, or 0 when no section holds it.
    auto offsetOf = [&](uint32_t rva) -> size_t {
        // The first section that holds the address wins; SizeOfRawData bounds it, so an address in
        // a section's zero-filled tail past its raw data maps to no offset.
        for (const auto& s : sections)
            if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.SizeOfRawData)
                return rva - s.VirtualAddress + s.PointerToRawData;
        return 0;
    };
    auto stringAt = [&](uint32_t rva) {
        const size_t o = offsetOf(rva);
        std::string s;
        // Reads up to the NUL or the end of the file; an address no section holds gives an empty
        // string.
        for (size_t i = o; o && i < file.size() && file[i]; ++i) s += char(file[i]);
        return s;
    };
    const auto& dirs = nt.OptionalHeader.DataDirectory;
    const auto& exportDir = dirs[IMAGE_DIRECTORY_ENTRY_EXPORT];
    // With no export directory the list stays empty and the xEffect check fails.
    if (exportDir.VirtualAddress) {
        IMAGE_EXPORT_DIRECTORY e;
        const size_t o = offsetOf(exportDir.VirtualAddress);
        if (!o || !at(o, sizeof e)) return fail("export directory past the end");
        std::memcpy(&e, &file[o], sizeof e);
        // A placeholder entry makes exports without names fail the exact-list check instead of
        // going unseen.
        if (e.NumberOfFunctions != e.NumberOfNames) t.exports.push_back("<unnamed export>");
        for (DWORD i = 0; i < e.NumberOfNames; ++i) {
            uint32_t nameRva;
            // The name pointer table holds one 4-byte address per name, so entry i sits 4 * i
            // bytes in.
            const size_t n = offsetOf(e.AddressOfNames) + 4 * i;
            if (!at(n, 4)) return fail("export names past the end");
            std::memcpy(&nameRva, &file[n], 4);
            t.exports.push_back(stringAt(nameRva));
        }
    }
    const auto& importDir = dirs[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // Walks the 20-byte import descriptors until one with Name 0, until the next offset leaves the
    // file, or not at all when offsetOf gives 0.
    for (size_t o = offsetOf(importDir.VirtualAddress); o && at(o, sizeof(IMAGE_IMPORT_DESCRIPTOR));
         o += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        IMAGE_IMPORT_DESCRIPTOR d;
        std::memcpy(&d, &file[o], sizeof d);
        if (!d.Name) break;
        t.imports.push_back(stringAt(d.Name));
    }
    const auto& delayDir = dirs[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT];
    // Delay-loaded DLLs are not listed one by one; this placeholder fails isWindowsDll, so any
    // delay import fails the test.
    if (delayDir.VirtualAddress) t.imports.push_back("<delay-loaded imports>");
    return t;
}

std::string lower(std::string s) {
    // The cast to uint8_t keeps bytes above 127 from reaching tolower as negative values, which it
    // does not accept.
    for (char& c : s) c = char(std::tolower(uint8_t(c)));
    return s;
}

// DLLs every Windows installation carries in its system folder.
bool isWindowsDll(const std::string& name) {
    // Compared in lower case, so the check does not depend on how a name is capitalised in the
    // import table.
    static const std::set<std::string> known = {
        "kernel32.dll", "user32.dll", "gdi32.dll", "comdlg32.dll", "msvcrt.dll", "advapi32.dll",
        "shell32.dll", "ole32.dll", "opengl32.dll", "glu32.dll"};
    return known.count(lower(name)) != 0;
}

// Checks the libraries found on disk rather than the table: each must export only xEffect, import
// at least one DLL, and every import must be in the known set and present in the system folder.
TEST(LibraryFiles, ExportOnlyXEffectAndImportOnlyWindowsDlls) {
    char system[MAX_PATH];
    GetSystemDirectoryA(system, sizeof system);
    for (const std::string& library : builtLibraries()) {
        SCOPED_TRACE(library);
        const PeTables t = readPeTables(pluginPath(library));
        ASSERT_TRUE(t.error.empty()) << t.error;
        EXPECT_EQ(std::vector<std::string>{"xEffect"}, t.exports);
        EXPECT_FALSE(t.imports.empty());
        for (const std::string& dll : t.imports) {
            EXPECT_TRUE(isWindowsDll(dll)) << dll << " is not one of Windows' own DLLs";
            EXPECT_NE(INVALID_FILE_ATTRIBUTES,
                      GetFileAttributesA((std::string(system) + "\\" + dll).c_str()))
                << dll << " is not in the system folder";
        }
    }
}

}  // namespace
