// Launchers for the common shapes of band operation, so that an operation is its worker plus
// one line: fetch the frames' pixels, then run the worker on four bands with the frames, the
// sizes, the band and the operation's own arguments (all by value).
//
//   source to destination:   worker(src, srcStride, dst, dstStride, width, height, band, args...)
//   the same with row floats: worker(src, srcStride, dst, dstStride, rowFloats, width, height,
//                                    band, args...)   (rowFloats = width * 4; box passes, ...)
//   layer and base to output: worker(layer, layerStride, base, baseStride, out, outStride,
//                                    bounds, band, args...)
//   source to destination in bounds: worker(src, srcStride, dst, dstStride, bounds, band,
//                                    args...)   (room for one more argument: zooms, ...)
//
// Each returns false, with no worker started, when the pixels cannot be had, and false when a
// worker thread cannot start (after joining those that did). The `...Here` forms run the same
// worker's four bands one after the other on the calling thread, for operations that run
// unsplit; they fail only when the pixels cannot be had.
#pragma once

#include "band_launcher.h"
#include "host_frames.h"

namespace cpufx {

namespace bandshapes {

template <bool rowFloats, class Worker, class... Args>
bool sourceToDestination(BandThreads how, EffectRecord** record,
                         PPixHand source, PPixHand destination, const RECT* bounds,
                         Worker worker, Args... args) {
    FramePixels px[2];
    if (!fetchFramePixels(record, {{source, frameAccessRead}, {destination, frameAccessWrite}}, px))
        return false;
    const int width = bounds->right, height = bounds->bottom;
    return runBands(how, [&](int band) {
        if constexpr (rowFloats)
            return BandBody(boost::bind(worker, px[0].pixels, px[0].stride, px[1].pixels,
                                        px[1].stride, width * 4, width, height, band, args...));
        else
            return BandBody(boost::bind(worker, px[0].pixels, px[0].stride, px[1].pixels,
                                        px[1].stride, width, height, band, args...));
    });
}

template <class Worker, class... Args>
bool layerBaseOutput(BandThreads how, EffectRecord** record, PPixHand layer, PPixHand base,
                     PPixHand output, const RECT* bounds, Worker worker, Args... args) {
    FramePixels px[3];
    if (!fetchFramePixels(record,
                          {{layer, frameAccessRead}, {base, frameAccessRead}, {output, frameAccessWrite}},
                          px))
        return false;
    return runBands(how, [&](int band) {
        return BandBody(boost::bind(worker, px[0].pixels, px[0].stride, px[1].pixels,
                                    px[1].stride, px[2].pixels, px[2].stride, bounds, band, args...));
    });
}

template <class Worker, class... Args>
bool sourceToDestinationInBounds(BandThreads how, EffectRecord** record, PPixHand source,
                                 PPixHand destination, const RECT* bounds, Worker worker,
                                 Args... args) {
    FramePixels px[2];
    if (!fetchFramePixels(record, {{source, frameAccessRead}, {destination, frameAccessWrite}}, px))
        return false;
    return runBands(how, [&](int band) {
        return BandBody(boost::bind(worker, px[0].pixels, px[0].stride, px[1].pixels,
                                    px[1].stride, bounds, band, args...));
    });
}

}  // namespace bandshapes

template <class Worker, class... Args>
bool launchSourceToDestination(EffectRecord** record, PPixHand source, PPixHand destination,
                               const RECT* bounds, Worker worker, Args... args) {
    return bandshapes::sourceToDestination<false>(BandThreads::four, record, source, destination,
                                           bounds, worker, args...);
}

template <class Worker, class... Args>
bool launchRowFloats(EffectRecord** record, PPixHand source, PPixHand destination,
                     const RECT* bounds, Worker worker, Args... args) {
    return bandshapes::sourceToDestination<true>(BandThreads::four, record, source, destination,
                                           bounds, worker, args...);
}

template <class Worker, class... Args>
bool launchLayerBaseOutput(EffectRecord** record, PPixHand layer, PPixHand base, PPixHand output,
                           const RECT* bounds, Worker worker, Args... args) {
    return bandshapes::layerBaseOutput(BandThreads::four, record, layer, base, output, bounds,
                                       worker, args...);
}

template <class Worker, class... Args>
bool launchLayerBaseOutputHere(EffectRecord** record, PPixHand layer, PPixHand base,
                               PPixHand output, const RECT* bounds, Worker worker, Args... args) {
    return bandshapes::layerBaseOutput(BandThreads::callingThread, record, layer, base, output,
                                       bounds, worker, args...);
}

template <class Worker, class... Args>
bool launchSourceToDestinationInBounds(EffectRecord** record, PPixHand source,
                                       PPixHand destination, const RECT* bounds, Worker worker,
                                       Args... args) {
    return bandshapes::sourceToDestinationInBounds(BandThreads::four, record, source,
                                                   destination, bounds, worker, args...);
}

}  // namespace cpufx
