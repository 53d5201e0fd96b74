// The dialog engine under a dialog of its own, built in this test program from a table as a
// transition builds it (check box, two combo boxes, a narrow slider row, a word the dialog
// keeps but shows nowhere), run in process with runSettingsDialog and driven from a second
// thread.
#include "defaults_folder.h"
#include "dialog_driver.h"
#include "gpu_dialog_driver.h"
#include "settings_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gpufx;
using namespace gpushell;
using subhost::clickItem;
using subhost::itemText;
using subhost::scrollItem;
using subhost::scrollPos;

namespace {

struct EngineParams {
    int32_t strength, kept, mode, enabled, target;
    int32_t reserved[2];
    int32_t last;
};

const ValueWord engineWords[] = {
    rangedWord("strength", 30, 0, 100, 30),
    uncheckedWord("kept", 7),  // no control: OK leaves it, "Set as default" writes -1
    rangedWord("mode", 2, 0, 2, 0),
    rangedWord("enabled", 1, 0, 1, 0),
    rangedWord("target", 0, 0, 2, 0),
};

const char* const modes[] = {"First", "Second", "Third"};
const char* const targets[] = {"Both", "Incoming", "Outgoing"};

const DialogControl engineControls[] = {
    comboBoxControl(412, 30, 32, 240, 100, 2, modes),
    sliderRowControl(303, "Strength", 80, 0, 0, 100, narrowSliderRow),
    checkBoxControl("Enabled", 30, 130, 200, 20, 3),
    labelControl("Target", 30, 172, 100, 30),
    comboBoxControl(411, 166, 170, 216, 100, 4, targets),
};

const char* const engineTitle = "Ombrix Engine Test - v1.0";

}  // namespace

const GpuTransition gpufx::gpuTransition =
    describeTransition<EngineParams>(engineTitle, "Ombrix_Engine_Test.bin", engineWords);
const DialogLayout gpufx::dialogLayout =
    describeDialog(engineControls, DialogHeight{150}, ButtonsTop{240});

namespace {

struct Shown {
    int mode = -9, target = -9, strength = -9, checked = -9;
    std::string strengthText;
};

Shown shown(HWND dialog) {
    Shown s;
    s.mode = int(SendDlgItemMessageA(dialog, 412, CB_GETCURSEL, 0, 0));
    s.target = int(SendDlgItemMessageA(dialog, 411, CB_GETCURSEL, 0, 0));
    s.strength = scrollPos(dialog, 303);
    s.strengthText = itemText(dialog, 203);
    s.checked = int(SendDlgItemMessageA(dialog, CheckBoxId, BM_GETCHECK, 0, 0));
    return s;
}

INT_PTR runWith(int major, const std::vector<int32_t>& values, const std::function<void(HWND)>& drive) {
    for (size_t i = 0; i < values.size(); ++i) dialogValues[i] = values[i];
    INT_PTR result = -9;
    subhost::runWithDialog(engineTitle, [&] {
        result = runSettingsDialog(major, 0, nullptr, nullptr, engineTitle);
        return int32_t(result);
    }, drive);
    return result;
}

std::vector<int32_t> values(int count = 5) { return std::vector<int32_t>(dialogValues, dialogValues + count); }

TEST(GpuDialogEngine, CheckBoxAndCombosShowAndStoreTheirWords) {
    const struct { std::vector<int32_t> in; int mode, target, checked; std::vector<int32_t> out; } table[] = {
        {{10, 77, 1, 1, 2}, 1, 2, BST_CHECKED, {10, 77, 1, 1, 2}},
        // A check box is checked only by 1; OK then stores 0.
        {{10, 77, 0, 2, 0}, 0, 0, BST_UNCHECKED, {10, 77, 0, 0, 0}},
    };
    for (const auto& row : table) {
        Shown s;
        const INT_PTR result = runWith(400, row.in, [&](HWND dialog) {
            if (!dialog) return;
            s = shown(dialog);
            clickItem(dialog, IDOK);
        });
        EXPECT_EQ(0, result);
        EXPECT_EQ(row.mode, s.mode);
        EXPECT_EQ(row.target, s.target);
        EXPECT_EQ(row.checked, s.checked);
        EXPECT_EQ(10, s.strength);
        EXPECT_EQ("10", s.strengthText);
        EXPECT_EQ(row.out, values());
    }
}

TEST(GpuDialogEngine, EditsReachTheValuesOnlyOnOk) {
    for (int button : {IDCANCEL, IDOK}) {
        const INT_PTR result = runWith(401, {10, 77, 0, 0, 0}, [&](HWND dialog) {
            if (!dialog) return;
            SendDlgItemMessageA(dialog, 412, CB_SETCURSEL, 2, 0);
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(412, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, 412)));
            clickItem(dialog, CheckBoxId);
            scrollItem(dialog, 303, SB_PAGERIGHT);
            clickItem(dialog, button);
        });
        EXPECT_EQ(button == IDOK ? 0 : 1, result);
        EXPECT_EQ(button == IDOK ? std::vector<int32_t>({20, 77, 2, 1, 0})
                                 : std::vector<int32_t>({10, 77, 0, 0, 0}),
                  values());
    }
}

