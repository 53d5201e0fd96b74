// The settings dialogs of Burn Alpha, Flash and Blur to Color as real Win32 dialogs under
// Wine, driven from a second thread: what each opens with from its record, what OK commits,
// and Flash's own answers to scrolls and paint requests.
#include "cpu_dialog_fixture.h"
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace subhost;

namespace {

// Fixtures for three settings dialogs, each passing a parameter file, a window caption and a word
// count that matches the length of the records the tests compare. Each test seeds the record with
// setWords or keeps the fixture's defaults. It then hands run a lambda that reads and operates the
// open dialog and closes it. The test expects run to return 0, and checks the optional shown flag,
// the values read inside and the words stored afterwards.
struct BurnAlphaDialog : cputest::CpuDialogTest {
    BurnAlphaDialog() : CpuDialogTest("Ombrix_Burn_Alpha.prm", "Ombrix Burn Alpha", 7) {}
};
struct FlashDialog : cputest::CpuDialogTest {
    FlashDialog() : CpuDialogTest("Ombrix_Flash.prm", "Ombrix Flash", 5) {}
};
struct BlurToColorDialog : cputest::CpuDialogTest {
    BlurToColorDialog() : CpuDialogTest("Ombrix_Blur_To_Color.prm", "Ombrix Blur to Color", 6) {}
};

// Defaults are 12 and 6. PAGERIGHT moves 12 to 22 and LINELEFT moves 6 to 5, and OK stores these
// as words 1 and 2. Word 0 keeps its 4.
TEST_F(BurnAlphaDialog, IsTheBurnDialogWithItsOwnCaptionAndDefaults) {
    bool shown = false;
    int spread = -1, softener = -1;
    std::string label;
    EXPECT_EQ(0, run([&](HWND dialog) {
        spread = scrollPos(dialog, 301);
        softener = scrollPos(dialog, 302);
        label = itemText(dialog, 202);
        scrollItem(dialog, 301, SB_PAGERIGHT);
        scrollItem(dialog, 302, SB_LINELEFT);
        clickItem(dialog, IDOK);
    }, &shown));
    ASSERT_TRUE(shown);
    EXPECT_EQ(12, spread);
    EXPECT_EQ(6, softener);
    EXPECT_EQ("6", label);
    EXPECT_EQ((std::vector<int32_t>{4, 22, 5, 0, 0, 0, 0}), words());
}

TEST_F(FlashDialog, CheckBoxChipAndItsOwnAnswers) {
    // Word 3 seeds the box and click unticks it before OK. So the third case, seeded with 1,
    // stores 0.
    struct Case { int32_t force; bool checked; bool click; int32_t stored; };
    // 2 is not "checked": only 1 ticks the box; OK stores what the box shows.
    const Case cases[] = {{1, true, false, 1}, {2, false, false, 0}, {1, true, true, 0}};
    for (const Case& c : cases) {
        // Word 4 is the colour the chip with id 178 must show, read back at its centre.
        setWords({4, 30, 50, c.force, 0x00FF00});
        bool shown = false, checked = false;
        INT_PTR scrollAnswer = -1, chipAnswer = -1, otherAnswer = -1;
        std::string blurText;
        uint32_t chip = 0;
        EXPECT_EQ(0, run([&](HWND dialog) {
            checked = IsDlgButtonChecked(dialog, 401) == BST_CHECKED;
            shelltest::Shot shot;
            shot.take(dialog);
            chip = shot.centreOf(GetDlgItem(dialog, 178));
            // The procedure's own answers, asked directly: the dialog manager keeps them.
            const DLGPROC proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
            // Word 0 starts at 4, so this LINERIGHT leaves the text "5", and OK later stores 5 as
            // word 0.
            scrollAnswer = proc(dialog, WM_HSCROLL, SB_LINERIGHT, LPARAM(GetDlgItem(dialog, 301)));
            blurText = itemText(dialog, 201);
            HDC dc = GetDC(dialog);
            DRAWITEMSTRUCT item = {};
            item.CtlType = ODT_BUTTON;
            item.hDC = dc;
            item.CtlID = 178;
            item.hwndItem = GetDlgItem(dialog, 178);
            // The chip's paint request answers 1 as handled. The same request for the OK button
            // answers 0.
            chipAnswer = proc(dialog, WM_DRAWITEM, 178, LPARAM(&item));
            item.CtlID = IDOK;
            item.hwndItem = GetDlgItem(dialog, IDOK);
            otherAnswer = proc(dialog, WM_DRAWITEM, IDOK, LPARAM(&item));
            ReleaseDC(dialog, dc);
            // The click comes after every reading, so only the stored word, not the checked state
            // seen, depends on it.
            if (c.click) clickItem(dialog, 401);
            clickItem(dialog, IDOK);
        }, &shown));
        ASSERT_TRUE(shown) << c.force;
        EXPECT_EQ(c.checked, checked) << c.force;
        EXPECT_EQ(0x00FF00u, chip);
        EXPECT_EQ(1, scrollAnswer);
        EXPECT_EQ("5", blurText);
        EXPECT_EQ(1, chipAnswer);
        EXPECT_EQ(0, otherAnswer);
        EXPECT_EQ((std::vector<int32_t>{5, 30, 50, c.stored, 0x00FF00}), words()) << c.force;
    }
}

// Word 1's 10 rises to the slider floor of 20 and word 3's 150 falls to 100. Word 5's 77 returns
// unchanged.
TEST_F(BlurToColorDialog, ThreeSlidersTwoChipsAndAWordPassedThrough) {
    // Words outside the sliders' ranges show and commit clamped; word 5 has no control.
    setWords({55, 10, 0x0000FF, 150, 0xFF0000, 77});
    bool shown = false;
    int positions[3] = {};
    std::string texts[3];
    uint32_t dip = 0, subcolor = 0;
    EXPECT_EQ(0, run([&](HWND dialog) {
        for (int i = 0; i < 3; ++i) {
            positions[i] = scrollPos(dialog, 301 + i);
            texts[i] = itemText(dialog, 201 + i);
        }
        shelltest::Shot shot;
        shot.take(dialog);
        // Chip 179 shows word 2 and chip 178 shows word 4.
        dip = shot.centreOf(GetDlgItem(dialog, 179));
        subcolor = shot.centreOf(GetDlgItem(dialog, 178));
        // Slider 302 stays at its floor of 20 after this LINELEFT, so OK stores 20.
        scrollItem(dialog, 302, SB_LINELEFT);  // already at its lowest
        clickItem(dialog, IDOK);
    }, &shown));
    ASSERT_TRUE(shown);
    EXPECT_EQ(55, positions[0]);
    EXPECT_EQ(20, positions[1]);
    EXPECT_EQ(100, positions[2]);
    EXPECT_EQ("55", texts[0]);
    EXPECT_EQ("20", texts[1]);
    EXPECT_EQ("100", texts[2]);
    EXPECT_EQ(0x0000FFu, dip);
    EXPECT_EQ(0xFF0000u, subcolor);
    EXPECT_EQ((std::vector<int32_t>{55, 20, 0x0000FF, 100, 0xFF0000, 77}), words());
}

}  // namespace
