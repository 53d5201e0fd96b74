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
#include "render_start.h"

using namespace cpufx;

namespace blur_to_color {

int32_t renderFrame(EffectRecord** record) {
    BlurToColorParams p;
    RenderStart start(record, &p, OtherFormat::leftAsItIs, 3);
    if (!start.goesOn()) return start.answer();
    auto& [bounds, out, t, work] = start.frame;
    const BlurToColorStep s = blurToColorStep(t, p.blur, p.blurLength, p.dipLength);
    const DipColour dip = dipColour(p.dipColor);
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
