// TV Power's settings dialog: four colour chips and one slider over words 0..5.
#include "settings_dialog.h"

using namespace gpufx;

namespace {

// This dialog's slider label is 40 pixels high.
constexpr SliderRowLayout tallLabelRow{120, 40, 166, 520};

const DialogControl tvPowerControls[] = {
    labelControl("Colorize footage", 30, 46, 120, 30),
    colorChipControl(ColorChipFirst, "Colorize footage", 180, 40, 54, 28, 0),
    labelControl("Ghost block color", 310, 46, 120, 30),
    colorChipControl(ColorChipFirst + 1, "Ghost block color", 460, 40, 54, 28, 1),
    labelControl("Retrace color", 30, 96, 120, 30),
    colorChipControl(ColorChipFirst + 2, "Retrace color", 180, 90, 54, 28, 2),
    labelControl("Burn color", 310, 96, 120, 30),
    colorChipControl(ColorChipFirst + 3, "Burn color", 460, 90, 54, 28, 3),
    sliderRowControl(302, "RGB Circle intensity", 160, 5, 0, 100, tallLabelRow),
};

}  // namespace

const DialogLayout gpufx::dialogLayout =
    describeDialog(tvPowerControls, DialogHeight{145}, ButtonsTop{230});
