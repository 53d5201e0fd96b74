// Burn White's tests on the common CPU test bed (cpu_fixture.h): its parameter record with its
// defaults.
#pragma once

#include "burn_white_params.h"
#include "cpu_fixture.h"


namespace burnwhite {

using namespace cputest;

inline BurnWhiteParams burnWhiteDefaults() { return BurnWhiteParams{4, 28, 36, 0, 0, 0, 0}; }

// Gives the record Burn White's parameter record (what setup makes on its first call).
inline void giveParams(Host& host) { cputest::giveParams(host, burnWhiteDefaults()); }
using cputest::giveParams;

}  // namespace burnwhite
