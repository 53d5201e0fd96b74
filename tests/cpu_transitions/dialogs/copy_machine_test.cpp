// Copy Machine's settings dialog as a real Win32 dialog under Wine: four sliders on words
// 0, 1, 3, 2 with their ranges, and OK writing them back.
#include "shell_test_util.h"
#include "dialog_driver.h"
#include "substitute_host.h"

#include <gtest/gtest.h>

#include <vector>

using namespace subhost;

namespace {

TEST(CopyMachineDialog, SlidersEditTheirWordsWithinTheirRanges) {
    Plugin plugin(pluginPath("Ombrix_Copy_Machine.prm"));
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    Host host;
    // The first setup call creates the record, so host.params() only points at writable words
    // after it.
    ASSERT_EQ(0, plugin.call(selectorSetup, host));
    int32_t* w = host.params();
    const std::vector<int32_t> start = {5, 60, 33, 248, 0x123456, 0x654321};
    // Words 4 and 5 have no slider here and must come back unchanged after OK.
    std::copy(start.begin(), start.end(), w);

    std::vector<int> positions;
    std::vector<std::string> texts, textsAfter;
    bool shown = false;
    const int32_t result = shelltest::exchange(
        "Ombrix Copy Machine", [&] { return plugin.call(selectorSetup, host); },
        [&](HWND dialog) {
            SetWindowPos(dialog, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            // Each slider id N has its value text at N - 100; the start values show slider 303 on
            // word 3 and 304 on word 2.
            for (int id : {301, 302, 303, 304}) {
                positions.push_back(scrollPos(dialog, id));
                texts.push_back(itemText(dialog, id - 100));
            }
            // The line slider runs to 250, the others to 100.
            for (int i = 0; i < 5; ++i) scrollItem(dialog, 303, SB_LINERIGHT);
            // A page moves by 10: 33 becomes 23.
            scrollItem(dialog, 304, SB_PAGELEFT);
            scrollItem(dialog, 301, SB_PAGERIGHT);
            // Five pages would take 60 to 110; the range holds it at 100.
            for (int i = 0; i < 5; ++i) scrollItem(dialog, 302, SB_PAGERIGHT);
            for (int id : {301, 302, 303, 304}) textsAfter.push_back(itemText(dialog, id - 100));
            clickItem(dialog, IDOK);
        },
        &shown);
    ASSERT_TRUE(shown);
    EXPECT_EQ(0, result);
    EXPECT_EQ((std::vector<int>{5, 60, 248, 33}), positions);
    EXPECT_EQ((std::vector<std::string>{"5", "60", "248", "33"}), texts);
    EXPECT_EQ((std::vector<std::string>{"15", "100", "250", "23"}), textsAfter);
    // Word 2 takes slider 304's 23 and word 3 takes slider 303's 250, which is 248 plus five lines
    // held at 250.
    EXPECT_EQ((std::vector<int32_t>{15, 100, 23, 250, 0x123456, 0x654321}), std::vector<int32_t>(w, w + 6));
}

}  // namespace
