// Earthquake's settings dialog driven for real under the substitute host: what it shows on the
// built-in record, Reset with Cancel and OK, and "Set as default" with the balance at its left
// end, which the next new record takes. Host versions of their own (16xx).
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

// Sliders 301..305 as "position/text".
std::vector<std::string> shown(HWND dialog) { return sliders(dialog, {301, 302, 303, 304, 305}); }

const std::vector<std::string> builtIn = {"25/25", "25/25", "25/25", "25/25", "0/0"};

TEST(EarthquakeDialog, ShowsTheRecordAndResets) {
    GpuHost g(1611);
    ASSERT_TRUE(g.plugin.loaded()) << g.plugin.error();
    std::vector<std::string> first, changed, reset;
    EXPECT_EQ(0, g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        first = shown(dialog);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(builtIn, first);

    const std::vector<int32_t> record = {0, 100, 7, 93, 50, -1, -1, -1, -1};
    g.setWords(record);
    EXPECT_EQ(0, g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        changed = shown(dialog);
        clickItem(dialog, ResetButton);
        clickItem(dialog, IDCANCEL);
    }));
    EXPECT_EQ(std::vector<std::string>({"0/0", "100/100", "7/7", "93/93", "50/50"}), changed);
    EXPECT_EQ(record, g.words());
    EXPECT_EQ(0, g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        clickItem(dialog, ResetButton);
        reset = shown(dialog);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(builtIn, reset);
    EXPECT_EQ(std::vector<int32_t>({25, 25, 25, 25, 0, -1, -1, -1, -1}), g.words());
}

TEST(EarthquakeDialog, SetAsDefaultWithTheBalanceAtItsLeftEnd) {
    gpushell::DefaultsFolder folder(1612, 0, "Ombrix_Earthquake.bin");
    folder.createVersionFolder();
    GpuHost g(1612);
    std::string text;
    EXPECT_EQ(0, g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        for (int i = 0; i < 8; ++i) scrollItem(dialog, 305, SB_PAGELEFT);
        scrollItem(dialog, 302, SB_LINERIGHT);
        text = itemText(dialog, 205);
        clickItem(dialog, SetAsDefaultButton);
        clickItem(dialog, IDCANCEL);
    }));
    EXPECT_EQ("-50", text);
    EXPECT_EQ(std::vector<int32_t>({25, 25, 25, 25, 0, -1, -1, -1, -1}), g.words());  // cancelled
    EXPECT_EQ(std::vector<int32_t>({25, 26, 25, 25, -50, -1, -1, -1, -1}), folder.words());
    GpuHost next(1612);
    EXPECT_EQ(std::vector<int32_t>({25, 26, 25, 25, -50, -1, -1, -1, -1}), next.words());
}

}  // namespace
