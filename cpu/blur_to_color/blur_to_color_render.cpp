// Blur to Color's render: the clip is blurred and moved towards the dip colour, each inside a
// time window of its own centred on the middle of the transition; the outgoing clip until
// the middle, then the incoming clip coming out of the same blur and colour.
#include "blur_to_color_render.h"

#include "blur_to_color_kernels.h"
#include "blur_to_color_operations.h"
#include "blur_to_color_params.h"

#include "alpha_subcolor.h"
#include "convert.h"
#include "host_frames.h"

namespace blur_to_color {

int32_t renderFrame(EffectRecord** record) {
    // Without a parameter record (no setup call yet) there is nothing to render with.
    BlurToColorParams p;
    if (!readParams(record, &p)) return renderFailed;

    const RECT bounds = outputBounds(record);
    const OutputInfo out = readOutputInfo(record);
    if (!out.hadBroker) return renderFailed;
    if (!out.hadPixelSuite) return renderFailed;
    // A frame in any other format is left as it is; no work frames are made for it.
    if (out.format != PixelFormatBgra8 && out.format != PixelFormatBgraFloat) return renderDone;
    const float t = renderProgress(record);
    const BlurToColorStep s = blurToColorStep(t, p.blur, p.blurLength, p.dipLength);
    const DipColour dip = dipColour(p.dipColor);

    WorkFrames work(record, bounds);
    if (!work.create(3)) return renderFailed;
    const PPixHand a = work[0], b = work[1], m = work[2];
    EffectRecord& r = **record;
    const PrPixelFormat format = out.format;
    const PPixHand source = s.second ? r.incomingFrame : r.outgoingFrame;
    const bool eightBit = format == PixelFormatBgra8;
    const PPixHand mixed = eightBit ? a : r.outputFrame;

    const float twiceBlur = s.blurAt + s.blurAt;
    const bool done =
        (eightBit ? convert8To32f(record, source, a, &bounds)
                  : alphaSubcolor(record, source, a, &bounds, format, p.alphaSubcolor)) &&
        boxBlurThreeRounds(record, a, b, &bounds, format, out.aspect * s.blur * twiceBlur,
                           s.blur * twiceBlur, m) &&
        mixToColor(record, b, mixed, &bounds, format, 1.0f, dip.red, dip.green, dip.blue,
                   s.dipAt + s.dipAt) &&
        (!eightBit || convert32fTo8(record, a, r.outputFrame, &bounds));
    // Without a broker at the end the work frames cannot be handed back: that fails too.
    const bool disposed = work.dispose();
    return done && disposed ? renderDone : renderFailed;
}

}  // namespace blur_to_color
