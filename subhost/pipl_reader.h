// Reading a plug-in property list resource as the host does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace subhost {

struct PiplInfo {
    bool valid = false;
    std::string error;
    uint32_t kind = 0;
    std::string name, matchName, category, description;
    int16_t version[2] = {0, 0};
    std::vector<uint8_t> options;
    // Each property as read: vendor and key (as four characters), id, data length.
    struct Property { std::string vendor, key; int32_t id, length; };
    std::vector<Property> properties;
};

PiplInfo decodePipl(const std::vector<uint8_t>& bytes);

}  // namespace subhost
