// VHS Damage's settings dialog driven for real under the substitute host: its nine narrow
// slider rows where the layout puts them, a record with a distortion fallen back to 15 and a
// ramp length kept at 250 from a defaults file, Reset with Cancel and with OK, and "Set as
// default" right after Reset. Host versions of their own (17xx).
#include "defaults_folder.h"
#include "dialog_driver.h"
#include "dialog_readouts.h"
#include "gpu_bed.h"
#include "settings_dialog.h"

#include <gtest/gtest.h>

using namespace gpufx;
using namespace gpubed;
using subhost::clickItem;

namespace {

// Sliders 301..309 as "position/text".
std::vector<std::string> shown(HWND dialog) {
    return sliders(dialog, {301, 302, 303, 304, 305, 306, 307, 308, 309});
}

const std::vector<std::string> builtIn = {"50/50", "100/100", "50/50", "65/65", "40/40",
                                          "50/50", "20/20", "20/20", "50/50"};
const std::vector<int32_t> builtInWords = {50, 100, 50, 65, 40, 50, 20, 20, 50, -1, -1, -1, -1};

// A control's rectangle in the dialog's client pixels.
RECT placeOf(HWND dialog, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST(VhsDamageDialog, NarrowRowsShowTheRecordAndReset) {
    GpuHost g(1711);
    ASSERT_TRUE(g.plugin.loaded()) << g.plugin.error();
    std::vector<std::string> first, loaded, reset;
    RECT label{}, bar{}, value{}, ok{}, setAsDefault{};
    EXPECT_EQ(0, g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        first = shown(dialog);
        label = placeOf(dialog, FindWindowExA(dialog, nullptr, "Static", "Vertical offset 2nd clip"));
        bar = placeOf(dialog, GetDlgItem(dialog, 309));
        value = placeOf(dialog, GetDlgItem(dialog, 209));
        ok = placeOf(dialog, GetDlgItem(dialog, IDOK));
        setAsDefault = placeOf(dialog, GetDlgItem(dialog, SetAsDefaultButton));
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(builtIn, first);
    EXPECT_EQ(builtInWords, g.words());
    const int got[] = {label.left, label.top, label.right - label.left, bar.left, bar.top,
                       bar.right - bar.left, value.left, value.top, ok.left, ok.top,
                       setAsDefault.left, setAsDefault.top};
    const int want[] = {30, 362, 100, 156, 360, 320, 510, 362, 30, 430, 450, 418};
    EXPECT_EQ(std::vector<int>(want, want + 12), std::vector<int>(got, got + 12));

    // The distortion's fallback and a ramp length a defaults file kept unchecked.
    const std::vector<int32_t> record = {0, 7, 100, 65, 250, 15, 0, 99, 1, -1, -1, -1, -1};
    g.setWords(record);
    EXPECT_EQ(0, g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        loaded = shown(dialog);
        clickItem(dialog, ResetButton);
        reset = shown(dialog);
        clickItem(dialog, IDCANCEL);
    }));
    EXPECT_EQ(std::vector<std::string>({"0/0", "7/7", "100/100", "65/65", "100/100", "15/15",
                                        "0/0", "99/99", "1/1"}), loaded);
    EXPECT_EQ(builtIn, reset);
    EXPECT_EQ(record, g.words());
    // OK stores what the sliders show: the ramp length held at 100.
    EXPECT_EQ(0, g.withDialog([&](HWND dialog) {
        if (dialog) clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(std::vector<int32_t>({0, 7, 100, 65, 100, 15, 0, 99, 1, -1, -1, -1, -1}), g.words());
    EXPECT_EQ(0, g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        clickItem(dialog, ResetButton);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(builtInWords, g.words());
}

TEST(VhsDamageDialog, SetAsDefaultRightAfterReset) {
    gpushell::DefaultsFolder folder(1712, 0, "Ombrix_VHS_Distortion.bin");
    folder.createVersionFolder();
    GpuHost g(1712);
    const std::vector<int32_t> record = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1, -1, -1};
    g.setWords(record);
    EXPECT_EQ(0, g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        clickItem(dialog, ResetButton);
        clickItem(dialog, SetAsDefaultButton);
        clickItem(dialog, IDCANCEL);
    }));
    EXPECT_EQ(record, g.words());
    EXPECT_EQ(builtInWords, folder.words());
}

}  // namespace
