// Roll's render: the two clips, edge to edge, roll through the frame like a film strip, an
// odd number of frame lengths, smeared along the travel by a blur that swells in the middle.
#include "roll_render.h"

#include "roll_params.h"
#include "roll_kernels.h"

#include "alpha_subcolor.h"
#include "convert.h"
#include "ease_curve.h"
#include "host_frames.h"
#include "motion_blur.h"
#include "render_start.h"
#include "shift_join.h"
#include "two_clip_subcolor.h"

using namespace cpufx;

namespace roll {

int32_t renderFrame(EffectRecord** record) {
    RollParams p;
    RenderStart start(record, &p, OtherFormat::leftAsItIs, 3);
    if (!start.goesOn()) return start.answer();
    auto& [bounds, out, progress, work] = start.frame;
    const float bf = float(p.blur) / 200.0f;
    const float te = easedProgress(p.ease, progress);
    const RollTravel travel = rollTravel(p.rolls, te);

    // A and B: the leading and the following clip of the strip; C: their join.
    const PPixHand a = work[0], b = work[1], c = work[2];
    const EffectRecord& r = **record;
    const uint8_t direction = r.directionBits;

    bool done;
    if (out.format == PixelFormatBgra8) {
        // Each clip goes through C into its place in the strip; the conversion makes every
        // pixel opaque, so the subcolour changes nothing here.
        const PPixHand outgoing = travel.swapped ? b : a, incoming = travel.swapped ? a : b;
        done = convert8To32f(record, r.outgoingFrame, c, &bounds) &&
               alphaSubcolor(record, c, outgoing, &bounds, out.format, p.alphaSubcolor) &&
               convert8To32f(record, r.incomingFrame, c, &bounds) &&
               alphaSubcolor(record, c, incoming, &bounds, out.format, p.alphaSubcolor) &&
               shiftJoinByDirection(record, a, b, c, &bounds, out.format, direction, travel.pos) &&
               motionBlurByDirection(record, c, a, &bounds, out.format, direction, p.motionBlur,
                                     bf, te, out.aspect, b) &&
               convert32fTo8(record, a, r.outputFrame, &bounds);
    } else {
        const PPixHand first = travel.swapped ? r.incomingFrame : r.outgoingFrame;
        const PPixHand second = travel.swapped ? r.outgoingFrame : r.incomingFrame;
        done = alphaSubcolorTwoClips(record, first, a, second, b, &bounds, out.format,
                                     p.alphaSubcolor) &&
               shiftJoinByDirection(record, a, b, c, &bounds, out.format, direction, travel.pos) &&
               motionBlurByDirection(record, c, r.outputFrame, &bounds, out.format, direction,
                                     p.motionBlur, bf, te, out.aspect, b);
    }
    // Without a broker at the end the frames cannot be handed back: that is a failure too.
    const bool handedBack = work.dispose();
    return done && handedBack ? renderDone : renderFailed;
}

}  // namespace roll
