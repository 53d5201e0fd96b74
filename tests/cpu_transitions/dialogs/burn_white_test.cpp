// Burn White's settings dialog as a real Win32 dialog under Wine, driven from a second thread
// as a user would drive it: its items, the sliders and their value texts, OK, Cancel, a
// dialog that cannot be made, and the colour chips with the system colour picker.
#include "cpu_dialog_fixture.h"
#include "shell_test_util.h"
#include "dialog_driver.h"
#include "substitute_host.h"

#include <gtest/gtest.h>

#include <colordlg.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace subhost;

namespace {

const char* const caption = "Ombrix Burn White";

// A Burn White instance whose record exists, so that each setup call is a dialog exchange.
class BurnWhiteDialog : public cputest::CpuDialogTest {
protected:
    BurnWhiteDialog() : CpuDialogTest("Ombrix_Burn_White.prm", caption, 7) {}
};

TEST_F(BurnWhiteDialog, OpensOnTheRecordUnderTheHostsMainWindow) {
    HWND owner = shelltest::makeOwnerWindow();
    host.setMainWindow(owner);
    host.resetCounters();
    host.params()[1] = 55;
    host.params()[2] = 7;
    const std::vector<int32_t> before = words();
    HWND shownOwner = nullptr;
    int spread = -1, softener = -1;
    std::string spreadText, softenerText;
    bool shown = false;
    const int32_t result = run(
        [&](HWND dialog) {
            shownOwner = GetWindow(dialog, GW_OWNER);
            spread = scrollPos(dialog, 301);
            softener = scrollPos(dialog, 302);
            spreadText = itemText(dialog, 201);
            softenerText = itemText(dialog, 202);
            clickItem(dialog, IDCANCEL);
        },
        &shown);
    EXPECT_TRUE(shown);
    EXPECT_EQ(0, result);
    EXPECT_EQ(owner, shownOwner);
    EXPECT_EQ(1, host.counters().mainWindowCalls);
    EXPECT_EQ(55, spread);
    EXPECT_EQ(7, softener);
    EXPECT_EQ("55", spreadText);
    EXPECT_EQ("7", softenerText);
    EXPECT_EQ(before, words());
    EXPECT_EQ(0, host.counters().handlesAllocated);
    DestroyWindow(owner);
}

struct ItemRow {
    const char* className;
    int id;
    int x, y, cx, cy;
    DWORD style;
    const char* text;  // NULL: not compared
};

struct ChildList {
    std::vector<HWND> children;
};

BOOL CALLBACK collectChild(HWND w, LPARAM param) {
    auto* list = reinterpret_cast<ChildList*>(param);
    if (GetParent(w) == GetAncestor(w, GA_PARENT)) list->children.push_back(w);
    return TRUE;
}

TEST_F(BurnWhiteDialog, HasItsTwelveItemsWhereTheTemplatePutsThem) {
    const ItemRow rows[] = {
        {"Static", 200, 15, 22, 50, 15, 0x50000000, "Spread"},
        {"ScrollBar", 301, 78, 20, 160, 10, 0x50000000, nullptr},
        {"Static", 201, 255, 22, 30, 10, 0x50000001, "28"},
        {"Static", 200, 15, 42, 50, 15, 0x50000000, "Softner"},
        {"ScrollBar", 302, 78, 40, 160, 10, 0x50000000, nullptr},
        {"Static", 202, 255, 42, 30, 10, 0x50000001, "36"},
        {"Static", 200, 15, 62, 50, 15, 0x50000000, "Color 1"},
        {"Button", 178, 80, 60, 28, 14, 0x5000000B, "ZColor1"},
        {"Static", 200, 165, 62, 50, 15, 0x50000000, "Color 2"},
        {"Button", 179, 230, 60, 28, 14, 0x5000000B, "ZColor2"},
        {"Button", IDOK, 100, 88, 45, 14, 0x50000001, "OK"},
        {"Button", IDCANCEL, 155, 88, 45, 14, 0x50000000, "Cancel"},
    };
    ChildList list;
    RECT client{}, expectedClient{0, 0, 300, 116};
    std::vector<RECT> rects, expected;
    std::vector<std::string> classes, texts;
    std::vector<int> ids;
    std::vector<DWORD> styles;
    DWORD dialogStyle = 0;
    run([&](HWND dialog) {
        EnumChildWindows(dialog, collectChild, reinterpret_cast<LPARAM>(&list));
        GetClientRect(dialog, &client);
        MapDialogRect(dialog, &expectedClient);
        dialogStyle = DWORD(GetWindowLongA(dialog, GWL_STYLE));
        for (const ItemRow& row : rows) {
            // Position and size are mapped each on its own, as the dialog manager does.
            RECT r{row.x, row.y, row.cx, row.cy};
            MapDialogRect(dialog, &r);
            expected.push_back(RECT{r.left, r.top, r.left + r.right, r.top + r.bottom});
        }
        for (HWND child : list.children) {
            char name[64] = {}, text[256] = {};
            GetClassNameA(child, name, sizeof name);
            GetWindowTextA(child, text, sizeof text);
            classes.push_back(name);
            texts.push_back(text);
            ids.push_back(GetDlgCtrlID(child));
            styles.push_back(DWORD(GetWindowLongA(child, GWL_STYLE)));
            RECT r;
            GetWindowRect(child, &r);
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
            rects.push_back(r);
        }
    });
    EXPECT_EQ(expectedClient.right, client.right);
    EXPECT_EQ(expectedClient.bottom, client.bottom);
    EXPECT_EQ(DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
              dialogStyle & DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME));
    ASSERT_EQ(12u, list.children.size());
    for (size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i + 1);
        EXPECT_STRCASEEQ(rows[i].className, classes[i].c_str());
        EXPECT_EQ(rows[i].id, ids[i]);
        // The system may add state bits of its own (focus, default button) to the low word.
        EXPECT_EQ(rows[i].style & 0xFFFF0000u, styles[i] & 0xFFFF0000u);
        EXPECT_EQ(rows[i].style & 0xFu, styles[i] & 0xFu);
        if (rows[i].text) EXPECT_EQ(rows[i].text, texts[i]);
        EXPECT_EQ(expected[i].left, rects[i].left);
        EXPECT_EQ(expected[i].top, rects[i].top);
        EXPECT_EQ(expected[i].right, rects[i].right);
        EXPECT_EQ(expected[i].bottom, rects[i].bottom);
    }
}

