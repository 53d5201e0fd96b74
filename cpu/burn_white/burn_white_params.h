// Burn White's parameter record: the burn transitions' seven words. In the render
// spread / 200 is the spread factor, softener / 200 the softener factor and
// forceBlacksToWhites the flag of the first exposure gain.
#pragma once

#include "burn_dialog.h"

typedef cpufx::BurnParams BurnWhiteParams;
