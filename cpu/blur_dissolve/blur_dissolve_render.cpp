// Blur Dissolve's render: each clip is prepared (brought into float, or given the alpha
// subcolour) and blurred on threads of its own, side by side with the other clip, by an
// amount that swells to the middle of the transition; then an eased cross dissolve hands the
// picture from the outgoing to the incoming clip.
#include "blur_dissolve_render.h"

#include "blur_dissolve_kernels.h"
#include "blur_dissolve_params.h"

#include "alpha_subcolor.h"
#include "box_blur.h"
#include "convert.h"
#include "cross_dissolve.h"
#include "host_frames.h"
#include "render_start.h"
#include "side_thread.h"

using namespace cpufx;

namespace blur_dissolve {

namespace {

// One clip's chain: prepare `clip` into `work`, then blur `work` in place through `temp`.
std::vector<SideBody> clipChain(EffectRecord** record, PPixHand clip, PPixHand work,
                                PPixHand temp, const RECT* bounds, PrPixelFormat format,
                                const BlurDissolveMix& m, int32_t color) {
    SideBody prepare;
    if (format == PixelFormatBgra8)
        prepare = boost::bind(convert8To32f, record, clip, work, bounds);
    else
        prepare = boost::bind(alphaSubcolor, record, clip, work, bounds, format, color);
    return {prepare, boost::bind(boxBlur, record, work, work, bounds, format, m.verticalFactor,
                                 m.horizontalFactor, temp)};
}

}  // namespace

int32_t renderFrame(EffectRecord** record) {
    BlurDissolveParams p;
    RenderStart start(record, &p, OtherFormat::leftAfterWorkFrames, 4);
    if (!start.goesOn()) return start.answer();
    auto& [bounds, out, t, work] = start.frame;
    const BlurDissolveMix m = blurDissolveMix(p, t, out.aspect);
    const PPixHand a = work[0], b = work[1], c = work[2], d = work[3];
    const EffectRecord& r = **record;

    const bool eightBit = out.format == PixelFormatBgra8;
    const PPixHand mixed = eightBit ? c : r.outputFrame;
    const bool done =
        runTwoChains(clipChain(record, r.outgoingFrame, a, c, &bounds, out.format, m, p.alphaSubcolor),
                     clipChain(record, r.incomingFrame, b, d, &bounds, out.format, m, p.alphaSubcolor)) &&
        crossDissolve(record, a, b, mixed, &bounds, out.format, m.weight, linearCrossfadeBand) &&
        (!eightBit || convert32fTo8(record, c, r.outputFrame, &bounds));
    const bool handedBack = work.dispose();
    return done && handedBack ? renderDone : renderFailed;
}

}  // namespace blur_dissolve
