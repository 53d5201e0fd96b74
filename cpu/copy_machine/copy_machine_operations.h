// Copy Machine's launchers: each fetches the frames' pixels and runs one of its kernels on
// four bands (the blend on the calling thread), along x or along y.
#pragma once

#include "copy_machine_kernels.h"
#include "host_interface.h"

#include <cstdint>

namespace copy_machine {

// Launchers. Each returns false when the pixels could not be had or a band thread could not
// start (after joining those that did); nothing is thrown.
bool hardWipeX(EffectRecord** record, PPixHand first, PPixHand second, PPixHand destination,
               const RECT* bounds, PrPixelFormat format, mijnargumenten* geometry, float progress);
bool hardWipeY(EffectRecord** record, PPixHand first, PPixHand second, PPixHand destination,
               const RECT* bounds, PrPixelFormat format, mijnargumenten* geometry, float progress);
bool glowLayerX(EffectRecord** record, PPixHand source, PPixHand layer, const RECT* bounds,
                int32_t glowColor, const mijnargumenten* geometry, float progress);
bool glowLayerY(EffectRecord** record, PPixHand source, PPixHand layer, const RECT* bounds,
                int32_t glowColor, const mijnargumenten* geometry, float progress);
// Thread bodies: they take the addresses of the caller's handle variables and read the
// handles when they run, so those variables must outlive the thread.
bool burnLineX(EffectRecord*** record, PPixHand* source, PPixHand* destination,
               const RECT* bounds, const mijnargumenten* geometry, float progress);
bool burnLineY(EffectRecord*** record, PPixHand* source, PPixHand* destination,
               const RECT* bounds, const mijnargumenten* geometry, float progress);
bool blendOneThread(EffectRecord** record, PPixHand layer, PPixHand base, PPixHand destination,
                    const RECT* bounds, PrPixelFormat format, int32_t mode, float amount);

}  // namespace copy_machine
