// Burn Alpha's parameter record with its defaults, and its settings dialog (the burn dialog).
#include "burn_alpha_params.h"
#include "burn_alpha_render.h"
#include "cpu_transition.h"

using namespace cpufx;

namespace {

constexpr BurnRecordTable record = burnRecordTable(12, 6);

}  // namespace

const CpuTransition cpufx::cpuTransition = describeTransition(
    "Ombrix Burn Alpha", record.words, burnDialogWidth, burnDialogHeight, burnDialogItems,
    burn_alpha::renderFrame);
