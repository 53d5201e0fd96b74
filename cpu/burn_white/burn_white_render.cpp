#include "cpu_plugin.h"

// Placeholder until the render road is in.
int32_t renderFrame(EffectRecord**) { return 0; }
