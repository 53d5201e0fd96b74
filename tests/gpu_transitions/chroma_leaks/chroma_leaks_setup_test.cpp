// The first setup call of a Chroma Leaks instance: where its record comes from (the defaults
// file of the host's version, with the load rules, or the built-in defaults) and what a host
// without memory gets. Each test has host versions of its own (major 2xx); the calls that
// open the dialog are in chroma_leaks_dialog_test.cpp.
#include "chroma_leaks_fixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <cstring>

using gpubed::GpuHost;
using namespace leaks;

namespace {

const char* const appInfoSuite = "MediaCore App Info Suite";

TEST(ChromaLeaksSetup, FirstSetupWithoutFileTakesBuiltInDefaultsAndShowsNothing) {
    LeaksFolder folder(201, 0);
    GpuHost c(201, 0, false);
    ASSERT_TRUE(c.plugin.loaded()) << c.plugin.error();
    EXPECT_EQ(0, c.setup());
    ASSERT_NE(nullptr, c.host.record()->paramsHandle);
    EXPECT_EQ(40, c.host.handleSize(c.host.record()->paramsHandle));
    EXPECT_EQ(builtInWords(), c.words());
    EXPECT_EQ(0, c.host.counters().mainWindowCalls);  // no dialog on the first call
    EXPECT_EQ(1, c.host.counters().fetched.at(appInfoSuite));
    std::string why;
    EXPECT_TRUE(c.host.balanced(&why)) << why;
    EXPECT_NE(-1, c.host.params()[9]) << "the last word is not written by setup";
    EXPECT_FALSE(folder.exists());
}

// What a first setup makes of the defaults file's bytes.
TEST(ChromaLeaksSetup, LoadsTheDefaultsFileWithItsRules) {
    const int32_t big = INT_MIN;  // 0x80000000, above every bound when compared unsigned
    struct Case {
        const char* what;
        std::vector<int32_t> file;  // words written
        int extraBytes;             // -1: one byte short of the words; 4: four more bytes
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {"valid file, reserved words replaced", {360, 0, 100, 7, 33, 5, 6, 7, 8}, 0,
         {360, 0, 100, 7, 33, -1, -1, -1, -1}},
        {"one byte short", {10, 20, 30, 40, 50, 5, 6, 7, 8}, -1, builtInWords()},
        {"four bytes long: the first 36 bytes count", {10, 20, 30, 40, 50, 5, 6, 7, 8, 99}, 0,
         {10, 20, 30, 40, 50, -1, -1, -1, -1}},
        {"out of range words take their fallbacks", {361, -1, 101, big, 100, 0, 0, 0, 0}, 0,
         {90, 50, 50, 12, 100, -1, -1, -1, -1}},
        {"-1 everywhere", {-1, -1, -1, -1, -1, -1, -1, -1, -1}, 0, builtInWords()},
        {"empty file", {}, 0, builtInWords()},
    };
    int minor = 0;
    for (const Case& k : cases) {
        LeaksFolder folder(202, ++minor);
        std::vector<uint8_t> bytes(k.file.size() * 4);
        if (!bytes.empty()) std::memcpy(bytes.data(), k.file.data(), bytes.size());
        if (k.extraBytes < 0) bytes.resize(bytes.size() + k.extraBytes);
        folder.writeBytes(bytes);
        GpuHost c(202, minor);
        EXPECT_EQ(k.expected, c.words()) << k.what;
        EXPECT_EQ(bytes, folder.bytes()) << k.what << ": reading leaves the file alone";
    }
}

TEST(ChromaLeaksSetup, TwoHostVersionsKeepSeparateFiles) {
    LeaksFolder six(203, 0), seven(204, 0);
    six.writeWords({0, 1, 2, 3, 4, 0, 0, 0, 0});
    seven.writeWords({180, 11, 22, 33, 44, 0, 0, 0, 0});
    {
        GpuHost c(203, 0);
        EXPECT_EQ(std::vector<int32_t>({0, 1, 2, 3, 4, -1, -1, -1, -1}), c.words());
    }
    {
        GpuHost c(204, 0);
        EXPECT_EQ(std::vector<int32_t>({180, 11, 22, 33, 44, -1, -1, -1, -1}), c.words());
    }
    {
        GpuHost c(204, 1);  // same major, other minor: no file
        EXPECT_EQ(builtInWords(), c.words());
    }
}

TEST(ChromaLeaksSetup, FileHeldOpenElsewhereGivesBuiltInDefaults) {
    LeaksFolder folder(205, 0);
    folder.writeWords({0, 1, 2, 3, 4, 0, 0, 0, 0});
    HANDLE held = CreateFileA(folder.filePath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    {
        GpuHost c(205, 0);
        EXPECT_EQ(builtInWords(), c.words());
    }
    CloseHandle(held);
    GpuHost c(205, 0);
    EXPECT_EQ(std::vector<int32_t>({0, 1, 2, 3, 4, -1, -1, -1, -1}), c.words());
}

TEST(ChromaLeaksSetup, AllocationFailureWritesNoRecord) {
    LeaksFolder folder(207, 0);
    GpuHost c(207, 0, false);
    c.host.faults.allocateHandleFails = true;
    EXPECT_EQ(0, c.setup());
    EXPECT_EQ(nullptr, c.host.record()->paramsHandle);
    EXPECT_EQ(0, c.host.counters().mainWindowCalls);
    // Once memory is there again the next setup call makes the record.
    c.host.faults.allocateHandleFails = false;
    EXPECT_EQ(0, c.setup());
    EXPECT_EQ(builtInWords(), c.words());
}

}  // namespace
