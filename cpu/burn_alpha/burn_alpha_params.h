// Burn Alpha's parameter record: the burn transitions' seven words. In the render
// spread / 100 is the spread factor, softener / 100 the softener factor, color1 and color2
// the burn colours of the two halves; forceBlacksToWhites is not used.
#pragma once

#include "burn_dialog.h"

typedef cpufx::BurnParams BurnAlphaParams;
