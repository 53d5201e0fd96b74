// Two built-in sample clips, painted in code at any size, for contact sheets, benchmarks and
// tests: each has bright, dark, coloured and fully transparent parts, so that a glow, a tint
// or a transparency rule shows.
#pragma once

#include "substitute_host.h"

namespace subhost {

// clip 0: a night scene (dark sky, a bright moon, a black skyline with lit windows, a
// transparent top-left corner); clip 1: a day scene (pale sky, a white cloud band, green hills,
// red and blue signs, a transparent band down the right edge).
void paintSampleClip(HostFrame& frame, int clip);

// A frame whose every pixel has alpha 0 (an empty clip), colours black.
void paintEmptyClip(HostFrame& frame);

}  // namespace subhost
