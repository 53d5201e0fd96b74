// The CPU dialog machinery on a transition table of this test's own: the template bytes, the
// limits of the template block, and what a table may ask beyond Burn White (signed value
// texts, negative ranges, other steps) in a real dialog.
#include "cpu_dialog.h"
#include "cpu_transition.h"
#include "shell_test_util.h"
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <colordlg.h>

#include <cstring>
#include <string>
#include <vector>

using namespace cpufx;

namespace {

const char* const curveNames[] = {"Soft", "Hard", "None"};

const ParamWord testWords[] = {
    sliderWord("level", 0, 301, -50, 50, TextSign::signedText, TextSign::unsignedText),
    plainWord("kept", 9),
    sliderWord("count", 3, 302, 1, 20, TextSign::unsignedText, TextSign::signedText, 2, 5),
    sliderWord("offset", 0, 303, -50, 50, TextSign::unsignedText, TextSign::signedText),
    colorWord("tint", 0, ColorChip1Id),
    colorWord("glow", 0, ColorChip2Id),
    checkWord("flag", 0, CheckBoxId),
    comboWord("curve", 0, ComboBoxId, curveNames),
};

const DialogItem testItems[] = {
    {StaticClass, PlainItemStyle, 10, 10, 40, 10, LabelTextId, "Level", 150},
    {ScrollBarClass, PlainItemStyle, 60, 10, 150, 10, 301, "ZLevel", 50},
    {StaticClass, CentredItemStyle, 220, 10, 40, 10, 201, "0", 150},
    {ScrollBarClass, PlainItemStyle, 60, 30, 150, 10, 302, "ZCount", 50},
    {StaticClass, CentredItemStyle, 220, 30, 40, 10, 202, "0", 150},
    {ScrollBarClass, PlainItemStyle, 60, 50, 150, 10, 303, "ZOffset", 50},
    {StaticClass, CentredItemStyle, 220, 50, 40, 10, 203, "0", 150},
    {ButtonClass, ColorChipStyle, 10, 70, 20, 14, ColorChip1Id, "ZTint", 50},
    {ButtonClass, ColorChipStyle, 35, 70, 20, 14, ColorChip2Id, "ZGlow", 50},
    {ButtonClass, CheckBoxStyle, 180, 70, 60, 10, CheckBoxId, "Flag", 150},
    {ComboBoxClass, DropDownListStyle, 180, 82, 80, 60, ComboBoxId, "x", 50},
    {ButtonClass, CentredItemStyle, 60, 70, 45, 14, IDOK, "OK", 50},
    {ButtonClass, PlainItemStyle, 120, 70, 45, 14, IDCANCEL, "Cancel", 50},
};

// The transition's own part of the procedure: notes what the engine answered to scrolling and
// answers it with 1 instead, the way a transition with a procedure of its own may.
int scrollsSeen = 0;
INT_PTR ownAnswers(HWND, UINT message, WPARAM, LPARAM, INT_PTR engineAnswer) {
    if (message != WM_HSCROLL) return engineAnswer;
    ++scrollsSeen;
    return engineAnswer == FALSE ? TRUE : 99;
}

}  // namespace

const CpuTransition cpufx::cpuTransition =
    describeTransition("Test Dialog", testWords, 280, 90, testItems, nullptr,
                       DialogBehaviour{ownAnswers});

namespace {

uint16_t word16(const std::vector<uint8_t>& b, size_t at) {
    uint16_t v;
    std::memcpy(&v, &b[at], 2);
    return v;
}
uint32_t word32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v;
    std::memcpy(&v, &b[at], 4);
    return v;
}
// A NUL-terminated UTF-16 text at `at` (ASCII only); `at` moves past its NUL.
std::string text16(const std::vector<uint8_t>& b, size_t& at) {
    std::string s;
    for (uint16_t c; (c = word16(b, at)) != 0; at += 2) s += char(c);
    at += 2;
    return s;
}

TEST(DialogTemplate, AlignPointerRoundsUpToTheMultiple) {
    struct Case { uintptr_t p; unsigned n; uintptr_t aligned; };
    const Case cases[] = {{0, 4, 0}, {1, 4, 4}, {3, 4, 4}, {4, 4, 4}, {5, 4, 8}, {22, 4, 24},
                          {9, 8, 16}, {16, 8, 16}, {7, 1, 7}};
    for (const Case& c : cases) EXPECT_EQ(c.aligned, alignPointer(c.p, c.n)) << c.p << " " << c.n;
}

