// Burn Alpha's launchers: the burn matte, the screen tint and the one-round box blur. Each
// returns false when the pixels cannot be had or a band thread cannot start.
#pragma once

#include "host_interface.h"

// The burn matte of the source (burnMatteBand) into the destination.
bool burnMatte(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
               PrPixelFormat format, float threshold, int mode);

// The source screened with the colour (screenTintBand) into the destination.
bool screenTint(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
                PrPixelFormat format, float red, float green, float blue);

// The second round of the framework's two-round box blur alone: one horizontal pass from the
// source into `temporary`, one vertical pass from there into the destination.
bool boxBlurOneRound(EffectRecord** record, PPixHand source, PPixHand destination,
                     const RECT* bounds, PrPixelFormat format, float verticalFactor,
                     float horizontalFactor, PPixHand temporary);
