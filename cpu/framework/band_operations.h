// Launchers for the common shapes of band operation, so that an operation is its worker plus
// one line: fetch the frames' pixels, then run the worker on four bands with the frames, the
// sizes, the band and the operation's own arguments (all by value).
//
//   source to destination:  worker(src, srcStride, dst, dstStride, width, height, band, args...)
//   layer and base to output: worker(layer, layerStride, base, baseStride, out, outStride,
//                                    bounds, band, args...)
//
// Each returns false, with no worker started, when the pixels cannot be had, and false when a
// worker thread cannot start (after joining those that did).
#pragma once

#include "band_launcher.h"
#include "host_frames.h"

template <class Worker, class... Args>
bool launchSourceToDestination(EffectRecord** record, PPixHand source, PPixHand destination,
                               const RECT* bounds, Worker worker, Args... args) {
    FramePixels px[2];
    if (!fetchFramePixels(record, {{source, frameAccessRead}, {destination, frameAccessWrite}}, px))
        return false;
    const int width = bounds->right, height = bounds->bottom;
    return runFourBands([&](int band) {
        return BandBody(boost::bind(worker, px[0].pixels, px[0].stride, px[1].pixels,
                                    px[1].stride, width, height, band, args...));
    });
}

template <class Worker, class... Args>
bool launchLayerBaseOutput(EffectRecord** record, PPixHand layer, PPixHand base, PPixHand output,
                           const RECT* bounds, Worker worker, Args... args) {
    FramePixels px[3];
    if (!fetchFramePixels(record,
                          {{layer, frameAccessRead}, {base, frameAccessRead}, {output, frameAccessWrite}},
                          px))
        return false;
    return runFourBands([&](int band) {
        return BandBody(boost::bind(worker, px[0].pixels, px[0].stride, px[1].pixels,
                                    px[1].stride, px[2].pixels, px[2].stride, bounds, band, args...));
    });
}

// TEMPORARY until the framework's shape lands: source to destination with the bounds.
template <class Worker, class... Args>
bool launchSourceToDestinationInBounds(EffectRecord** record, PPixHand source, PPixHand destination,
                                       const RECT* bounds, Worker worker, Args... args) {
    FramePixels px[2];
    if (!fetchFramePixels(record, {{source, frameAccessRead}, {destination, frameAccessWrite}}, px))
        return false;
    return runFourBands([&](int band) {
        return BandBody(boost::bind(worker, px[0].pixels, px[0].stride, px[1].pixels,
                                    px[1].stride, bounds, band, args...));
    });
}
