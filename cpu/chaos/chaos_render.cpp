// Chaos's render: both clips zoomed along one axis with their colour channels shifted apart,
// one of them overlaid with its own unzoomed picture, and the two mixed, every choice read
// from the fixed table at a position that moves with the progress.
#include "chaos_render.h"

#include "chaos_kernels.h"
#include "chaos_operations.h"

#include "band_operations.h"
#include "blend.h"
#include "convert.h"
#include "host_frames.h"
#include "render_start.h"
#include "side_thread.h"

using namespace cpufx;

namespace chaos {

namespace {

typedef bool (*ChaosResample)(EffectRecord**, PPixHand, PPixHand, const RECT*, PrPixelFormat,
                              float, int, int);

}  // namespace

int32_t renderFrame(EffectRecord** record) {
    ChaosParams p;
    RenderStart start(record, &p, OtherFormat::failed, 4);
    if (!start.goesOn()) return start.answer();
    auto& [bounds, out, t, work] = start.frame;
    const ChaosFrame f = chaosFrame(p, t);
    const PPixHand a = work[0], b = work[1], m = work[2], n = work[3];
    EffectRecord& r = **record;
    const bool eightBit = out.format == PixelFormatBgra8;
    const PPixHand incoming = eightBit ? b : r.incomingFrame;
    const PPixHand outgoing = eightBit ? a : r.outgoingFrame;
    const ChaosResample resample = f.alongX ? chaosResampleX : chaosResampleY;

    bool done = !eightBit || (convert8To32f(record, r.incomingFrame, b, &bounds) &&
                              convert8To32f(record, r.outgoingFrame, a, &bounds));
    if (done) {
        // In float the two resamples run side by side, each on a thread of its own.
        const SideBody zoomIncoming = boost::bind(resample, record, incoming, n, &bounds, out.format,
                                                  f.incomingAmount, f.tableIndex, f.rgbSplit);
        const SideBody zoomOutgoing = boost::bind(resample, record, outgoing, m, &bounds, out.format,
                                                  f.outgoingAmount, f.tableIndex, f.rgbSplit);
        done = eightBit ? zoomIncoming() && zoomOutgoing() : runSideBySide(zoomIncoming, zoomOutgoing);
    }
    // The overlay writes into its own base: each output pixel needs only the pixels under it.
    const PPixHand layer = f.overlayIncoming ? incoming : outgoing;
    const PPixHand base = f.overlayIncoming ? n : m;
    done = done && blendFramesWith(record, layer, base, base, &bounds, out.format, blendOverlay,
                                   f.overlayAmount, chaosBlendBand);
    const PPixHand mixed = eightBit ? a : r.outputFrame;
    done = done && crossDissolveOneThread(record, m, n, mixed, &bounds, out.format, f.mixWeight) &&
           (!eightBit || convert32fTo8(record, a, r.outputFrame, &bounds));
    work.dispose();
    return done ? renderDone : renderFailed;
}

}  // namespace chaos
