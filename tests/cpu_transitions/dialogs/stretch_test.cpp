// Stretch's settings dialog under Wine: each slider on its record word with its range and
// value text, the moves clamped to the ranges, OK storing every slider and leaving the colour.
#include "cpu_dialog_fixture.h"
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cputest;
using namespace subhost;

namespace {

class StretchDialog : public CpuDialogTest {
protected:
    StretchDialog() : CpuDialogTest("Ombrix_Stretch.prm", "Ombrix Stretch", 5) {}
};

TEST_F(StretchDialog, SlidersShowAndStoreTheirWords) {
    // blurAmount, dissolveLength, zoom, centerOfZoom, alphaSubcolor
    setWords({30, 60, 85, -10, 0x123456});
    bool shown = false;
    const int32_t result = run(
        [&](HWND dialog) {
            expectSliders(dialog, {{301, 0, 250, 85, "85"}, {302, -50, 50, -10, "-10"},
                                   {303, 0, 100, 30, "30"}, {304, 20, 100, 60, "60"}});
            for (int i = 0; i < 5; ++i) scrollItem(dialog, 304, SB_PAGELEFT);  // held at 20
            for (int i = 0; i < 9; ++i) scrollItem(dialog, 301, SB_PAGELEFT);  // held at 0
            scrollItem(dialog, 302, SB_LINELEFT);
            expectSliders(dialog, {{304, 20, 100, 20, "20"}, {301, 0, 250, 0, "0"}, {302, -50, 50, -11, "-11"}});
            clickItem(dialog, IDOK);
        },
        &shown);
    EXPECT_TRUE(shown);
    EXPECT_EQ(0, result);
    EXPECT_EQ((std::vector<int32_t>{30, 20, 0, -11, 0x123456}), words());
}

}  // namespace
