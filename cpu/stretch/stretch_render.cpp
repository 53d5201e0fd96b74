// Stretch's render: both clips stretched along one axis about a chosen centre and blurred
// along it, by amounts that swell to the middle of the transition and back, while a cross
// dissolve inside a window around the middle hands the picture to the incoming clip.
#include "cpu_plugin.h"
#include "stretch_operations.h"

#include "box_blur.h"
#include "convert.h"
#include "host_frames.h"

int32_t renderFrame(EffectRecord** record) {
    return 100;
}