TEST(GpuDialogEngine, ResetAndSetAsDefaultFollowTheTables) {
    DefaultsFolder folder(402, 0, "Ombrix_Engine_Test.bin");
    folder.createVersionFolder();
    Shown afterReset;
    const INT_PTR result = runWith(402, {90, 77, 0, 1, 1}, [&](HWND dialog) {
        if (!dialog) return;
        clickItem(dialog, ResetButton);
        afterReset = shown(dialog);
        clickItem(dialog, SetAsDefaultButton);
        clickItem(dialog, IDOK);
    });
    EXPECT_EQ(0, result);
    // Built-in defaults, except that Reset always unchecks a check box.
    EXPECT_EQ(2, afterReset.mode);
    EXPECT_EQ(0, afterReset.target);
    EXPECT_EQ(30, afterReset.strength);
    EXPECT_EQ("30", afterReset.strengthText);
    EXPECT_EQ(BST_UNCHECKED, afterReset.checked);
    // The file: 7 words (the record without its last word); the word no control shows is -1.
    EXPECT_EQ(std::vector<int32_t>({30, -1, 2, 0, 0, -1, -1}), folder.words());
    // OK keeps the word no control shows.
    EXPECT_EQ(std::vector<int32_t>({30, 77, 2, 0, 0}), values());
}

// A word outside a combo box's list opens with nothing selected; OK and "Set as default"
// keep the word rather than storing CB_ERR (-1) over it.
TEST(GpuDialogEngine, ComboWordOutsideItsListIsKept) {
    DefaultsFolder folder(404, 0, "Ombrix_Engine_Test.bin");
    folder.createVersionFolder();
    Shown s;
    const INT_PTR result = runWith(404, {10, 77, 5, 0, -3}, [&](HWND dialog) {
        if (!dialog) return;
        s = shown(dialog);
        clickItem(dialog, SetAsDefaultButton);
        clickItem(dialog, IDOK);
    });
    EXPECT_EQ(0, result);
    EXPECT_EQ(CB_ERR, s.mode);
    EXPECT_EQ(CB_ERR, s.target);
    EXPECT_EQ(std::vector<int32_t>({10, 77, 5, 0, -3}), values());
    EXPECT_EQ(std::vector<int32_t>({10, -1, 5, 0, -3, -1, -1}), folder.words());
}

TEST(GpuDialogEngine, ControlsSitWhereTheTableSays) {
    RECT bar{}, value{}, ok{}, reset{};
    runWith(403, {10, 0, 0, 0, 0}, [&](HWND dialog) {
        if (!dialog) return;
        auto place = [&](int id, RECT& r) {
            GetWindowRect(GetDlgItem(dialog, id), &r);
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        };
        place(303, bar);
        place(203, value);
        place(IDOK, ok);
        place(ResetButton, reset);
        clickItem(dialog, IDCANCEL);
    });
    EXPECT_EQ(156, bar.left);
    EXPECT_EQ(80, bar.top);
    EXPECT_EQ(320, bar.right - bar.left);
    EXPECT_EQ(510, value.left);
    EXPECT_EQ(82, value.top);
    EXPECT_EQ(30, ok.left);
    EXPECT_EQ(240, ok.top);
    EXPECT_EQ(450, reset.left);
    EXPECT_EQ(253, reset.top);
}

}  // namespace
