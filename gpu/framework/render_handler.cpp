#include "gpu_plugin.h"

// Placeholder until the render handler and render thread are in.
int32_t renderFrame(EffectRecord**) { return 0; }
