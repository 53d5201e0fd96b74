// Burn White's parameter record with its defaults, and its settings dialog (the burn dialog).
#include "burn_white_params.h"
#include "burn_white_render.h"
#include "cpu_transition.h"

using namespace cpufx;

namespace {

constexpr BurnRecordTable record = burnRecordTable(28, 36);

}  // namespace

const CpuTransition cpufx::cpuTransition =
    describeTransition("Ombrix Burn White", record.words, burnDialogWidth, burnDialogHeight,
                       burnDialogItems, burn_white::renderFrame);