// One scroll message from a given start: the position kept and the value text shown.
TEST_F(BurnWhiteDialog, LineAndPageMovesClampAtBothEnds) {
    struct Case { int id; int start; int code; int position; };
    const Case cases[] = {
        {301, 28, SB_LINERIGHT, 29},  {301, 28, SB_LINELEFT, 27},
        {301, 28, SB_PAGERIGHT, 38},  {301, 28, SB_PAGELEFT, 18},
        {301, 100, SB_LINERIGHT, 100}, {301, 0, SB_LINELEFT, 0},
        {301, 3, SB_PAGELEFT, 0},     {301, 95, SB_PAGERIGHT, 100},
        {302, 100, SB_LINERIGHT, 100}, {302, 0, SB_LINELEFT, 0},
        {302, 3, SB_PAGELEFT, 0},     {302, 91, SB_PAGERIGHT, 100},
        {302, 50, SB_ENDSCROLL, 50},  {302, 50, SB_LEFT, 50},
        {302, 50, SB_RIGHT, 50},      {301, 50, SB_THUMBTRACK, 50},  // no drag: track = position
    };
    struct Seen { int position; std::string text; };
    std::vector<Seen> seen;
    run([&](HWND dialog) {
        for (const Case& c : cases) {
            SendMessageA(GetDlgItem(dialog, c.id), SBM_SETPOS, WPARAM(c.start), TRUE);
            scrollItem(dialog, c.id, c.code, 77);
            seen.push_back({scrollPos(dialog, c.id), itemText(dialog, c.id - 100)});
        }
    });
    ASSERT_EQ(std::size(cases), seen.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        EXPECT_EQ(cases[i].position, seen[i].position);
        EXPECT_EQ(std::to_string(cases[i].position), seen[i].text);
    }
}

TEST_F(BurnWhiteDialog, DraggingTheThumbShowsEveryTrackedPositionAndClamps) {
    struct Step { int dx; int position; std::string text; };
    std::vector<Step> steps;
    bool tracking = false;
    int afterRelease = -1;
    std::string releasedText;
    run([&](HWND dialog) {
        ThumbDrag drag(dialog, 301);
        tracking = drag.tracking();
        RECT bar;
        GetClientRect(GetDlgItem(dialog, 301), &bar);
        // Past either end, but near enough to the bar that the control keeps tracking.
        const int pastRight = bar.right + 10 - drag.pressX(), pastLeft = -10 - drag.pressX();
        for (int dx : {4, 12, 30, pastRight, pastLeft}) {
            drag.moveTo(dx);
            steps.push_back({dx, scrollPos(dialog, 301), itemText(dialog, 201)});
        }
        drag.release();
        afterRelease = scrollPos(dialog, 301);
        releasedText = itemText(dialog, 201);
    });
    ASSERT_TRUE(tracking);
    ASSERT_EQ(5u, steps.size());
    for (const Step& s : steps) EXPECT_EQ(std::to_string(s.position), s.text) << s.dx;
    EXPECT_GT(steps[0].position, 28);
    EXPECT_GT(steps[1].position, steps[0].position);
    EXPECT_GT(steps[2].position, steps[1].position);
    EXPECT_EQ(100, steps[3].position);
    EXPECT_EQ(0, steps[4].position);
    EXPECT_EQ(0, afterRelease);
    EXPECT_EQ("0", releasedText);
}

