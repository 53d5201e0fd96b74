/*
 * Turns a host render call into one GPU frame. collectRenderJob fills a zeroed job record with the
 * frame's bounds, pixel format, aspect, progress, pixel pointers, row bytes and parameter words.
 * renderFrameWith then runs gpuRenderThread on that job in its own thread and waits for it. The
 * result is 100 only when the host offers no suite broker. A thread that cannot start leaves the
 * error picture in the output frame.
 */
#include "gpu_plugin.h"
#include "render_handler.h"
#include "render_thread.h"

#include <boost/bind/bind.hpp>

#include <cstring>

namespace gpufx {

namespace {

const PPixSuite* fetchPPixSuite(SuiteBroker* broker) {
    const void* suite = nullptr;
    broker->fetchSuite(PPIX_SUITE_NAME, ppixSuiteVersion, &suite);
    return static_cast<const PPixSuite*>(suite);
}

}  // namespace

float progressOf(int32_t numerator, int32_t denominator) {
    // A host that hands no length gives the transition's start rather than inf or NaN.
    if (denominator == 0) return 0.0f;
    return float(numerator) / float(denominator);
}

int32_t collectRenderJob(EffectRecord** record, int32_t paramWords, MyThreadInData* jobOut) {
    EffectRecord& r = **record;
    MyThreadInData& job = *jobOut;
    // With everything zeroed, anything the host does not supply stays zero, for example the pixels
    // and row bytes when no pixel suite is available.
    std::memset(&job, 0, sizeof job);
    job.pixelFormat = PixelFormatUnknown;

    RECT bounds{};
    r.hostTables->frameFunctions->frameBounds(r.outputFrame, &bounds);
    // Only right and bottom are read, so the size is correct for bounds that start at 0.
    job.width = bounds.right;
    job.height = bounds.bottom;

    SuiteBroker* broker = r.hostTables->utilityFunctions->suiteBroker();
    if (!broker) return 100;

    if (const PPixSuite* ppix = fetchPPixSuite(broker)) {
        PrPixelFormat format = PixelFormatUnknown;
        ppix->framePixelFormat(r.outputFrame, &format);
        job.pixelFormat = format;
        uint32_t num = 0, den = 0;
        ppix->frameAspectRatio(r.outputFrame, &num, &den);
        job.pixelAspect = float(num) / float(den);
        // Example: a 1/1 frame with halfScaleFlag set gives an aspect of 0.5.
        if (r.halfScaleFlag) job.pixelAspect *= 0.5f;
        // Each fetched suite is dropped again in the same block, so the two fetches below are
        // independent.
        broker->dropSuite(PPIX_SUITE_NAME, ppixSuiteVersion);
    }
    job.progress = progressOf(r.progressNumerator, r.progressDenominator);

    if (const PPixSuite* ppix = fetchPPixSuite(broker)) {
        char* pixels = nullptr;
        ppix->framePixels(r.outgoingFrame, frameAccessRead, &pixels);
        job.outgoingPixels = pixels;
        pixels = nullptr;
        ppix->framePixels(r.incomingFrame, frameAccessRead, &pixels);
        job.incomingPixels = pixels;
        pixels = nullptr;
        ppix->framePixels(r.outputFrame, frameAccessOutput, &pixels);
        job.outputPixels = pixels;
        ppix->frameRowBytes(r.outputFrame, &job.outputRowBytes);
        ppix->frameRowBytes(r.outgoingFrame, &job.outgoingRowBytes);
        ppix->frameRowBytes(r.incomingFrame, &job.incomingRowBytes);
        broker->dropSuite(PPIX_SUITE_NAME, ppixSuiteVersion);
    }

    if (r.paramsHandle && *r.paramsHandle) {
        // Copies at most maxRecordWords words of 4 bytes each, so a larger count cannot run past
        // job.params.
        const int32_t words = paramWords < maxRecordWords ? paramWords : maxRecordWords;
        std::memcpy(job.params, *r.paramsHandle, size_t(words) * 4);
    }
    return 0;
}

int32_t renderFrameWith(EffectRecord** record, int32_t paramWords, ThreadLauncher launch) {
    MyThreadInData job;
    if (collectRenderJob(record, paramWords, &job)) return 100;
    boost::thread thread;
    // The launcher starts `thread` on the bound call. On false, the job filled above still holds
    // the output pointer and format the error picture needs.
    if (!launch(thread, boost::bind(gpuRenderThread, &job))) {
        // No render thread: the frame shows why, as for any other failure of the GPU path.
        if (job.pixelFormat == PixelFormatBgra8)
            paintErrorFrame8(job, codeRenderThreadNotStarted);
        else if (job.pixelFormat == PixelFormatBgraFloat)
            paintErrorFrameFloat(job, codeRenderThreadNotStarted);
        return 0;
    }
    // The job lives in this stack frame, so the thread must finish with it before this function
    // returns.
    thread.join();
    return 0;
}

int32_t renderFrame(EffectRecord** record) {
    return renderFrameWith(record, gpuTransition.recordWords, launchThread);
}

}  // namespace gpufx
