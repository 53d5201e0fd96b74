// Pure parts of the GPU framework, tested directly: the dial's angle from a point, its
// read-out text, and the defaults file's path, which must never reach a file call cut short
// or with substituted characters.
#include "angle_dial.h"
#include "defaults_file.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <cstring>
#include <string>

using namespace gpufx;

namespace {

TEST(AngleDial, AngleFromAPoint) {
    // Box at (160, 40): centre (187, 67); angle 0 points up, angles turn clockwise.
    const struct { int x, y; bool shift; int32_t angle; } table[] = {
        {187, 67, false, 0},  {187, 67, true, 0},
        {187, 10, false, 0},  {250, 67, false, 90}, {187, 120, false, 180}, {100, 67, false, 270},
        {240, 14, false, 45}, {134, 120, false, 225},
        {250, 67, true, 90},  {240, 14, true, 45},
    };
    for (const auto& row : table)
        EXPECT_EQ(row.angle, dialAngleAt(160, 40, row.x, row.y, row.shift))
            << row.x << "," << row.y << (row.shift ? " shift" : "");
    // Snapping: every angle goes to its nearest multiple of 45, 338 and above to 0.
    for (int x = 60; x < 320; x += 3)
        for (int y = -60; y < 200; y += 3) {
            const int32_t plain = dialAngleAt(160, 40, x, y, false);
            ASSERT_GE(plain, 0);
            ASSERT_LT(plain, 360);
            const int32_t expected = ((plain + 22) / 45) * 45 % 360;
            ASSERT_EQ(expected, dialAngleAt(160, 40, x, y, true)) << plain;
        }
}

TEST(AngleDial, ReadoutHoldsEveryAngle) {
    const struct { int32_t angle; const char* text; } table[] = {
        {0, "0\xb0"}, {90, "90\xb0"}, {360, "360\xb0"}, {-1, "-1\xb0"},
        {INT_MAX, "2147483647\xb0"}, {INT_MIN, "-2147483648\xb0"},
    };
    for (const auto& row : table) {
        char text[16];
        std::memset(text, 'x', sizeof text);
        formatDialReadout(row.angle, text);
        EXPECT_STREQ(row.text, text);
    }
}

// The wide path is `root` plus this tail; the limit is 254 characters.
const std::wstring tail = L"\\Adobe\\Premiere Pro\\7.0\\Brindlewox Plugin Data\\Ombrix_Chroma_Leaks.bin";

TEST(DefaultsPath, FormatsFileAndFolder) {
    char path[defaultsPathChars];
    ASSERT_TRUE(DefaultsFile::formatPath(L"C:\\users\\me\\AppData\\Roaming", 7, 0, "Ombrix_Chroma_Leaks.bin", path));
    EXPECT_STREQ("C:\\users\\me\\AppData\\Roaming\\Adobe\\Premiere Pro\\7.0\\Brindlewox Plugin Data\\"
                 "Ombrix_Chroma_Leaks.bin", path);
    ASSERT_TRUE(DefaultsFile::formatPath(L"C:\\r", -3, 12, nullptr, path));
    EXPECT_STREQ("C:\\r\\Adobe\\Premiere Pro\\-3.12\\Brindlewox Plugin Data\\", path);
    EXPECT_FALSE(DefaultsFile::formatPath(nullptr, 7, 0, nullptr, path));
}

TEST(DefaultsPath, RefusesPathsThatDoNotFit) {
    const struct { size_t length; bool fits; } table[] = {{254, true}, {255, false}, {400, false}};
    for (const auto& row : table) {
        const std::wstring root = L"C:\\" + std::wstring(row.length - tail.size() - 3, L'a');
        ASSERT_EQ(row.length, root.size() + tail.size());
        char path[defaultsPathChars];
        std::memset(path, 'x', sizeof path);
        EXPECT_EQ(row.fits, DefaultsFile::formatPath(root.c_str(), 7, 0, "Ombrix_Chroma_Leaks.bin", path))
            << row.length;
        if (row.fits) { EXPECT_EQ(row.length, std::strlen(path)); }
    }
}

TEST(DefaultsPath, RefusesCharactersWithoutAnExact8BitForm) {
    if (GetACP() == CP_UTF8) GTEST_SKIP() << "every character has a UTF-8 form";
    char path[defaultsPathChars];
    // A character of no single-byte code page, and one that a best-fit mapping would turn
    // into a plain letter (and so into another folder).
    EXPECT_FALSE(DefaultsFile::formatPath(L"C:\\users\\\x4e2d", 7, 0, "Ombrix_Chroma_Leaks.bin", path));
    EXPECT_FALSE(DefaultsFile::formatPath(L"C:\\users\\\x0101", 7, 0, "Ombrix_Chroma_Leaks.bin", path));
    // A character the code page has stays as it is.
    wchar_t root[] = L"C:\\users\\?";
    char mapped[2] = {};
    root[9] = 0;
    wchar_t eAcute = L'\x00e9';
    BOOL substituted = FALSE;
    if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &eAcute, 1, mapped, 1, nullptr, &substituted) == 1 &&
        !substituted) {
        root[9] = eAcute;
        ASSERT_TRUE(DefaultsFile::formatPath(root, 7, 0, "Ombrix_Chroma_Leaks.bin", path));
        EXPECT_EQ(mapped[0], path[9]);
    }
}

}  // namespace
