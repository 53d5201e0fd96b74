// Push's render: the incoming clip pushes the outgoing one out of the frame in one pass along
// the eased progress, smeared along the travel by a blur that swells in the middle.
#include "push_render.h"

#include "push_params.h"

#include "alpha_subcolor.h"
#include "convert.h"
#include "ease_curve.h"
#include "host_frames.h"
#include "motion_blur.h"
#include "render_start.h"
#include "shift_join.h"
#include "two_clip_subcolor.h"

using namespace cpufx;

namespace push {

int32_t renderFrame(EffectRecord** record) {
    PushParams p;
    RenderStart start(record, &p, OtherFormat::leftAsItIs, 4);
    if (!start.goesOn()) return start.answer();
    auto& [bounds, out, progress, work] = start.frame;
    const float bf = float(p.blur) / 200.0f;
    const float te = easedProgress(p.ease, progress);

    // O and I: the clips after the alpha subcolour; J: their join; T: the blur's temporary.
    const PPixHand o = work[0], i = work[1], j = work[2], t = work[3];
    const EffectRecord& r = **record;
    const uint8_t direction = r.directionBits;

    bool done;
    if (out.format == PixelFormatBgra8) {
        // CO and CI: the converted clips; F: the finished picture before it goes back to 8
        // bits. The conversion makes every pixel opaque, so the subcolour changes nothing here.
        if (!work.create(3)) return renderFailed;
        const PPixHand co = work[4], ci = work[5], f = work[6];
        done = convert8To32f(record, r.outgoingFrame, co, &bounds) &&
               convert8To32f(record, r.incomingFrame, ci, &bounds) &&
               alphaSubcolor(record, co, o, &bounds, out.format, p.alphaSubcolor) &&
               alphaSubcolor(record, ci, i, &bounds, out.format, p.alphaSubcolor) &&
               shiftJoinByDirection(record, o, i, j, &bounds, out.format, direction, te) &&
               motionBlurByDirection(record, j, f, &bounds, out.format, direction, p.motionBlur,
                                     bf, te, out.aspect, t) &&
               convert32fTo8(record, f, r.outputFrame, &bounds);
    } else {
        done = alphaSubcolorTwoClips(record, r.outgoingFrame, o, r.incomingFrame, i, &bounds,
                                     out.format, p.alphaSubcolor) &&
               shiftJoinByDirection(record, o, i, j, &bounds, out.format, direction, te) &&
               motionBlurByDirection(record, j, r.outputFrame, &bounds, out.format, direction,
                                     p.motionBlur, bf, te, out.aspect, t);
    }
    // Without a broker at the end the frames cannot be handed back: that is a failure too.
    const bool handedBack = work.dispose();
    return done && handedBack ? renderDone : renderFailed;
}

}  // namespace push
