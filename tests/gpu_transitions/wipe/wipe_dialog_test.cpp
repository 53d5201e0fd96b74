// Wipe's settings dialog driven for real under Wine: what it shows of a record (the slider
// ids do not follow the rows), Reset, "Set as default", Cancel and OK, and combo words
// outside their lists. Host versions of their own (1418.x).
#include "defaults_folder.h"
#include "dialog_driver.h"
#include "dialog_readouts.h"
#include "gpu_bed.h"
#include "settings_dialog.h"

#include <gtest/gtest.h>

using namespace gpufx;
using namespace gpubed;
using subhost::clickItem;
using subhost::scrollItem;

namespace {

// Sliders 301..303 as "position/text", the two combo boxes' selections and the read-out.
std::vector<std::string> shown(HWND dialog) {
    std::vector<std::string> out = sliders(dialog, {301, 302, 303});
    for (int id : {411, 412}) out.push_back(std::to_string(comboSelection(dialog, id)));
    out.push_back(dialReadout(dialog));
    return out;
}

TEST(WipeDialog, ShowsTheRecordResetsAndSetsDefaultsWithoutStoring) {
    gpushell::DefaultsFolder folder(1418, 0, gpuTransition.defaultsFileName);
    folder.createVersionFolder();
    GpuHost g(1418, 0);
    const std::vector<int32_t> record = {70, 200, 10, 1, 2, 90, -1, -1};
    g.setWords(record);
    std::vector<std::string> before, after;
    const int32_t result = g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        before = shown(dialog);
        clickItem(dialog, ResetButton);
        after = shown(dialog);
        clickItem(dialog, SetAsDefaultButton);
        clickItem(dialog, IDCANCEL);
    });
    EXPECT_EQ(0, result);  // setup answers 0 either way; the record shows the Cancel
    // 301 border (word 2), 302 blur amount (word 0), 303 exposure (word 5); 411 blur target,
    // 412 wipe mode.
    EXPECT_EQ(std::vector<std::string>({"10/10", "70/70", "90/90", "1", "2", "200\xb0"}), before);
    EXPECT_EQ(std::vector<std::string>({"32/32", "50/50", "25/25", "0", "0", "45\xb0"}), after);
    EXPECT_EQ(std::vector<int32_t>({50, 45, 32, 0, 0, 25, -1, -1}), folder.words());
    EXPECT_EQ(record, g.words());
}

TEST(WipeDialog, MiddleSliderIsTheExposureAndCombosOutsideTheirListsAreKept) {
    GpuHost g(1418, 1);
    g.setWords({50, 45, 32, 4, -2, 25, -1, -1});
    std::vector<std::string> opened;
    const int32_t result = g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        opened = shown(dialog);
        scrollItem(dialog, 303, SB_PAGERIGHT);
        clickItem(dialog, IDOK);
    });
    EXPECT_EQ(0, result);
    EXPECT_EQ("-1", opened[3]);
    EXPECT_EQ("-1", opened[4]);
    EXPECT_EQ(std::vector<int32_t>({50, 45, 32, 4, -2, 35, -1, -1}), g.words());
}

}  // namespace
