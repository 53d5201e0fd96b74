#include "render_start.h"

bool startRender(EffectRecord** record, OtherFormat other, RenderStart* start, int32_t* answer) {
    start->bounds = outputBounds(record);
    start->out = readOutputInfo(record);
    if (!start->out.hadBroker || !start->out.hadPixelSuite) {
        *answer = renderFailed;
        return false;
    }
    const PrPixelFormat format = start->out.format;
    if (format != PixelFormatBgra8 && format != PixelFormatBgraFloat) {
        *answer = other == OtherFormat::failed ? renderFailed : renderDone;
        return false;
    }
    start->t = renderProgress(record);
    return true;
}