TEST_F(BurnWhiteDialog, OkCommitsEveryWordAndCancelNone) {
    const std::vector<int32_t> record = {-7, 28, 36, 1, 0x12345678, 0x00102030, 0x00405060};
    setWords(record);
    // Cancel after moving both sliders: the record stays as it was.
    EXPECT_EQ(0, run([&](HWND dialog) {
        scrollItem(dialog, 301, SB_PAGERIGHT);
        scrollItem(dialog, 302, SB_LINELEFT);
        clickItem(dialog, IDCANCEL);
    }));
    EXPECT_EQ(record, words());
    // OK with the same moves: the slider words change, every other word goes back as it was.
    EXPECT_EQ(0, run([&](HWND dialog) {
        scrollItem(dialog, 301, SB_PAGERIGHT);
        scrollItem(dialog, 302, SB_LINELEFT);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ((std::vector<int32_t>{-7, 38, 35, 1, 0x12345678, 0x00102030, 0x00405060}), words());
    // A plain OK on another record takes that record's words, not the last exchange's.
    const std::vector<int32_t> other = {0, 100, 0, 0, -1, 0x00FFFFFF, 0};
    setWords(other);
    EXPECT_EQ(0, run([&](HWND dialog) { clickItem(dialog, IDOK); }));
    EXPECT_EQ(other, words());
}

TEST_F(BurnWhiteDialog, RecordWordsOutsideTheRangeAreShownClampedAndCommittedClamped) {
    setWords({4, 250, -3, 0, 0, 0, 0});
    std::string spreadText, softenerText;
    EXPECT_EQ(0, run([&](HWND dialog) {
        spreadText = itemText(dialog, 201);
        softenerText = itemText(dialog, 202);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ("100", spreadText);
    EXPECT_EQ("0", softenerText);
    EXPECT_EQ((std::vector<int32_t>{4, 100, 0, 0, 0, 0, 0}), words());
}

TEST_F(BurnWhiteDialog, ADialogThatCannotBeMadeLeavesTheRecordAsItWas) {
    // A window that no longer exists as the owner: the dialog cannot be created.
    HWND gone = shelltest::makeOwnerWindow();
    DestroyWindow(gone);
    host.setMainWindow(gone);
    const std::vector<int32_t> record = {4, 61, 12, 0, 0, 0x00ABCDEF, 0};
    setWords(record);
    bool shown = true;
    const int32_t result = run([&](HWND dialog) {
        scrollItem(dialog, 301, SB_PAGERIGHT);
        clickItem(dialog, IDOK);
    }, &shown);
    EXPECT_FALSE(shown);
    EXPECT_EQ(0, result);
    EXPECT_EQ(record, words());
}

// The colour picker opened from a chip, driven through its red, green and blue fields.
struct PickerVisit {
    bool opened = false;
    RECT rect{};
    RECT workArea{};
};

// With `overChip`, the picker is moved over the chip once it has shown, as it covers the
// chip where the system centres both windows.
PickerVisit pickColour(HWND dialog, int chip, int r, int g, int b, int button,
                       bool overChip = false) {
    PickerVisit v;
    postClickItem(dialog, chip);
    HWND picker = waitForOwnedWindow(dialog);
    if (!picker) return v;
    v.opened = true;
    GetWindowRect(picker, &v.rect);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &v.workArea, 0);
    if (overChip) {
        RECT c;
        GetWindowRect(GetDlgItem(dialog, chip), &c);
        SetWindowPos(picker, nullptr, c.left - 20, c.top - 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    SetDlgItemInt(picker, COLOR_RED, UINT(r), FALSE);
    SetDlgItemInt(picker, COLOR_GREEN, UINT(g), FALSE);
    SetDlgItemInt(picker, COLOR_BLUE, UINT(b), FALSE);
    PostMessageA(picker, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(picker, button)));
    waitUntil([&] { return !IsWindow(picker); });
    return v;
}

// The colour a chip shows once the display has settled on `expected` (or after the time
// limit); nothing forces a repaint, so the chip shows what the dialog painted by itself.
uint32_t chipSettlesOn(HWND dialog, int chip, uint32_t expected) {
    uint32_t seen = 0xFFFFFFFF;
    waitUntil([&] {
        shelltest::Shot shot;
        shot.take(dialog, false);
        seen = shot.centreOf(GetDlgItem(dialog, chip));
        return seen == expected;
    }, 3000);
    return seen;
}

TEST_F(BurnWhiteDialog, ChipsShowTheRecordColoursFramedInBlack) {
    setWords({4, 28, 36, 0, 0, 0x00FF0000, 0x000000FF});
    shelltest::Shot shot;
    uint32_t centre1 = 0, centre2 = 0, corner1 = 1, corner2 = 1;
    run([&](HWND dialog) {
        shot.take(dialog);
        centre1 = shot.centreOf(GetDlgItem(dialog, 178));
        centre2 = shot.centreOf(GetDlgItem(dialog, 179));
        corner1 = shot.cornerOf(GetDlgItem(dialog, 178));
        corner2 = shot.cornerOf(GetDlgItem(dialog, 179));
    });
    EXPECT_EQ(0xFF0000u, centre1);  // record colours are 0x00RRGGBB
    EXPECT_EQ(0x0000FFu, centre2);
    EXPECT_EQ(0u, corner1);
    EXPECT_EQ(0u, corner2);
}

TEST_F(BurnWhiteDialog, APickedColourRepaintsTheChipAndReachesTheRecordOnlyThroughOk) {
    const std::vector<int32_t> record = {4, 28, 36, 0, 0, 0, 0};
    setWords(record);
    PickerVisit visit;
    uint32_t chipAfterPick = 0;
    // Picked, then the settings dialog cancelled: nothing reaches the record.
    EXPECT_EQ(0, run([&](HWND dialog) {
        visit = pickColour(dialog, 178, 255, 128, 0, IDOK, true);
        chipAfterPick = chipSettlesOn(dialog, 178, 0xFF8000);
        clickItem(dialog, IDCANCEL);
    }));
    ASSERT_TRUE(visit.opened);
    EXPECT_EQ(0xFF8000u, chipAfterPick);
    EXPECT_EQ(record, words());
    // Picked for the second chip, then OK: only that colour word changes.
    EXPECT_EQ(0, run([&](HWND dialog) {
        visit = pickColour(dialog, 179, 16, 32, 48, IDOK);
        clickItem(dialog, IDOK);
    }));
    ASSERT_TRUE(visit.opened);
    EXPECT_EQ((std::vector<int32_t>{4, 28, 36, 0, 0, 0, 0x00102030}), words());
}

TEST_F(BurnWhiteDialog, ACancelledPickerChangesNothing) {
    setWords({4, 28, 36, 0, 0, 0x00336699, 0});
    PickerVisit visit;
    uint32_t chip = 0;
    EXPECT_EQ(0, run([&](HWND dialog) {
        visit = pickColour(dialog, 178, 1, 2, 3, IDCANCEL, true);
        chip = chipSettlesOn(dialog, 178, 0x336699);
        clickItem(dialog, IDOK);
    }));
    ASSERT_TRUE(visit.opened);
    EXPECT_EQ(0x336699u, chip);
    EXPECT_EQ((std::vector<int32_t>{4, 28, 36, 0, 0, 0x00336699, 0}), words());
}

TEST_F(BurnWhiteDialog, PickersOpenCentredInTheWorkAreasSizeFromTheScreenOrigin) {
    // The work area's left and top are not added: a picker in a shifted work area sits as
    // if the area began at the screen origin.
    ShiftedWorkArea shifted(RECT{200, 100, 1200, 1000});
    for (int chip : {178, 179}) {
        SCOPED_TRACE(chip);
        PickerVisit visit;
        run([&](HWND dialog) { visit = pickColour(dialog, chip, 0, 0, 0, IDCANCEL); });
        ASSERT_TRUE(visit.opened);
        const RECT& w = visit.workArea;
        const RECT& p = visit.rect;
        EXPECT_EQ(200, w.left);
        EXPECT_EQ(100, w.top);
        EXPECT_EQ((1000 - (p.right - p.left)) / 2, p.left);
        EXPECT_EQ((900 - (p.bottom - p.top)) / 2, p.top);
    }
}

}  // namespace
