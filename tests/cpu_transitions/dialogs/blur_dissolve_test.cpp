// Blur Dissolve's settings dialog, real under Wine and driven from a second thread: the words
// it opens with, the "link" box that keeps the two blur sliders together, and OK storing every
// word (Cancel none).
#include "cpu_dialog_fixture.h"
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace subhost;

namespace {

class BlurDissolveDialog : public cputest::CpuDialogTest {
protected:
    BlurDissolveDialog() : CpuDialogTest("Ombrix_Blur_Dissolve.prm", "Ombrix Blur Dissolve", 6) {}
};

TEST_F(BlurDissolveDialog, OpensWithTheRecordAndCancelKeepsIt) {
    EXPECT_EQ((std::vector<int32_t>{12, 12, 1, 100, 60, 0}), words());
    host.params()[3] = 5;  // below the slider's range: shown clamped
    std::vector<std::string> texts;
    std::vector<int> positions;
    bool checked = false;
    int minimum = -1, maximum = -1;
    EXPECT_EQ(0, run([&](HWND dialog) {
        for (int id : {201, 202, 203, 204}) texts.push_back(itemText(dialog, id));
        for (int id : {301, 302, 303, 304}) positions.push_back(scrollPos(dialog, id));
        checked = IsDlgButtonChecked(dialog, 401) == BST_CHECKED;
        GetScrollRange(GetDlgItem(dialog, 304), SB_CTL, &minimum, &maximum);
        scrollItem(dialog, 301, SB_PAGERIGHT);
        clickItem(dialog, 401);
        clickItem(dialog, IDCANCEL);
    }));
    EXPECT_EQ((std::vector<std::string>{"12", "12", "20", "60"}), texts);
    EXPECT_EQ((std::vector<int>{12, 12, 20, 60}), positions);
    EXPECT_TRUE(checked);
    EXPECT_EQ(20, minimum);
    EXPECT_EQ(100, maximum);
    EXPECT_EQ((std::vector<int32_t>{12, 12, 1, 5, 60, 0}), words());
}

TEST_F(BlurDissolveDialog, LinkedSlidersMoveTogetherAndOkStoresEveryWord) {
    std::vector<int> seen;  // 301, 302 after each step
    std::vector<std::string> shown;
    EXPECT_EQ(0, run([&](HWND dialog) {
        auto note = [&] {
            seen.push_back(scrollPos(dialog, 301));
            seen.push_back(scrollPos(dialog, 302));
            shown.push_back(itemText(dialog, 201) + "/" + itemText(dialog, 202));
        };
        scrollItem(dialog, 301, SB_PAGERIGHT);          // linked: both 22
        note();
        scrollItem(dialog, 302, SB_PAGERIGHT);          // linked: both 32
        note();
        clickItem(dialog, 401);                          // unchecked: nothing moves
        note();
        scrollItem(dialog, 302, SB_LINELEFT);            // only 302: 31
        note();
        scrollItem(dialog, 301, SB_PAGERIGHT);           // only 301: 42
        note();
        clickItem(dialog, 401);                          // checked again: 302 takes 301's 42
        note();
        scrollItem(dialog, 304, SB_PAGELEFT);            // 50
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ((std::vector<int>{22, 22, 32, 32, 32, 32, 32, 31, 42, 31, 42, 42}), seen);
    EXPECT_EQ((std::vector<std::string>{"22/22", "32/32", "32/32", "32/31", "42/31", "42/42"}), shown);
    EXPECT_EQ((std::vector<int32_t>{42, 42, 1, 100, 50, 0}), words());

    // Unchecked at OK: the word 0 is stored, and the two values as they stand.
    EXPECT_EQ(0, run([&](HWND dialog) {
        clickItem(dialog, 401);
        scrollItem(dialog, 301, SB_LINELEFT);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ((std::vector<int32_t>{41, 42, 0, 100, 50, 0}), words());
}

}  // namespace
