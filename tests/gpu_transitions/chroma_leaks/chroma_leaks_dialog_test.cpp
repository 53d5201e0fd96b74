// The Chroma Leaks settings dialog driven for real under Wine from a second thread: sliders,
// the angle dial, Reset, "Set as default", OK and Cancel, and what reaches the record and
// the defaults file; and the setup calls that open it when the host gives no version. Each
// test has host versions of its own (major 3xx, and 2xx for setup).
#include "angle_dial.h"
#include "chroma_leaks_fixture.h"
#include "gpu_dialog_driver.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

using namespace gpufx;
using namespace gpushell;
using namespace leaks;
using gpubed::GpuHost;
using subhost::clickItem;
using subhost::itemText;
using subhost::scrollItem;
using subhost::scrollPos;

namespace {

// Every read-out the tests expect is built as a number followed by this suffix, so the dial's text
// is compared byte for byte.
const std::string degree = "\xb0";
// The centre lies halfway across the dial's box, rounded up: (160 + 213) / 2 = 186.5 gives 187,
// and (40 + 93) / 2 = 66.5 gives 67.
const int centreX = 187, centreY = 67;  // the dial's box is (160, 40)-(213, 93)

// The dialog is settled before item 211 is read, so each check sees the text after the previous
// action has been handled rather than a stale one.
std::string readout(HWND dialog) {
    settle(dialog);
    return itemText(dialog, 211);
}

// The positions of sliders 301..304 with their value texts, as "50/50" strings.
std::vector<std::string> sliders(HWND dialog) {
    // Slider id N pairs with text item N - 100, and sliders 301..304 show record words 1..4; with
    // built-in words 50, 50, 12 and 80 the result is {"50/50", "50/50", "12/12", "80/80"}.
    std::vector<std::string> out;
    for (int id = 301; id <= 304; ++id)
        out.push_back(std::to_string(scrollPos(dialog, id)) + "/" + itemText(dialog, id - 100));
    return out;
}

// Each row puts an out-of-range angle and exposure in the record, opens the dialog, reads what it
// shows and presses OK, then checks that the angle is kept whole while the exposure is stored as
// the clamped value the slider showed.
TEST(ChromaLeaksDialog, OpensOnTheRecordAndOkStoresWhatItShows) {
    // Record values the controls cannot show as they are: the dial shows any angle, the
    // sliders clamp to 0..100.
    const struct { int32_t angle, exposure; std::string text; int32_t storedExposure; } table[] = {
        {360, 150, "360" + degree, 100},
        {INT_MIN, -5, "-2147483648" + degree, 0},
        {INT_MAX, 100, "2147483647" + degree, 100},
        {-1, 0, "-1" + degree, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.text);
        // Each row builds a new host, so no record or dialog state carries over from the row
        // before.
        GpuHost c(300);
        // Only words 0..4 are given; the check after OK expects the reserved words 5..8 to read
        // -1.
        c.setWords({row.angle, row.exposure, 1, 2, 3});
        std::string shown, label;
        std::vector<std::string> bars;
        // The callback may receive a null handle when no dialog opened; it then records nothing,
        // and the empty strings make the checks below fail instead of touching a null window.
        const int32_t result = c.withDialog([&](HWND dialog) {
            if (!dialog) return;
            shown = readout(dialog);
            bars = sliders(dialog);
            clickItem(dialog, IDOK);
        });
        EXPECT_EQ(0, result);
        EXPECT_EQ(row.text, shown);
        // Exposure 150 shows as "100/100" and -5 as "0/0", while distance, thickness and mix 1, 2,
        // 3 show unchanged.
        EXPECT_EQ(std::vector<std::string>({std::to_string(row.storedExposure) + "/" +
                                                std::to_string(row.storedExposure),
                                            "1/1", "2/2", "3/3"}),
                  bars);
        // For row {360, 150} the stored record is {360, 100, 1, 2, 3, -1, -1, -1, -1}: the angle
        // word passes through untouched, even INT_MIN and INT_MAX.
        EXPECT_EQ(std::vector<int32_t>({row.angle, row.storedExposure, 1, 2, 3, -1, -1, -1, -1}),
                  c.words());
    }
}

TEST(ChromaLeaksDialog, SlidersMoveByLineShiftPageAndThumb) {
    GpuHost c(301);
    struct Step { int id, code; bool shift; int expected; };
    // Steps run in order on one dialog, each starting from the last position: a line moves 1 (50
    // to 51), a line with Shift moves 10 (50 to 60), and a page moves 10 with or without Shift.
    // SB_ENDSCROLL, SB_TOP and SB_BOTTOM leave 40 as it is. Slider 304 starts at 80 and goes 90,
    // then 100, and stays at 100. Slider 303 starts at 12, drops to 2 and then clamps at 0.
    const Step steps[] = {
        {301, SB_LINERIGHT, false, 51}, {301, SB_LINELEFT, false, 50},
        {301, SB_LINERIGHT, true, 60},  {301, SB_LINELEFT, true, 50},
        {301, SB_PAGERIGHT, false, 60}, {301, SB_PAGELEFT, true, 50},
        {301, SB_PAGELEFT, false, 40},  {301, SB_ENDSCROLL, false, 40},
        {301, SB_TOP, false, 40},       {301, SB_BOTTOM, false, 40},
        {304, SB_PAGERIGHT, false, 90}, {304, SB_PAGERIGHT, false, 100},
        {304, SB_LINERIGHT, false, 100}, {304, SB_LINERIGHT, true, 100},
        {303, SB_LINELEFT, true, 2},    {303, SB_LINELEFT, true, 0},
        {303, SB_PAGELEFT, false, 0},
    };
    // Mismatches are collected as text rather than asserted one by one, so a single run reports
    // every failing step.
    std::vector<std::string> problems;
    int dragged = -1;
    std::string draggedText;
    std::vector<int32_t> recordWhileOpen;
    const int32_t result = c.withDialog([&](HWND dialog) {
        if (!dialog) return;
        for (const Step& s : steps) {
            // The Shift state is set before every step because it differs from step to step, and a
            // leftover Shift would turn a line step of 1 into 10.
            setShift(dialog, s.shift);
            scrollItem(dialog, s.id, s.code);
            const int pos = scrollPos(dialog, s.id);
            const std::string text = itemText(dialog, s.id - 100);
            // Both the thumb position and the value text must match, so a slider whose label lags
            // behind its thumb also fails.
            if (pos != s.expected || text != std::to_string(s.expected))
                problems.push_back("slider " + std::to_string(s.id) + " code " + std::to_string(s.code) +
                                   (s.shift ? " with Shift" : "") + ": " + std::to_string(pos) + "/" + text +
                                   ", expected " + std::to_string(s.expected));
        }
        // Shift is released before the drag so the thumb drag runs with no modifier held.
        setShift(dialog, false);
        // A drag toward 60 is only checked to land between 56 and 99, not on an exact value.
        dragThumb(dialog, 302, 60);
        dragged = scrollPos(dialog, 302);
        draggedText = itemText(dialog, 202);
        // The record is read while the dialog is still open; it must still equal the built-in
        // words, because the slider steps above change only the controls.
        recordWhileOpen = c.words();
        clickItem(dialog, IDOK);
    });
    EXPECT_EQ(0, result);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    EXPECT_GT(dragged, 55) << "the thumb follows the drag";
    EXPECT_LT(dragged, 100);
    EXPECT_EQ(std::to_string(dragged), draggedText);
    EXPECT_EQ(builtInWords(), recordWhileOpen) << "nothing reaches the record before OK";
    // After OK: the angle 90 is untouched, exposure is 40 from slider 301's last step, distance is
    // the dragged value, thickness 0 and mix 100.
    EXPECT_EQ(std::vector<int32_t>({90, 40, dragged, 0, 100, -1, -1, -1, -1}), c.words());
}

TEST(ChromaLeaksDialog, CancelLeavesTheRecordAsItWas) {
    enum Way { cancelButton, closeBox, escapeKey };
    for (Way way : {cancelButton, closeBox, escapeKey}) {
        SCOPED_TRACE(way == cancelButton ? "Cancel" : way == closeBox ? "close box" : "Esc");
        GpuHost c(302);
        const int32_t result = c.withDialog([&](HWND dialog) {
            if (!dialog) return;
            // A slider page step and a click on the dial's left edge, which sets 270, give the
            // dialog changes that each way of closing has to discard.
            scrollItem(dialog, 301, SB_PAGERIGHT);
            mouseDialog(dialog, WM_LBUTTONDOWN, 160, centreY, MK_LBUTTON);
            mouseDialog(dialog, WM_LBUTTONUP, 160, centreY);
            if (way == cancelButton)
                clickItem(dialog, IDCANCEL);
            else if (way == closeBox)
                SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
            else  // the dialog's own message loop turns Esc into Cancel
                PostMessageA(GetDlgItem(dialog, 301), WM_KEYDOWN, VK_ESCAPE, 0);
        });
        EXPECT_EQ(0, result);
        // The host was given no words, so the record must still hold the built-in ones.
        EXPECT_EQ(builtInWords(), c.words());
    }
}

// Mouse actions on the dialog and the angle the read-out shows after each.
struct MouseStep {
    const char* what;
    UINT message;
    int x, y;
    WPARAM keys;
    int expected;
};

// Sends each message, reads the settled read-out, and records every step whose text differs from
// expected plus the degree suffix; the steps share one dialog, so each starts from the state the
// last one left.
std::vector<std::string> runMouseSteps(HWND dialog, const std::vector<MouseStep>& steps) {
    std::vector<std::string> problems;
    for (const MouseStep& s : steps) {
        mouseDialog(dialog, s.message, s.x, s.y, s.keys);
        const std::string shown = readout(dialog);
        if (shown != std::to_string(s.expected) + degree)
            problems.push_back(std::string(s.what) + ": " + shown + ", expected " + std::to_string(s.expected));
    }
    return problems;
}

TEST(ChromaLeaksDialog, DialFollowsClicksAndDrags) {
    GpuHost c(303);
    // The angle runs clockwise from 0 at the top: the right edge gives 90, the left edge 270, and
    // a point below 180. Clicks outside the box at (160, 40)-(213, 93) change nothing and do not
    // start a drag. Once a drag starts inside, it follows the mouse even outside the dialog. A
    // move without the button leaves the angle alone, yet the drag still resumes afterward. After
    // the release, nothing moves the dial.
    const std::vector<MouseStep> steps = {
        {"click at the centre", WM_LBUTTONDOWN, centreX, centreY, MK_LBUTTON, 0},
        {"release", WM_LBUTTONUP, centreX, centreY, 0, 0},
        {"click right edge inside", WM_LBUTTONDOWN, 213, centreY, MK_LBUTTON, 90},
        {"release", WM_LBUTTONUP, 213, centreY, 0, 90},
        {"click just left of the box", WM_LBUTTONDOWN, 159, centreY, MK_LBUTTON, 90},
        {"click just right of the box", WM_LBUTTONDOWN, 214, centreY, MK_LBUTTON, 90},
        {"click just above the box", WM_LBUTTONDOWN, centreX, 39, MK_LBUTTON, 90},
        {"click just below the box", WM_LBUTTONDOWN, centreX, 94, MK_LBUTTON, 90},
        {"move after an outside click", WM_MOUSEMOVE, centreX, 300, MK_LBUTTON, 90},
        {"click left edge inside", WM_LBUTTONDOWN, 160, centreY, MK_LBUTTON, 270},
        {"drag out of the box, below", WM_MOUSEMOVE, centreX, 300, MK_LBUTTON, 180},
        {"drag far to the right", WM_MOUSEMOVE, 600, centreY, MK_LBUTTON, 90},
        {"drag above the dialog", WM_MOUSEMOVE, centreX, -40, MK_LBUTTON, 0},
        {"move without the button", WM_MOUSEMOVE, 0, centreY, 0, 0},
        {"drag far to the left", WM_MOUSEMOVE, 0, centreY, MK_LBUTTON, 270},
        {"release", WM_LBUTTONUP, 0, centreY, 0, 270},
        {"move after release", WM_MOUSEMOVE, 600, centreY, MK_LBUTTON, 270},
    };
    std::vector<std::string> problems;
    const int32_t result = c.withDialog([&](HWND dialog) {
        if (!dialog) return;
        problems = runMouseSteps(dialog, steps);
        clickItem(dialog, IDOK);
    });
    EXPECT_EQ(0, result);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // After OK the record's word 0 holds 270, the angle left by the last release.
    EXPECT_EQ(270, c.words()[0]);
}

// A point of the dialog that gives `angle` without Shift.
POINT pointFor(int angle) {
    // The search scans squares of half-size r from 20 to 199 around the dial's centre, passing the
    // box's top-left corner (160, 40), and returns the first point whose unshifted angle equals
    // `angle`, or {-1, -1} if none does.
    for (int r = 20; r < 200; ++r)
        for (int x = centreX - r; x <= centreX + r; ++x)
            for (int y = centreY - r; y <= centreY + r; ++y)
                if (dialAngleAt(160, 40, x, y, false) == angle) return {x, y};
    return {-1, -1};
}

TEST(ChromaLeaksDialog, ShiftSnapsTheDialToMultiplesOf45) {
    GpuHost c(304);
    // The points are found through the same dialAngleAt function the dial is checked against, so
    // the test does not depend on the exact pixel geometry.
    const POINT p22 = pointFor(22), p23 = pointFor(23), p338 = pointFor(338), p100 = pointFor(100);
    ASSERT_NE(-1, p22.x);
    ASSERT_NE(-1, p23.x);
    ASSERT_NE(-1, p338.x);
    ASSERT_NE(-1, p100.x);
    // With Shift the angle snaps to the nearest multiple of 45: 22 gives 0, 23 gives 45, 338 wraps
    // to 0, and 100 gives 90.
    const std::vector<MouseStep> shifted = {
        {"click at 22", WM_LBUTTONDOWN, int(p22.x), int(p22.y), MK_LBUTTON | MK_SHIFT, 0},
        {"drag to 23", WM_MOUSEMOVE, int(p23.x), int(p23.y), MK_LBUTTON | MK_SHIFT, 45},
        {"drag to 338", WM_MOUSEMOVE, int(p338.x), int(p338.y), MK_LBUTTON | MK_SHIFT, 0},
        {"drag to 100", WM_MOUSEMOVE, int(p100.x), int(p100.y), MK_LBUTTON | MK_SHIFT, 90},
        {"release", WM_LBUTTONUP, int(p100.x), int(p100.y), MK_SHIFT, 90},
    };
    // Without Shift the same points give their exact angles again, so any snapping must come from
    // Shift alone.
    const std::vector<MouseStep> plain = {
        {"click at 22", WM_LBUTTONDOWN, int(p22.x), int(p22.y), MK_LBUTTON, 22},
        {"drag to 338", WM_MOUSEMOVE, int(p338.x), int(p338.y), MK_LBUTTON, 338},
        {"drag to 23", WM_MOUSEMOVE, int(p23.x), int(p23.y), MK_LBUTTON, 23},
        {"release", WM_LBUTTONUP, int(p23.x), int(p23.y), 0, 23},
    };
    std::vector<std::string> shiftedProblems, plainProblems;
    c.withDialog([&](HWND dialog) {
        if (!dialog) return;
        // Shift is set on the dialog as well as in each message's MK_SHIFT flag.
        setShift(dialog, true);
        shiftedProblems = runMouseSteps(dialog, shifted);
        setShift(dialog, false);
        plainProblems = runMouseSteps(dialog, plain);
        clickItem(dialog, IDOK);
    });
    EXPECT_TRUE(shiftedProblems.empty()) << ::testing::PrintToString(shiftedProblems);
    EXPECT_TRUE(plainProblems.empty()) << ::testing::PrintToString(plainProblems);
    // The record keeps 23 from the last plain release, not a snapped value.
    EXPECT_EQ(23, c.words()[0]);
}

TEST(ChromaLeaksDialog, ResetShowsTheBuiltInDefaultsAndCommitsOnlyOnOk) {
    // Every word differs from the built-in ones, so Reset's effect shows on every slider and on
    // the angle.
    const std::vector<int32_t> start = {200, 1, 2, 3, 4, -1, -1, -1, -1};
    for (int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button == IDOK ? "Reset then OK" : "Reset then Cancel");
        GpuHost c(305);
        c.setWords(start);
        std::string angle;
        std::vector<std::string> bars;
        c.withDialog([&](HWND dialog) {
            if (!dialog) return;
            // Item 161 is the Reset button; it must only change what the controls show.
            clickItem(dialog, 161);
            angle = readout(dialog);
            bars = sliders(dialog);
            clickItem(dialog, button);
        });
        EXPECT_EQ("90" + degree, angle);
        EXPECT_EQ(std::vector<std::string>({"50/50", "50/50", "12/12", "80/80"}), bars);
        // Cancel after Reset leaves the starting record, while OK commits the built-in words.
        EXPECT_EQ(button == IDOK ? builtInWords() : start, c.words());
    }
}

