#include "cpu_plugin.h"

// Placeholder until the parameter record and its dialog are in.
int32_t setupParameters(EffectRecord**) { return 0; }
