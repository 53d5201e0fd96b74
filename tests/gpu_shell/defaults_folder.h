// The defaults files of the tests' own host versions, in the roaming folder of the Wine
// prefix the tests share. Each test picks versions no other test uses, so tests stay
// independent when run at once; a DefaultsFolder removes what it made when it goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gpushell {

std::string roamingFolder();  // with no trailing backslash

class DefaultsFolder {
public:
    DefaultsFolder(int major, int minor, const std::string& fileName);
    ~DefaultsFolder();
    DefaultsFolder(const DefaultsFolder&) = delete;
    DefaultsFolder& operator=(const DefaultsFolder&) = delete;

    // "<roaming>\Adobe\Premiere Pro\<major>.<minor>" and the plug-ins' folder below it.
    const std::string& versionFolder() const { return versionFolder_; }
    const std::string& pluginFolder() const { return pluginFolder_; }
    const std::string& filePath() const { return filePath_; }

    void createVersionFolder();  // as the host would have made it
    void writeBytes(const std::vector<uint8_t>& bytes);
    void writeWords(const std::vector<int32_t>& words);
    bool exists() const;
    std::vector<uint8_t> bytes() const;
    std::vector<int32_t> words() const;
    void removeAll();

private:
    std::string versionFolder_, pluginFolder_, filePath_;
};

bool folderExists(const std::string& path);

}  // namespace gpushell