TEST(ChromaLeaksDialog, SetAsDefaultWritesWhatIsShownThenCancelKeepsTheRecord) {
    // The defaults file for host version 306.0.
    LeaksFolder folder(306, 0);
    folder.createVersionFolder();  // the host keeps its version folder
    std::set<std::string> texts;
    std::string after;
    DWORD took = 0;
    {
        GpuHost c(306);
        c.setWords({45, 1, 2, 3, 4});
        c.withDialog([&](HWND dialog) {
            if (!dialog) return;
            scrollItem(dialog, 301, SB_PAGERIGHT);   // 11
            scrollItem(dialog, 304, SB_LINELEFT);    // 3
            mouseDialog(dialog, WM_LBUTTONDOWN, 160, centreY, MK_LBUTTON);  // 270
            mouseDialog(dialog, WM_LBUTTONUP, 160, centreY);
            // The watch collects every text the button shows while it is being clicked, because
            // "Saving..." is shown only for a moment before the label returns.
            TextWatch watch(GetDlgItem(dialog, 160));
            // GetTickCount brackets the click so the test can check that the button takes at least
            // 350 ms.
            const DWORD start = GetTickCount();
            clickItem(dialog, 160);
            took = GetTickCount() - start;
            texts = watch.stop();
            after = itemText(dialog, 160);
            clickItem(dialog, IDCANCEL);
        });
        // Cancel discards the edits in the record, even though "Set as default" has already
        // written them to the file.
        EXPECT_EQ(std::vector<int32_t>({45, 1, 2, 3, 4, -1, -1, -1, -1}), c.words());
    }
    EXPECT_TRUE(texts.count("Saving...")) << ::testing::PrintToString(texts);
    EXPECT_EQ("Set as default", after);
    EXPECT_GE(took, 350u) << "the button pauses before it writes";
    // The file holds what was shown: angle 270, exposure 1 + 10 = 11, distance 2, thickness 3, and
    // mix 4 - 1 = 3.
    EXPECT_EQ(std::vector<int32_t>({270, 11, 2, 3, 3, -1, -1, -1, -1}), folder.words());
    // A new instance starts from the file.
    GpuHost next(306);
    // The first host has been destroyed at the closing brace, so this host's new record is filled
    // from the file just written.
    EXPECT_EQ(std::vector<int32_t>({270, 11, 2, 3, 3, -1, -1, -1, -1}), next.words());
}