TEST(DialogTemplate, AFixedCaptionStandsWhateverCaptionIsGiven) {
    EXPECT_STREQ("Given", dialogCaption(cpuTransition, "Given"));
    const CpuTransition fixed = describeTransition("x", testWords, 10, 10, testItems, nullptr,
                                                   DialogBehaviour{nullptr, "Fixed"});
    EXPECT_STREQ("Fixed", dialogCaption(fixed, "Given"));
}

TEST(DialogTemplate, ColourWordsSwapRedAndBlueBothWays) {
    EXPECT_EQ(0x00332211u, swapRedBlue(0x00112233u));
    EXPECT_EQ(0x00112233u, swapRedBlue(swapRedBlue(0x00112233u)));
    EXPECT_EQ(0x000000FFu, swapRedBlue(0x00FF0000u));
    EXPECT_EQ(0x0000FF00u, swapRedBlue(0x0000FF00u));
    EXPECT_EQ(0x00CCBBAAu, swapRedBlue(0xFFAABBCCu));  // the top byte is dropped
}

// Header and items as the standard in-memory template lays them out, for captions of both
// parities (the first item's alignment depends on it).
TEST(DialogTemplate, BytesFollowTheStandardLayout) {
    for (const char* caption : {"Test Dialog", "Test Dialogs"}) {
        SCOPED_TRACE(caption);
        std::vector<uint8_t> b(dialogTemplateBytes, 0);
        const size_t used = buildDialogTemplate(b.data(), b.size(), caption, cpuTransition);
        ASSERT_GT(used, 0u);
        EXPECT_EQ(0x80C80884u, word32(b, 0));
        EXPECT_EQ(0u, word32(b, 4));
        EXPECT_EQ(std::size(testItems), word16(b, 8));
        EXPECT_EQ(10, word16(b, 10));
        EXPECT_EQ(10, word16(b, 12));
        EXPECT_EQ(280, word16(b, 14));
        EXPECT_EQ(90, word16(b, 16));
        EXPECT_EQ(0, word16(b, 18));  // no menu
        EXPECT_EQ(0, word16(b, 20));  // standard class
        size_t at = 22;
        EXPECT_EQ(caption, text16(b, at));
        for (const DialogItem& item : testItems) {
            SCOPED_TRACE(item.title);
            at = (at + 3) & ~size_t(3);
            EXPECT_EQ(item.style, word32(b, at));
            EXPECT_EQ(0u, word32(b, at + 4));
            EXPECT_EQ(uint16_t(item.x), word16(b, at + 8));
            EXPECT_EQ(uint16_t(item.y), word16(b, at + 10));
            EXPECT_EQ(uint16_t(item.cx), word16(b, at + 12));
            EXPECT_EQ(uint16_t(item.cy), word16(b, at + 14));
            EXPECT_EQ(item.id, word16(b, at + 16));
            EXPECT_EQ(0xFFFF, word16(b, at + 18));
            EXPECT_EQ(item.classAtom, word16(b, at + 20));
            at += 22;
            EXPECT_EQ(item.title, text16(b, at));
            EXPECT_EQ(0, word16(b, at));  // no creation data
            at += 2;
        }
        EXPECT_EQ(at, used);
    }
}

// A text past its conversion limit, or a template past the block, would leave a template
// without its terminators or write past the block: the builder refuses both.
TEST(DialogTemplate, RefusesTextsPastTheirLimitAndTemplatesPastTheBlock) {
    std::vector<uint8_t> b(dialogTemplateBytes + 64, 0xEE);
    std::memset(b.data(), 0, dialogTemplateBytes);
    const std::string fits(49, 'c'), tooLong(50, 'c');
    EXPECT_GT(buildDialogTemplate(b.data(), dialogTemplateBytes, fits.c_str(), cpuTransition), 0u);
    EXPECT_EQ(0u, buildDialogTemplate(b.data(), dialogTemplateBytes, tooLong.c_str(), cpuTransition));

    const DialogItem longTitle[] = {{StaticClass, PlainItemStyle, 0, 0, 1, 1, 200,
                                     "a title of more than ten units", 10}};
    EXPECT_EQ(0u, buildDialogTemplate(b.data(), dialogTemplateBytes, "x",
                                      describeTransition("x", testWords, 10, 10, longTitle, nullptr)));

    std::vector<DialogItem> many(40, DialogItem{StaticClass, PlainItemStyle, 0, 0, 1, 1, 200,
                                                "a label of some length", 150});
    const CpuTransition big{"x", testWords, std::size(testWords), 10, 10, many.data(), many.size()};
    EXPECT_EQ(0u, buildDialogTemplate(b.data(), dialogTemplateBytes, "x", big));
    for (size_t i = dialogTemplateBytes; i < b.size(); ++i) ASSERT_EQ(0xEE, b[i]) << i;
}

