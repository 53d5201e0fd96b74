// Shared pieces of the render tests: Burn White's parameter record with its defaults, frames
// painted with the sample clips, and a wrapper of the host's tables that fails the N-th
// suite fetch or broker request, as a host can at any moment of a render.
#pragma once

#include "burn_white_params.h"
#include "cpu_fixture.h"

#include <cstring>
#include <memory>
#include <string>

namespace rendertest {

using namespace cputest;

inline BurnWhiteParams burnWhiteDefaults() { return BurnWhiteParams{4, 28, 36, 0, 0, 0, 0}; }

// Gives the record Burn White's parameter record (what setup makes on its first call).
inline void giveParams(Host& host) { cputest::giveParams(host, burnWhiteDefaults()); }
using cputest::giveParams;

}  // namespace rendertest