// "Set as default" that cannot write is silent: the dialog carries on and OK still commits.
TEST(ChromaLeaksDialog, SetAsDefaultThatCannotWriteIsSilent) {
    // Each obstacle's enum value also serves as the minor version: 0 for the missing folder, 1 for
    // the held file.
    enum Obstacle { noVersionFolder, fileHeldOpen };
    for (Obstacle obstacle : {noVersionFolder, fileHeldOpen}) {
        SCOPED_TRACE(obstacle == noVersionFolder ? "no version folder" : "file held open");
        LeaksFolder folder(307, obstacle);
        HANDLE held = INVALID_HANDLE_VALUE;
        if (obstacle == fileHeldOpen) {
            folder.writeWords({1, 2, 3, 4, 5, 6, 7, 8, 9});
            // The file is opened for reading and shares only reading, so a later open that asks
            // for write access fails with a sharing violation while the handle stays open.
            held = CreateFileA(folder.filePath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(INVALID_HANDLE_VALUE, held);
        }
        std::string after;
        int moved = -1;
        // The host is created after the file is in place and while it is held open.
        GpuHost c(307, obstacle);
        const int32_t result = c.withDialog([&](HWND dialog) {
            if (!dialog) return;
            clickItem(dialog, 160);
            after = itemText(dialog, 160);
            // The slider still responds after the failed write: a page left takes distance from 50
            // to 40.
            scrollItem(dialog, 302, SB_PAGELEFT);
            moved = scrollPos(dialog, 302);
            clickItem(dialog, IDOK);
        });
        // The handle is closed before the checks run, so a failing expectation cannot leave the
        // file locked for the next case.
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        EXPECT_EQ(0, result);
        EXPECT_EQ("Set as default", after);
        EXPECT_EQ(40, moved);
        if (obstacle == noVersionFolder) {
            // Nothing is made above the plug-ins' own folder, so not even that one.
            EXPECT_FALSE(folderExists(folder.versionFolder()));
            EXPECT_FALSE(folder.exists());
        } else {
            // The held file keeps exactly the words written before the dialog opened.
            EXPECT_EQ(std::vector<int32_t>({1, 2, 3, 4, 5, 6, 7, 8, 9}), folder.words());
        }
        // The record is the built-in one with distance at 40, from the page step committed by OK.
        EXPECT_EQ(std::vector<int32_t>({90, 50, 40, 12, 80, -1, -1, -1, -1}), c.words());
    }
}

// Fault injection and the host's fetch and drop counters are keyed by this suite name.
const char* const appInfoSuite = "MediaCore App Info Suite";

// Without the host's version the plug-in uses 0.0, a folder no host keeps: records get the
// built-in defaults and the dialog still runs and commits.
TEST(ChromaLeaksSetup, HostWithoutVersionStillCreatesAndEdits) {
    enum Fault { noBroker, noAppInfo };
    for (Fault fault : {noBroker, noAppInfo}) {
        SCOPED_TRACE(fault == noBroker ? "no suite broker" : "no app info suite");
        LeaksFolder folder(206, 0);
        // A defaults file for 206.0 is written with words that differ from the built-ins; the
        // records come out as built-ins anyway, which shows this file is never read.
        folder.writeWords({0, 1, 2, 3, 4, 0, 0, 0, 0});
        GpuHost c(206, 0, false);
        if (fault == noBroker)
            c.host.faults.noBroker = true;
        else
            c.host.faults.missingSuites.insert(appInfoSuite);
        // Setup still returns 0 with either fault.
        EXPECT_EQ(0, c.setup());
        EXPECT_EQ(builtInWords(), c.words());
        const int32_t result = c.withDialog([](HWND dialog) {
            if (!dialog) return;
            // A page right takes exposure from 50 to 60, which the check below reads as word 1.
            subhost::scrollItem(dialog, 301, SB_PAGERIGHT);
            subhost::clickItem(dialog, IDOK);
        });
        EXPECT_EQ(0, result);
        EXPECT_EQ(60, c.words()[1]);
        std::string why;
        // balanced reports whether the host's bookkeeping matches up after both setup and the
        // dialog, and explains through why when it does not.
        EXPECT_TRUE(c.host.balanced(&why)) << why;
    }
}

TEST(ChromaLeaksSetup, AsksTheVersionOnEverySetupCall) {
    LeaksFolder folder(208, 0);
    GpuHost c(208, 0);
    c.withDialog([](HWND dialog) {
        if (dialog) subhost::clickItem(dialog, IDCANCEL);
    });
    // One dialog session fetches the app info suite twice and drops it twice but calls for the
    // main window only once, so the version is fetched again on each setup call instead of being
    // kept.
    EXPECT_EQ(2, c.host.counters().fetched.at(appInfoSuite));
    EXPECT_EQ(2, c.host.counters().dropped.at(appInfoSuite));
    EXPECT_EQ(1, c.host.counters().mainWindowCalls);
}

}  // namespace
