// Wipe's settings dialog: the wipe's mode, angle dial and border, the exposure of its glow,
// and the blur's amount and target over words 0..5. The slider ids do not follow the rows:
// 301 is the top row, 303 the middle one, 302 the bottom one.
#include "settings_dialog.h"

using namespace gpufx;

namespace {

const char* const wipeModes[] = {"Use wipe angle", "Use center wipe (inner to outer)",
                                 "Use center wipe (outer to inner)"};
const char* const blurTargets[] = {"Incoming and outgoing clip", "Incoming clip only",
                                   "Outgoing clip only"};

const DialogControl wipeControls[] = {
    comboBoxControl(412, 30, 32, 240, 100, 4, wipeModes),
    labelControl("Angle", 30, 94, 100, 30),
    angleDialControl("", 160, 78, 1),
    angleReadoutControl("", 172, 98, 32, 18),
    sliderRowControl(301, "Wipe border", 160, 2),
    sliderRowControl(303, "Exposure", 200, 5),
    sliderRowControl(302, "Blur amount", 240, 0),
    labelControl("Blur", 30, 282, 100, 30),
    comboBoxControl(411, 166, 280, 216, 100, 3, blurTargets),
};

}  // namespace

const DialogLayout gpufx::dialogLayout =
    describeDialog(wipeControls, DialogHeight{200}, ButtonsTop{340});
