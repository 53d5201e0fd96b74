/*
 * Renders a transition through GpuHost::render and turns the frames into measures. endSteps keeps
 * the worse of the two ends against its clip. sweep walks parts 0..count, comparing each frame
 * with the one before it.
 */
#include "ends_and_sweep.h"

#include <algorithm>

namespace gpubed {

float endSteps(GpuHost& g, Frames& f) {
    float worst = 0;
    for (int end : {0, 1}) {
        // A failed render ends the measure at once with the same 1e9 mark that sweep uses.
        if (g.render(f, end, 1) != 0) return 1e9f;
        worst = std::max(worst, maxSteps(f.output, end ? f.incoming : f.outgoing));
    }
    return worst;
}

SweepMeasure sweep(GpuHost& g, Frames& f, int count, FrameDifference measure) {
    SweepMeasure m;
    subhost::HostFrame previous(f.output.width(), f.output.height(), f.output.format());
    previous.copyPixelsFrom(f.outgoing);
    for (int i = 0; i <= count; ++i) {
        // The failed frame is still measured; the max on the next line keeps the 1e9 mark.
        if (g.render(f, i, count) != 0) m.largestStep = 1e9f;
        m.largestStep = std::max(m.largestStep, measure(f.output, previous));
        if (i == 1) m.firstFrame = measure(f.output, f.outgoing);
        if (i == count - 1) m.lastFrame = measure(f.output, f.incoming);
        previous.copyPixelsFrom(f.output);
    }
    return m;
}

}  // namespace gpubed
