// Copy Machine's render: a hard wipe between the clips, then a white burn around the moving
// line (on a thread of its own) beside a glow layer in the glow colour, screened together.
#include "copy_machine_render.h"

#include "copy_machine_operations.h"
#include "copy_machine_params.h"

#include "alpha_subcolor.h"
#include "convert.h"
#include "host_frames.h"
#include "render_start.h"
#include "side_thread.h"

using namespace cpufx;

namespace copy_machine {

namespace {

struct WipeFamily {
    bool (*hardWipe)(EffectRecord**, PPixHand, PPixHand, PPixHand, const RECT*, PrPixelFormat,
                     mijnargumenten*, float);
    bool (*burnLine)(EffectRecord***, PPixHand*, PPixHand*, const RECT*, const mijnargumenten*,
                     float);
    bool (*glowLayer)(EffectRecord**, PPixHand, PPixHand, const RECT*, int32_t,
                      const mijnargumenten*, float);
};
const WipeFamily xFamily = {hardWipeX, burnLineX, glowLayerX};
const WipeFamily yFamily = {hardWipeY, burnLineY, glowLayerY};

// The float chain from the two prepared clips in a and b: the wipe into m, then the burn of
// m into a beside the glow of m into b, then the glow screened onto the burn into
// `destination`.
bool copyChain(EffectRecord** record, const RECT& bounds, PrPixelFormat format,
               const CopyMachineParams& p, const WipePlan& plan, PPixHand a, PPixHand b,
               PPixHand m, PPixHand destination) {
    const WipeFamily& family = plan.axis == WipeAxis::x ? xFamily : yFamily;
    mijnargumenten geometry = plan.geometry;
    const PPixHand first = plan.incomingFirst ? b : a, second = plan.incomingFirst ? a : b;
    if (!family.hardWipe(record, first, second, m, &bounds, format, &geometry, plan.progress))
        return false;
    // The burn runs on a thread of its own beside the glow: eight band workers at once. Its
    // thread reads these handle variables when it runs; they live on this frame past the join.
    EffectRecord** burnRecord = record;
    PPixHand burnSource = m, burnDestination = a;
    SideThread burn(boost::bind(family.burnLine, &burnRecord, &burnSource, &burnDestination,
                                &bounds, &geometry, plan.progress));
    const bool glowed = family.glowLayer(record, m, b, &bounds, p.glowColor, &geometry, plan.progress);
    const bool burned = burn.join();
    return burned && glowed &&
           blendOneThread(record, b, a, destination, &bounds, format, 4, float(p.colorBlend) / 100.0f);
}

}  // namespace

int32_t renderFrame(EffectRecord** record) {
    CopyMachineParams p;
    RenderStart start(record, &p, OtherFormat::leftAfterWorkFrames, 3);
    if (!start.goesOn()) return start.answer();
    auto& [bounds, out, t, work] = start.frame;
    const int32_t width = bounds.right;
    const int32_t head = wipeLength(p.head, width, 200), tail = wipeLength(p.tail, width, 200);
    const int32_t thickness = wipeLength(p.lineThickness, width, 760);
    const PPixHand a = work[0], b = work[1], m = work[2];
    EffectRecord& r = **record;

    const bool eightBit = out.format == PixelFormatBgra8;
    bool done = eightBit ? convert8To32f(record, r.outgoingFrame, a, &bounds) &&
                               convert8To32f(record, r.incomingFrame, b, &bounds)
                         : alphaSubcolor(record, r.outgoingFrame, a, &bounds, out.format, p.alphaSubcolor) &&
                               alphaSubcolor(record, r.incomingFrame, b, &bounds, out.format, p.alphaSubcolor);
    const WipePlan plan = planWipe(r.directionBits, head, tail, thickness, t);
    done = done && copyChain(record, bounds, out.format, p, plan, a, b, m, eightBit ? m : r.outputFrame) &&
           (!eightBit || convert32fTo8(record, m, r.outputFrame, &bounds));
    // Frames that cannot be handed back (no broker or no PPix suite at the end) are left to
    // the host, and the render reports the failure even though the picture is complete.
    const bool handedBack = work.dispose();
    return done && handedBack ? renderDone : renderFailed;
}

}  // namespace copy_machine