TEST(DialogTemplate, AnUnbuildableTemplateShowsNoDialog) {
    const std::string tooLong(60, 'c');
    bool shown = true;
    const INT_PTR result = shelltest::exchange(
        tooLong, [&] { return int32_t(runSettingsDialog(nullptr, nullptr, tooLong.c_str())); },
        [](HWND) {}, &shown);
    EXPECT_EQ(-1, result);
    EXPECT_FALSE(shown);
}

// What the table says about value texts and steps reaches the real dialog.
TEST(DialogProcedure, ValueTextsAndStepsFollowTheTable) {
    dialogValues[0] = -20;
    dialogValues[1] = 9;
    dialogValues[2] = 3;
    dialogValues[3] = -10;
    std::vector<std::string> texts;
    std::vector<int> positions;
    auto note = [&](HWND dialog) {
        for (int id : {201, 202, 203}) texts.push_back(subhost::itemText(dialog, id));
        for (int id : {301, 302, 303}) positions.push_back(subhost::scrollPos(dialog, id));
    };
    const INT_PTR result = shelltest::exchange(
        "Test Dialog", [&] { return int32_t(runSettingsDialog(nullptr, nullptr, "Test Dialog")); },
        [&](HWND dialog) {
            note(dialog);                                       // as opened
            subhost::scrollItem(dialog, 301, SB_LINELEFT);      // -21, unsigned while scrolling
            subhost::scrollItem(dialog, 302, SB_LINELEFT);      // 3 - 2 = 1
            subhost::scrollItem(dialog, 303, SB_PAGELEFT);      // -20, signed while scrolling
            note(dialog);
            subhost::scrollItem(dialog, 302, SB_LINELEFT);      // clamped at 1
            subhost::scrollItem(dialog, 303, SB_PAGELEFT);
            subhost::scrollItem(dialog, 303, SB_PAGELEFT);
            subhost::scrollItem(dialog, 303, SB_PAGELEFT);      // clamped at -50
            note(dialog);
            subhost::scrollItem(dialog, 302, SB_PAGERIGHT);     // 1 + 5
            note(dialog);
            subhost::clickItem(dialog, IDOK);
        });
    EXPECT_EQ(0, result);
    const std::vector<std::string> expectedTexts = {
        "-20", "3", "4294967286",         // opened: signed, unsigned, unsigned
        "4294967275", "1", "-20",         // scrolled: unsigned, signed, signed
        "4294967275", "1", "-50",
        "4294967275", "6", "-50"};
    EXPECT_EQ(expectedTexts, texts);
    const std::vector<int> expectedPositions = {-20, 3, -10, -21, 1, -20, -21, 1, -50, -21, 6, -50};
    EXPECT_EQ(expectedPositions, positions);
    // OK wrote the slider words and left the word without a control alone.
    EXPECT_EQ(-21, dialogValues[0]);
    EXPECT_EQ(9, dialogValues[1]);
    EXPECT_EQ(6, dialogValues[2]);
    EXPECT_EQ(-50, dialogValues[3]);
}

// The box is checked exactly for the word 1 and stores 1 or 0; the combo box lists its items,
// selects the word's item, nothing for a word outside the list, and stores the selection
// (-1 for none). The transition's part sees every scroll after the engine and gives the answer.
TEST(DialogProcedure, CheckBoxComboBoxAndTheTransitionsOwnAnswers) {
    struct Case { int32_t flag, curve; bool checked; int selected; int32_t storedCurve; };
    const Case cases[] = {{1, 2, true, 2, 2}, {2, 0, false, 0, 0}, {0, 3, false, -1, -1},
                          {-1, -1, false, -1, -1}};
    for (const Case& c : cases) {
        dialogValues[6] = c.flag;
        dialogValues[7] = c.curve;
        scrollsSeen = 0;
        bool checked = false;
        int selected = -2, count = 0;
        std::string firstItem;
        INT_PTR scrollAnswer = 0;
        const INT_PTR result = shelltest::exchange(
            "Test Dialog", [&] { return int32_t(runSettingsDialog(nullptr, nullptr, "Test Dialog")); },
            [&](HWND dialog) {
                checked = IsDlgButtonChecked(dialog, CheckBoxId) == BST_CHECKED;
                HWND combo = GetDlgItem(dialog, ComboBoxId);
                selected = int(SendMessageA(combo, CB_GETCURSEL, 0, 0));
                count = int(SendMessageA(combo, CB_GETCOUNT, 0, 0));
                char text[32] = {};
                SendMessageA(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
                firstItem = text;
                // The procedure's own answer (a message sent to a dialog returns something else).
                scrollAnswer = settingsDialogProc(dialog, WM_HSCROLL, SB_LINERIGHT,
                                                  reinterpret_cast<LPARAM>(GetDlgItem(dialog, 301)));
                subhost::clickItem(dialog, CheckBoxId);  // the automatic box toggles itself
                subhost::clickItem(dialog, IDOK);
            });
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << " curve " << c.curve);
        EXPECT_EQ(0, result);
        EXPECT_EQ(c.checked, checked);
        EXPECT_EQ(c.selected, selected);
        EXPECT_EQ(3, count);
        EXPECT_EQ("Soft", firstItem);
        EXPECT_EQ(1, scrollsSeen);
        EXPECT_EQ(TRUE, scrollAnswer);
        EXPECT_EQ(c.checked ? 0 : 1, dialogValues[6]);
        EXPECT_EQ(c.storedCurve, dialogValues[7]);
    }
}

