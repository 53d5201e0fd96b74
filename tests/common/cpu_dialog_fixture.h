// A CPU transition's settings dialog under test: the built library with a record made by its
// first setup call, so that each later setup call is one dialog exchange, driven from a
// second thread. The dialog is moved to the screen's top-left corner first: clear of the
// colour pickers, which open in the middle, and of other tests' dialogs.
#pragma once

#include "dialog_driver.h"
#include "shell_test_util.h"
#include "substitute_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace cputest {

class CpuDialogTest : public testing::Test {
protected:
    CpuDialogTest(const char* library, const char* caption, int wordCount)
        : plugin(subhost::pluginPath(library)), caption_(caption), wordCount_(wordCount) {}

    void SetUp() override {
        ASSERT_TRUE(plugin.loaded()) << plugin.error();
        ASSERT_EQ(0, plugin.call(selectorSetup, host));
        ASSERT_NE(nullptr, host.params());
    }

    void setWords(const std::vector<int32_t>& w) {
        std::memcpy(host.params(), w.data(), size_t(wordCount_) * 4);
    }
    std::vector<int32_t> words() {
        return std::vector<int32_t>(host.params(), host.params() + wordCount_);
    }

    int32_t run(const std::function<void(HWND)>& drive, bool* shown = nullptr) {
        return shelltest::exchange(caption_, [&] { return plugin.call(selectorSetup, host); },
                                   [&](HWND dialog) {
                                       SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
                                                    SWP_NOSIZE | SWP_NOZORDER);
                                       drive(dialog);
                                   },
                                   shown);
    }

    subhost::Plugin plugin;
    subhost::Host host;

private:
    std::string caption_;
    int wordCount_;
};

// What a slider shows: its range, its position and the value text beside it (the item 100
// below the slider).
struct SliderShows {
    int id, minimum, maximum, position;
    const char* text;
};

inline void expectSliders(HWND dialog, const std::vector<SliderShows>& sliders) {
    for (const SliderShows& s : sliders) {
        int lo = 0, hi = 0;
        GetScrollRange(GetDlgItem(dialog, s.id), SB_CTL, &lo, &hi);
        EXPECT_EQ(s.minimum, lo) << s.id;
        EXPECT_EQ(s.maximum, hi) << s.id;
        EXPECT_EQ(s.position, subhost::scrollPos(dialog, s.id)) << s.id;
        EXPECT_EQ(s.text, subhost::itemText(dialog, s.id - 100)) << s.id;
    }
}

}  // namespace cputest
