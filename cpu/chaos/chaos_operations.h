// Chaos's launchers: the two resamples on four bands each, and the one-thread dissolve.
#pragma once

#include "host_interface.h"

// Launchers; false when the pixels cannot be had or a band thread cannot start.
bool chaosResampleY(EffectRecord** record, PPixHand source, PPixHand destination,
                    const RECT* bounds, PrPixelFormat format, float amount, int tableIndex,
                    int rgbSplit);
bool chaosResampleX(EffectRecord** record, PPixHand source, PPixHand destination,
                    const RECT* bounds, PrPixelFormat format, float amount, int tableIndex,
                    int rgbSplit);

// The final mix on the calling thread: weight 0 gives the first frame, 1 the second; a pixel
// that is exactly transparent black lends no colour. False when the pixels cannot be had.
bool crossDissolveOneThread(EffectRecord** record, PPixHand first, PPixHand second,
                            PPixHand destination, const RECT* bounds, PrPixelFormat format,
                            float weight);
