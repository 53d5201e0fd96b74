// Burn Alpha's render: a luma matte with a rising threshold decides which pixels of the clip
// are still there, two box blurs soften its edge, the matte multiplies the clip (colour and
// alpha) and a screen tint adds the burn colour. The outgoing clip burns away darkest parts
// first; the incoming one burns in, brightest parts first.
#include "burn_alpha_render.h"

#include "burn_alpha_kernels.h"
#include "burn_alpha_operations.h"
#include "burn_alpha_params.h"

#include "blend.h"
#include "box_blur.h"
#include "convert.h"
#include "empty_clip.h"
#include "host_frames.h"
#include "pixel_ops.h"
#include "render_start.h"

using namespace cpufx;

namespace burn_alpha {

int32_t renderFrame(EffectRecord** record) {
    BurnAlphaParams p;
    RenderStart start(record, &p, OtherFormat::failed, 4);
    if (!start.goesOn()) return start.answer();
    auto& [bounds, out, t, work] = start.frame;  // t moves when a float clip is empty
    const PPixHand a = work[0], b = work[1], temp = work[2], d = work[3];
    const float spread = float(p.spread) / 100.0f;
    const float softener = float(p.softener) / 100.0f;
    EffectRecord& r = **record;
    const PrPixelFormat format = out.format;
    const float par = out.aspect;

    bool done;
    if (format == PixelFormatBgra8) {
        const BurnAlphaStep s = burnAlphaStep(t, p.color1, p.color2, false);
        const PPixHand source = s.second ? r.incomingFrame : r.outgoingFrame;
        done = convert8To32f(record, source, d, &bounds) &&
               burnMatte(record, d, b, &bounds, format, s.firstThreshold, 0) &&
               boxBlurOneRound(record, b, a, &bounds, format, par * spread, spread, temp) &&
               burnMatte(record, a, a, &bounds, format, s.secondThreshold, 0) &&
               boxBlur(record, a, a, &bounds, format, par * softener, softener, temp) &&
               blendFramesWith(record, a, d, b, &bounds, format, 6, 1.0f, burnAlphaBlendBand) &&
               screenTint(record, b, a, &bounds, format, s.red, s.green, s.blue) &&
               convert32fTo8(record, a, r.outputFrame, &bounds);
    } else {
        if (!remapForEmptyClips(record, &bounds, &t)) return renderFailed;
        const BurnAlphaStep s = burnAlphaStep(t, p.color1, p.color2, true);
        const PPixHand source = s.second ? r.incomingFrame : r.outgoingFrame;
        // The softening grows with the burn, from a quarter of the softener.
        const float twoBurn = 2.0f * s.burn;
        const float soften = softener * twoBurn * 2.0f + 0.25f * softener;
        const float softenDown = par * softener * twoBurn * 2.0f + 0.25f * softener * par;
        done = burnMatte(record, source, b, &bounds, format, s.firstThreshold, 0) &&
               boxBlurOneRound(record, b, a, &bounds, format, par * spread, spread, temp) &&
               burnMatte(record, a, a, &bounds, format, s.secondThreshold, 0) &&
               boxBlur(record, a, a, &bounds, format, softenDown, soften, temp) &&
               blendFramesWith(record, a, source, b, &bounds, format, 6, 1.0f,
                               burnAlphaBlendBand) &&
               screenTint(record, b, r.outputFrame, &bounds, format, s.red, s.green, s.blue);
    }
    work.dispose();
    return done ? renderDone : renderFailed;
}

}  // namespace burn_alpha
