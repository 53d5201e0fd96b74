// One settings-dialog exchange of a built CPU plug-in whose record exists, and what its
// sliders show: range, position and value text of each.
#pragma once

#include "dialog_driver.h"
#include "shell_test_util.h"
#include "substitute_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace dialogtest {

using namespace subhost;

struct SliderShows {
    int id, minimum, maximum, position;
    const char* text;
};

// Loads the plug-in, makes its record with the first setup call and writes `words` into it.
class SliderDialog {
public:
    SliderDialog(const char* library, const char* caption, const std::vector<int32_t>& words)
        : plugin_(pluginPath(library)), caption_(caption) {
        EXPECT_TRUE(plugin_.loaded()) << plugin_.error();
        EXPECT_EQ(0, plugin_.call(selectorSetup, host_));
        std::memcpy(host_.params(), words.data(), words.size() * 4);
        count_ = words.size();
    }
    // The dialog, moved to the screen's corner clear of other windows, driven by `drive`.
    int32_t run(const std::function<void(HWND)>& drive, bool* shown) {
        return shelltest::exchange(caption_, [&] { return plugin_.call(selectorSetup, host_); },
                                   [&](HWND dialog) {
                                       SetWindowPos(dialog, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                                       drive(dialog);
                                   },
                                   shown);
    }
    std::vector<int32_t> words() { return std::vector<int32_t>(host_.params(), host_.params() + count_); }

private:
    Plugin plugin_;
    Host host_;
    std::string caption_;
    size_t count_ = 0;
};

inline void expectSliders(HWND dialog, const std::vector<SliderShows>& sliders) {
    for (const SliderShows& s : sliders) {
        int lo = 0, hi = 0;
        GetScrollRange(GetDlgItem(dialog, s.id), SB_CTL, &lo, &hi);
        EXPECT_EQ(s.minimum, lo) << s.id;
        EXPECT_EQ(s.maximum, hi) << s.id;
        EXPECT_EQ(s.position, scrollPos(dialog, s.id)) << s.id;
        EXPECT_EQ(s.text, itemText(dialog, s.id - 100)) << s.id;
    }
}

}  // namespace dialogtest
