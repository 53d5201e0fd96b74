// Flash's render: a luma threshold falling with time picks the bright parts, a glow blur
// spreads them, exposure gains lift picture and glow towards white, a screen blend lays the
// glow over the brightened picture, and a last blur softens the whole frame the more the
// nearer it is to the middle, where the frame is white.
#include "flash_render.h"

#include "flash_kernels.h"
#include "flash_params.h"

#include "alpha_subcolor.h"
#include "blend.h"
#include "box_blur.h"
#include "convert.h"
#include "empty_clip.h"
#include "host_frames.h"
#include "pixel_ops.h"
#include "render_start.h"

using namespace cpufx;

namespace flash {

int32_t renderFrame(EffectRecord** record) {
    FlashParams p;
    RenderStart start(record, &p, OtherFormat::failed, 4);
    if (!start.goesOn()) return start.answer();
    auto& [bounds, out, t, work] = start.frame;  // t moves when a float clip is empty
    const PPixHand a = work[0], b = work[1], temp = work[2], d = work[3];
    const float blur = float(p.blur) / 200.0f;
    const float glow = float(p.glow) / 200.0f;
    const float soften = float(p.softener) / 200.0f;
    const int force = p.forceBlacksToWhites;
    EffectRecord& r = **record;
    const PrPixelFormat format = out.format;
    const float par = out.aspect;
    const bool eightBit = format == PixelFormatBgra8;

    // An empty float clip gives its whole transition to the other one.
    if (!eightBit && !remapForEmptyClips(record, &bounds, &t)) return renderFailed;
    const FlashStep s = flashStep(t);
    const PPixHand clip = s.second ? r.incomingFrame : r.outgoingFrame;
    const PPixHand source = eightBit ? b : clip;
    const PPixHand output = eightBit ? a : r.outputFrame;
    const float twoU = s.twoU, twoBlurU = s.twoBlurU;

    const bool done =
        (!eightBit || convert8To32f(record, clip, b, &bounds)) &&
        alphaSubcolor(record, source, d, &bounds, format, p.alphaSubcolor) &&
        lumaThreshold(record, d, b, &bounds, format, 1.0f - twoU, force) &&
        boxBlur(record, b, a, &bounds, format, par * glow * twoBlurU, glow * twoBlurU, temp) &&
        exposureGain(record, a, b, &bounds, format, twoU, force) &&
        multiplyTint(record, b, a, &bounds, format, 1.0f, twoU, twoU, twoU) &&
        boxBlur(record, a, b, &bounds, format, par * soften * twoBlurU, soften * twoBlurU, temp) &&
        exposureGain(record, d, a, &bounds, format, twoU, force) &&
        blendFramesWith(record, b, a, d, &bounds, format, blendScreen, 1.0f, flashBlendBand) &&
        boxBlur(record, d, output, &bounds, format, par * blur * twoBlurU, blur * twoBlurU, temp) &&
        (!eightBit || convert32fTo8(record, a, r.outputFrame, &bounds));
    work.dispose();
    return done ? renderDone : renderFailed;
}

}  // namespace flash