TEST(DialogProcedure, CancelLeavesTheWorkingCopiesAndEndsWithOne) {
    dialogValues[0] = 5;
    dialogValues[2] = 7;
    const INT_PTR result = shelltest::exchange(
        "Test Dialog", [&] { return int32_t(runSettingsDialog(nullptr, nullptr, "Test Dialog")); },
        [&](HWND dialog) {
            subhost::scrollItem(dialog, 301, SB_PAGERIGHT);
            subhost::clickItem(dialog, IDCANCEL);
        });
    EXPECT_EQ(1, result);
    EXPECT_EQ(5, dialogValues[0]);
    EXPECT_EQ(7, dialogValues[2]);
}

// The picker works on the library's one array of custom colours: what it adds there stays for
// the next picker, from either chip, and a picked colour lands in its working copy at once.
TEST(ColourPicker, CustomColoursAndPickedColoursLiveInTheLibrarysWorkingState) {
    for (COLORREF c : customColors) ASSERT_EQ(0u, c);
    auto pick = [](HWND dialog, int chip, int r, int g, int b, bool addCustom) {
        subhost::postClickItem(dialog, chip);
        HWND picker = subhost::waitForOwnedWindow(dialog);
        if (!picker) return false;
        SetDlgItemInt(picker, COLOR_RED, UINT(r), FALSE);
        SetDlgItemInt(picker, COLOR_GREEN, UINT(g), FALSE);
        SetDlgItemInt(picker, COLOR_BLUE, UINT(b), FALSE);
        if (addCustom) SendMessageA(picker, WM_COMMAND, MAKEWPARAM(COLOR_ADD, BN_CLICKED),
                                    reinterpret_cast<LPARAM>(GetDlgItem(picker, COLOR_ADD)));
        PostMessageA(picker, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(picker, IDOK)));
        return subhost::waitUntil([&] { return !IsWindow(picker); });
    };
    auto open = [] { return int32_t(runSettingsDialog(nullptr, nullptr, "Test Dialog")); };
    dialogValues[4] = 0;
    dialogValues[5] = 0;
    bool picked = false;
    EXPECT_EQ(1, shelltest::exchange("Test Dialog", open, [&](HWND dialog) {
        picked = pick(dialog, ColorChip1Id, 10, 20, 30, true);
        subhost::clickItem(dialog, IDCANCEL);
    }));
    ASSERT_TRUE(picked);
    EXPECT_EQ(RGB(10, 20, 30), customColors[0]);
    EXPECT_EQ(0x000A141E, dialogValues[4]);  // 0x00RRGGBB, kept though the dialog was cancelled
    EXPECT_EQ(0, dialogValues[5]);

    // A later dialog, the other chip: its picker gets the same array, as it was left. (Each
    // picker adds from the first custom box on, so the second addition replaces the first.)
    bool pickedAgain = false;
    COLORREF between = 0;
    EXPECT_EQ(1, shelltest::exchange("Test Dialog", open, [&](HWND dialog) {
        picked = pick(dialog, ColorChip2Id, 1, 2, 3, false);
        between = customColors[0];
        pickedAgain = pick(dialog, ColorChip2Id, 200, 100, 50, true);
        subhost::clickItem(dialog, IDCANCEL);
    }));
    ASSERT_TRUE(picked && pickedAgain);
    EXPECT_EQ(RGB(10, 20, 30), between);
    EXPECT_EQ(RGB(200, 100, 50), customColors[0]);
    EXPECT_EQ(0x00C86432, dialogValues[5]);
    EXPECT_EQ(0x000A141E, dialogValues[4]);
}

}  // namespace
