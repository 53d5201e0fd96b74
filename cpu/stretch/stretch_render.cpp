// Stretch's render: both clips stretched along one axis about a chosen centre and blurred
// along it, by amounts that swell to the middle of the transition and back, while a cross
// dissolve inside a window around the middle hands the picture to the incoming clip.
#include "stretch_render.h"

#include "stretch_kernels.h"
#include "stretch_operations.h"

#include "box_blur.h"
#include "convert.h"
#include "cross_dissolve.h"
#include "host_frames.h"
#include "render_start.h"
#include "side_thread.h"

using namespace cpufx;

namespace stretch {

int32_t renderFrame(EffectRecord** record) {
    StretchParams p;
    RenderStart start(record, &p, OtherFormat::leftAsItIs, 4);
    if (!start.goesOn()) return start.answer();
    auto& [bounds, out, t, work] = start.frame;
    EffectRecord& r = **record;
    const StretchFrame f = stretchFrame(p, t, bounds.right, bounds.bottom, r.directionBits);
    const PPixHand a = work[0], b = work[1], c = work[2], d = work[3];
    const auto pass = f.alongX ? boxPassHorizontal : boxPassVertical;
    const int n = f.alongX ? f.blurX : f.blurY;
    const PrPixelFormat format = out.format;

    bool done;
    if (format == PixelFormatBgra8) {
        const auto stretch = f.alongX ? stretchX : stretchY;
        done = convert8To32f(record, r.outgoingFrame, a, &bounds) &&
               convert8To32f(record, r.incomingFrame, b, &bounds) &&
               stretch(record, a, c, &bounds, format, f.scale, f.centre) &&
               stretch(record, b, d, &bounds, format, f.scale, f.centre) &&
               crossDissolve(record, c, d, a, &bounds, format, f.weight, crossDissolveBand) &&
               pass(record, a, b, &bounds, format, passLength(n, 1)) &&
               convert32fTo8(record, b, r.outputFrame, &bounds);
    } else {
        const auto clip = f.alongX ? stretchClipX : stretchClipY;
        const int packed = packZoom(f.zoom, f.centre);
        done = runSideBySide(
                   boost::bind(clip, record, r.incomingFrame, c, d, &bounds, f.swell, n, packed, p.alphaSubcolor),
                   boost::bind(clip, record, r.outgoingFrame, a, b, &bounds, f.swell, n, packed, p.alphaSubcolor)) &&
               crossDissolve(record, a, c, b, &bounds, format, f.weight, crossDissolveBand) &&
               pass(record, b, a, &bounds, format, passLength(n, 2)) &&
               pass(record, a, r.outputFrame, &bounds, format, passLength(n, 1));
    }
    work.dispose();
    return done ? renderDone : renderFailed;
}

}  // namespace stretch
