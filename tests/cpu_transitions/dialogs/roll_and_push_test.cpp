// Roll's and Push's settings dialogs as real Win32 dialogs under Wine, driven from a second
// thread: the check box and the ease combo box on the record's words, the sliders with their
// own steps, OK storing what the controls show, Cancel storing nothing.
#include "cpu_dialog_fixture.h"
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace subhost;

namespace {

struct Dialog {
    const char* library;
    const char* caption;
    int blurWord, easeWord;
    int rollsWord;  // -1: none
};

const Dialog dialogs[] = {{"Ombrix_Roll.prm", "Ombrix Roll", 1, 3, 2},
                          {"Ombrix_Push.prm", "Ombrix Push", 1, 2, -1}};

std::string comboItem(HWND combo, int index) {
    char text[64] = {};
    if (SendMessageA(combo, CB_GETLBTEXTLEN, index, 0) >= LRESULT(sizeof text)) return "";
    SendMessageA(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

// The dialog of one of the two, on a record made by its first setup call.
class TravelDialog : public cputest::CpuDialogTest, public testing::WithParamInterface<Dialog> {
protected:
    TravelDialog()
        : CpuDialogTest(GetParam().library, GetParam().caption, GetParam().rollsWord >= 0 ? 5 : 4) {}
};
INSTANTIATE_TEST_SUITE_P(Both, TravelDialog, testing::ValuesIn(dialogs),
                         [](const testing::TestParamInfo<Dialog>& info) {
                             return std::string(info.param.rollsWord >= 0 ? "Roll" : "Push");
                         });

TEST_P(TravelDialog, ControlsShowTheRecordAndOkStoresThem) {
    const Dialog& d = GetParam();
    int32_t* w = host.params();
    w[0] = 1;
    w[d.easeWord] = 2;
    bool checked = false;
    int selected = -2;
    std::vector<std::string> items;
    std::string blurText, rollsText;
    ASSERT_EQ(0, run([&](HWND dialog) {
        checked = IsDlgButtonChecked(dialog, 401) == BST_CHECKED;
        HWND combo = GetDlgItem(dialog, 501);
        for (int i = 0; i < int(SendMessageA(combo, CB_GETCOUNT, 0, 0)); ++i) items.push_back(comboItem(combo, i));
        selected = int(SendMessageA(combo, CB_GETCURSEL, 0, 0));
        blurText = itemText(dialog, 201);
        // The user unticks the blur, picks "No ease", drags the blur and pages the rolls.
        clickItem(dialog, 401);
        SendMessageA(combo, CB_SETCURSEL, 3, 0);
        scrollItem(dialog, 301, SB_PAGERIGHT);
        if (d.rollsWord >= 0) {
            rollsText = itemText(dialog, 202);
            scrollItem(dialog, 302, SB_PAGERIGHT);
            scrollItem(dialog, 302, SB_LINERIGHT);
        }
        clickItem(dialog, IDOK);
    }));
    EXPECT_TRUE(checked) << d.caption;
    EXPECT_EQ(std::vector<std::string>({"Ease in and out", "Ease in", "Ease out", "No ease"}), items);
    EXPECT_EQ(2, selected) << d.caption;
    EXPECT_EQ(d.rollsWord >= 0 ? "36" : "26", blurText) << d.caption;
    EXPECT_EQ(0, w[0]) << d.caption;
    EXPECT_EQ(3, w[d.easeWord]) << d.caption;
    EXPECT_EQ(d.rollsWord >= 0 ? 46 : 36, w[d.blurWord]) << d.caption;
    if (d.rollsWord >= 0) {
        EXPECT_EQ("2", rollsText);
        EXPECT_EQ(4, w[d.rollsWord]);  // a page moves the rolls by 1, like a line
    }
}

// A word that is no ease curve opens the combo box with nothing selected; OK then stores -1,
// which renders without easing. A motion-blur word other than 0 or 1 shows unticked and OK
// stores 0. Cancel leaves the record as it was.
TEST_P(TravelDialog, AWordOutsideTheListSelectsNothingAndOkStoresMinusOne) {
    const Dialog& d = GetParam();
    int32_t* w = host.params();
    w[0] = 2;
    w[d.easeWord] = 7;
    const std::vector<int32_t> before(w, w + (d.rollsWord >= 0 ? 5 : 4));
    int selected = -2;
    bool checked = true;
    ASSERT_EQ(0, run([&](HWND dialog) { clickItem(dialog, IDCANCEL); }));
    EXPECT_EQ(before, std::vector<int32_t>(w, w + before.size())) << d.caption;
    ASSERT_EQ(0, run([&](HWND dialog) {
        selected = int(SendMessageA(GetDlgItem(dialog, 501), CB_GETCURSEL, 0, 0));
        checked = IsDlgButtonChecked(dialog, 401) == BST_CHECKED;
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(CB_ERR, selected) << d.caption;
    EXPECT_FALSE(checked) << d.caption;
    EXPECT_EQ(-1, w[d.easeWord]) << d.caption;
    EXPECT_EQ(0, w[0]) << d.caption;
}

}  // namespace
