/*
 * Checks at a render's start, in this order, for parameters, a broker and PPix suite, a drawable
 * BGRA format, the progress and the work frames; goesOn_ is set only when all of them hold.
 */
#include "render_start.h"

namespace cpufx {

namespace {

bool drawable(PrPixelFormat format) {
    return format == PixelFormatBgra8 || format == PixelFormatBgraFloat;
}

}  // namespace

RenderStart::RenderStart(EffectRecord** record, bool hadParams, OtherFormat other, int workFrames)
    : frame(record, hadParams ? outputBounds(record) : RECT{0, 0, 0, 0}) {
    if (!hadParams) return;
    frame.out = readOutputInfo(record);
    if (!frame.out.hadBroker || !frame.out.hadPixelSuite) return;
    const bool framesFirst = other == OtherFormat::leftAfterWorkFrames;
    // With leftAfterWorkFrames, the answer for a format that cannot be drawn waits until the work
    // frames exist.
    if (!drawable(frame.out.format) && !framesFirst) {
        answer_ = other == OtherFormat::failed ? renderFailed : renderDone;
        return;
    }
    frame.t = renderProgress(record);
    if (!frame.work.create(workFrames)) return;
    if (!drawable(frame.out.format)) {
        answer_ = frame.work.dispose() ? renderDone : renderFailed;
        return;
    }
    goesOn_ = true;
}

}  // namespace cpufx
