// Glass's settings dialog driven for real under Wine: what it shows of a record, the block
// sliders' lower end, Reset, "Set as default", Cancel and OK, and a mode word outside the
// combo box's list. Host versions of their own (1404.x).
#include "defaults_folder.h"
#include "dialog_driver.h"
#include "dialog_readouts.h"
#include "gpu_bed.h"
#include "settings_dialog.h"

#include <gtest/gtest.h>

using namespace gpufx;
using namespace gpubed;
using subhost::clickItem;
using subhost::itemText;
using subhost::scrollItem;

namespace {

// Sliders 301..304 as "position/text", the combo box's selection and the dial's read-out.
std::vector<std::string> shown(HWND dialog) {
    std::vector<std::string> out = sliders(dialog, {301, 302, 303, 304});
    out.push_back(std::to_string(comboSelection(dialog, 411)));
    out.push_back(dialReadout(dialog));
    return out;
}

TEST(GlassDialog, ShowsTheRecordResetsAndSetsDefaultsWithoutStoring) {
    gpushell::DefaultsFolder folder(1404, 0, gpuTransition.defaultsFileName);
    folder.createVersionFolder();
    GpuHost g(1404, 0);
    const std::vector<int32_t> record = {5, 1, 77, 12, 9, 7, -1, -1, -1, -1};
    g.setWords(record);
    std::vector<std::string> before, after;
    std::string lowest;
    const int32_t result = g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        before = shown(dialog);
        scrollItem(dialog, 302, SB_LINELEFT);  // already at its lowest, 1
        lowest = itemText(dialog, 202);
        clickItem(dialog, ResetButton);
        after = shown(dialog);
        clickItem(dialog, SetAsDefaultButton);
        clickItem(dialog, IDCANCEL);
    });
    EXPECT_EQ(0, result);  // setup answers 0 either way; the record shows the Cancel
    // Mode 7 is in no item of the list: nothing is selected.
    EXPECT_EQ(std::vector<std::string>({"5/5", "1/1", "77/77", "9/9", "-1", "12\xb0"}), before);
    EXPECT_EQ("1", lowest);
    // Reset puts the built-in defaults back, not the load fallbacks 32 and 18.
    EXPECT_EQ(std::vector<std::string>({"64/64", "36/36", "40/40", "50/50", "0", "270\xb0"}), after);
    EXPECT_EQ(std::vector<int32_t>({64, 36, 40, 270, 50, 0, -1, -1, -1, -1}), folder.words());
    EXPECT_EQ(record, g.words());
}

TEST(GlassDialog, OkStoresTheControlsAndKeepsAModeOutsideTheList) {
    GpuHost g(1404, 1);
    g.setWords({64, 36, 40, 270, 50, 9, -1, -1, -1, -1});
    g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        scrollItem(dialog, 301, SB_PAGELEFT);
        clickItem(dialog, IDOK);
    });
    EXPECT_EQ(std::vector<int32_t>({54, 36, 40, 270, 50, 9, -1, -1, -1, -1}), g.words());
    const int32_t result = g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        SendDlgItemMessageA(dialog, 411, CB_SETCURSEL, 2, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(411, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, 411)));
        clickItem(dialog, IDOK);
    });
    EXPECT_EQ(0, result);
    EXPECT_EQ(std::vector<int32_t>({54, 36, 40, 270, 50, 2, -1, -1, -1, -1}), g.words());
}

}  // namespace
