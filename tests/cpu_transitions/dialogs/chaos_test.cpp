// Chaos's settings dialog under Wine: each slider on its record word with its range and value
// text, the moves clamped to the ranges, OK storing every slider into its word.
#include "cpu_dialog_fixture.h"
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cputest;
using namespace subhost;

namespace {

class ChaosDialog : public CpuDialogTest {
protected:
    ChaosDialog() : CpuDialogTest("Ombrix_Chaos.prm", "Ombrix Chaos", 5) {}
};

TEST_F(ChaosDialog, SlidersShowAndStoreTheirWords) {
    // chaos, centerOfTransition, hVsV, pattern, rgbSplit
    setWords({40, -20, 60, 5, 70});
    bool shown = false;
    const int32_t result = run(
        [&](HWND dialog) {
            expectSliders(dialog, {{301, 0, 100, 40, "40"}, {302, 0, 100, 70, "70"}, {303, 0, 100, 60, "60"},
                                   {304, -50, 50, -20, "-20"}, {305, 1, 20, 5, "5"}});
            scrollItem(dialog, 304, SB_LINERIGHT);
            scrollItem(dialog, 305, SB_PAGELEFT);  // 5 - 10 held at 1
            for (int i = 0; i < 4; ++i) scrollItem(dialog, 302, SB_PAGERIGHT);  // held at 100
            expectSliders(dialog, {{304, -50, 50, -19, "-19"}, {305, 1, 20, 1, "1"}, {302, 0, 100, 100, "100"}});
            clickItem(dialog, IDOK);
        },
        &shown);
    EXPECT_TRUE(shown);
    EXPECT_EQ(0, result);
    EXPECT_EQ((std::vector<int32_t>{40, -19, 60, 1, 100}), words());
}

}  // namespace
