// The first setup call of an instance: where its record comes from (the defaults file of the
// host's version, with the load rules, or the built-in defaults) and what a host without a
// version, or without memory, gets. Each test has host versions of its own (major 2xx).
#include "chroma_leaks_host.h"
#include "defaults_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <cstring>

using namespace gpushell;

namespace {

const char* const appInfoSuite = "MediaCore App Info Suite";

TEST(GpuSetup, FirstSetupWithoutFileTakesBuiltInDefaultsAndShowsNothing) {
    DefaultsFolder folder(201, 0);
    ChromaLeaks c(201, 0, false);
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
TEST(GpuSetup, LoadsTheDefaultsFileWithItsRules) {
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
        DefaultsFolder folder(202, ++minor);
        std::vector<uint8_t> bytes(k.file.size() * 4);
        if (!bytes.empty()) std::memcpy(bytes.data(), k.file.data(), bytes.size());
        if (k.extraBytes < 0) bytes.resize(bytes.size() + k.extraBytes);
        folder.writeBytes(bytes);
        ChromaLeaks c(202, minor);
        EXPECT_EQ(k.expected, c.words()) << k.what;
        EXPECT_EQ(bytes, folder.bytes()) << k.what << ": reading leaves the file alone";
    }
}

TEST(GpuSetup, TwoHostVersionsKeepSeparateFiles) {
    DefaultsFolder six(203, 0), seven(204, 0);
    six.writeWords({0, 1, 2, 3, 4, 0, 0, 0, 0});
    seven.writeWords({180, 11, 22, 33, 44, 0, 0, 0, 0});
    {
        ChromaLeaks c(203, 0);
        EXPECT_EQ(std::vector<int32_t>({0, 1, 2, 3, 4, -1, -1, -1, -1}), c.words());
    }
    {
        ChromaLeaks c(204, 0);
        EXPECT_EQ(std::vector<int32_t>({180, 11, 22, 33, 44, -1, -1, -1, -1}), c.words());
    }
    {
        ChromaLeaks c(204, 1);  // same major, other minor: no file
        EXPECT_EQ(builtInWords(), c.words());
    }
}

TEST(GpuSetup, FileHeldOpenElsewhereGivesBuiltInDefaults) {
    DefaultsFolder folder(205, 0);
    folder.writeWords({0, 1, 2, 3, 4, 0, 0, 0, 0});
    HANDLE held = CreateFileA(folder.filePath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    {
        ChromaLeaks c(205, 0);
        EXPECT_EQ(builtInWords(), c.words());
    }
    CloseHandle(held);
    ChromaLeaks c(205, 0);
    EXPECT_EQ(std::vector<int32_t>({0, 1, 2, 3, 4, -1, -1, -1, -1}), c.words());
}

// Without the host's version the plug-in uses 0.0, a folder no host keeps: records get the
// built-in defaults and the dialog still runs and commits.
TEST(GpuSetup, HostWithoutVersionStillCreatesAndEdits) {
    enum Fault { noBroker, noAppInfo };
    for (Fault fault : {noBroker, noAppInfo}) {
        SCOPED_TRACE(fault == noBroker ? "no suite broker" : "no app info suite");
        DefaultsFolder folder(206, 0);
        folder.writeWords({0, 1, 2, 3, 4, 0, 0, 0, 0});
        ChromaLeaks c(206, 0, false);
        if (fault == noBroker)
            c.host.faults.noBroker = true;
        else
            c.host.faults.missingSuites.insert(appInfoSuite);
        EXPECT_EQ(0, c.setup());
        EXPECT_EQ(builtInWords(), c.words());
        const int32_t result = c.withDialog([](HWND dialog) {
            if (!dialog) return;
            subhost::scrollItem(dialog, 301, SB_PAGERIGHT);
            subhost::clickItem(dialog, IDOK);
        });
        EXPECT_EQ(0, result);
        EXPECT_EQ(60, c.words()[1]);
        std::string why;
        EXPECT_TRUE(c.host.balanced(&why)) << why;
    }
}

TEST(GpuSetup, AllocationFailureWritesNoRecord) {
    DefaultsFolder folder(207, 0);
    ChromaLeaks c(207, 0, false);
    c.host.faults.allocateHandleFails = true;
    EXPECT_EQ(0, c.setup());
    EXPECT_EQ(nullptr, c.host.record()->paramsHandle);
    EXPECT_EQ(0, c.host.counters().mainWindowCalls);
    // Once memory is there again the next setup call makes the record.
    c.host.faults.allocateHandleFails = false;
    EXPECT_EQ(0, c.setup());
    EXPECT_EQ(builtInWords(), c.words());
}

TEST(GpuSetup, AsksTheVersionOnEverySetupCall) {
    DefaultsFolder folder(208, 0);
    ChromaLeaks c(208, 0);
    c.withDialog([](HWND dialog) {
        if (dialog) subhost::clickItem(dialog, IDCANCEL);
    });
    EXPECT_EQ(2, c.host.counters().fetched.at(appInfoSuite));
    EXPECT_EQ(2, c.host.counters().dropped.at(appInfoSuite));
    EXPECT_EQ(1, c.host.counters().mainWindowCalls);
}

}  // namespace
