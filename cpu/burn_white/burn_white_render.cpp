// Burn White's render: the bright parts of the clip flare into a white glow that a falling
// luma threshold picks, two box blurs spread and soften, an exposure gain lifts towards
// white, and two screen blends lay glow, tinted picture and clip over each other.
#include "burn_white_render.h"

#include "burn_white_kernels.h"
#include "burn_white_params.h"

#include "blend.h"
#include "box_blur.h"
#include "convert.h"
#include "empty_clip.h"
#include "host_frames.h"
#include "pixel_ops.h"
#include "render_start.h"

using namespace cpufx;

namespace burn_white {

namespace {

struct BurnFrames {
    PPixHand source;  // the clip as float pixels: a work frame (8-bit) or the host's (float)
    PPixHand a, b, temp;
    PPixHand output;  // the float frame the last blend writes
};

// The chain both paths share. The 8-bit path tints by multiplication in the first half.
bool burn(EffectRecord** record, const RECT* bounds, PrPixelFormat format, float par,
          const BurnWhiteParams& p, const BurnHalf& h, bool multiplyInFirstHalf,
          const BurnFrames& f) {
    const float s = float(p.spread) / 200.0f;
    const float w = float(p.softener) / 200.0f;
    const float twoU = 2.0f * h.u, twoBlurU = 2.0f * h.blurU;
    const bool multiply = multiplyInFirstHalf && !h.second;
    return lumaThreshold(record, f.source, f.b, bounds, format, 1.0f - h.flare, 0) &&
           boxBlur(record, f.b, f.a, bounds, format, par * s * twoBlurU, s * twoBlurU, f.temp) &&
           exposureGain(record, f.a, f.b, bounds, format, twoU * 0.8f, p.forceBlacksToWhites) &&
           boxBlur(record, f.b, f.b, bounds, format, par * w * twoBlurU, w * twoBlurU, f.temp) &&
           exposureGain(record, f.source, f.a, bounds, format, twoU, 0) &&
           (multiply ? multiplyTint(record, f.a, f.a, bounds, format, 1.0f, h.red, h.green, h.blue)
                     : lumaTint(record, f.a, f.a, bounds, format, 1.0f, h.red, h.green, h.blue)) &&
           blendFrames(record, f.b, f.a, f.temp, bounds, format, blendScreen, 1.0f) &&
           blendFrames(record, f.temp, f.source, f.output, bounds, format, blendScreen, 1.0f);
}

}  // namespace

int32_t renderFrame(EffectRecord** record) {
    BurnWhiteParams p;
    RenderStart start(record, &p, OtherFormat::failed, 4);
    if (!start.goesOn()) return start.answer();
    auto& [bounds, out, t, work] = start.frame;  // t moves when a float clip is empty
    const PPixHand a = work[0], b = work[1], temp = work[2], d = work[3];
    EffectRecord& r = **record;

    bool done;
    if (out.format == PixelFormatBgra8) {
        const BurnHalf h = burnHalf(t, p.color1, p.color2);
        const PPixHand source = h.second ? r.incomingFrame : r.outgoingFrame;
        done = convert8To32f(record, source, d, &bounds) &&
               burn(record, &bounds, out.format, out.aspect, p, h, true, {d, a, b, temp, a}) &&
               convert32fTo8(record, a, r.outputFrame, &bounds);
    } else {
        if (!remapForEmptyClips(record, &bounds, &t)) return renderFailed;
        const BurnHalf h = burnHalf(t, p.color1, p.color2);
        const PPixHand source = h.second ? r.incomingFrame : r.outgoingFrame;
        done = burn(record, &bounds, out.format, out.aspect, p, h, false,
                    {source, a, b, temp, r.outputFrame});
    }
    work.dispose();
    return done ? renderDone : renderFailed;
}

}  // namespace burn_white
