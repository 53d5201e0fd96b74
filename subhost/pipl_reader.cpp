/*
 * Decodes a plug-in property list from raw resource bytes into a PiplInfo. The list is a 10-byte
 * header followed by count properties, each with a 16-byte header and data padded to a multiple of
 * four. Recognised keys fill named fields and every property is listed. Any structural problem
 * returns early with valid false and an error message.
 */
#include "pipl_reader.h"

#include <cstring>

namespace subhost {

namespace {

std::string fourChars(const uint8_t* p) {
    // Stored as a little-endian 32-bit value: the letters come out reversed.
    return std::string{char(p[3]), char(p[2]), char(p[1]), char(p[0])};
}

int32_t readInt32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

}  // namespace

PiplInfo decodePipl(const std::vector<uint8_t>& bytes) {
    PiplInfo info;
    // Returns a copy of info as filled so far, with valid still false.
    auto fail = [&](const std::string& why) { info.error = why; return info; };
    if (bytes.size() < 10) return fail("shorter than its header");
    int16_t format;
    std::memcpy(&format, bytes.data(), 2);
    if (format != 1 || readInt32(&bytes[2]) != 0) return fail("unknown list version or kind");
    const int32_t count = readInt32(&bytes[6]);
    size_t at = 10;
    // A negative count runs no iterations, and then only a list of exactly 10 bytes passes the
    // trailing-bytes check.
    for (int32_t i = 0; i < count; ++i) {
        if (at + 16 > bytes.size()) return fail("property header past the end");
        PiplInfo::Property prop{fourChars(&bytes[at]), fourChars(&bytes[at + 4]),
                                readInt32(&bytes[at + 8]), readInt32(&bytes[at + 12])};
        if (prop.length < 0 || prop.length % 4 || at + 16 + size_t(prop.length) > bytes.size())
            return fail("property " + prop.key + " has a bad length");
        const uint8_t* data = &bytes[at + 16];
        auto str = [&]() -> std::string {
            // The first data byte is the string length. A string of n characters needs a property
            // length of at least n + 2, so three characters need 8 once rounded up to a multiple
            // of four.
            if (prop.length < 1 || data[0] + 2 > prop.length) return "<bad string>";
            return std::string(reinterpret_cast<const char*>(data + 1), data[0]);
        };
        // kind and ePVR are taken only when exactly four bytes long. Any other length, like an
        // unknown key, is still recorded in properties.
        if (prop.key == "kind" && prop.length == 4) info.kind = uint32_t(readInt32(data));
        else if (prop.key == "name") info.name = str();
        else if (prop.key == "eMNA") info.matchName = str();
        else if (prop.key == "catg") info.category = str();
        else if (prop.key == "TEXT") info.description = str();
        else if (prop.key == "ePVR" && prop.length == 4) std::memcpy(info.version, data, 4);
        else if (prop.key == "pOPT") info.options.assign(data, data + prop.length);
        info.properties.push_back(prop);
        at += 16 + size_t(prop.length);
    }
    if (at != bytes.size()) return fail("trailing bytes after the last property");
    info.valid = true;
    return info;
}

}  // namespace subhost
