// The arithmetic of the angle dial, apart from its window: the angle a point on the dialog
// gives, and the read-out text.
#pragma once

#include <cstdint>

namespace gpufx {

// The angle, in whole degrees clockwise from straight up, that a click or drag at (x, y)
// gives for a dial whose 54 x 54 box starts at (boxX, boxY); all in dialog client pixels.
// With `shift` the angle snaps to the nearest multiple of 45 (338 and above to 0).
int32_t dialAngleAt(int boxX, int boxY, int x, int y, bool shift);

// The read-out: the angle in decimal followed by the degree sign of the ANSI code page.
// Every int32 fits, so the text is never cut whatever a record holds.
void formatDialReadout(int32_t angle, char (&text)[16]);

}  // namespace gpufx
