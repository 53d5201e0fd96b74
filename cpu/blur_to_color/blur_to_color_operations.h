// Blur to Color's launchers: the mix towards a colour and the three-round box blur. Each
// returns false when the pixels cannot be had or a band thread cannot start.
#pragma once

#include "host_interface.h"

// The source moved towards the colour by `weight` (mixToColorBand) into the destination.
bool mixToColor(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
                PrPixelFormat format, float alpha, float red, float green, float blue,
                float weight);

// Three rounds of both passes, an eighth, a quarter and a half of the length. Source,
// destination and temporary are three different frames.
bool boxBlurThreeRounds(EffectRecord** record, PPixHand source, PPixHand destination,
                        const RECT* bounds, PrPixelFormat format, float verticalFactor,
                        float horizontalFactor, PPixHand temporary);
