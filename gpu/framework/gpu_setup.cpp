#include "gpu_plugin.h"

// Placeholder until the setup pattern, defaults file and dialog are in.
int32_t setupParameters(EffectRecord**) { return 0; }
