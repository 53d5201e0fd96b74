// Host plumbing of the CPU render road: suites fetched and dropped within one call, pixel
// pointers and strides of host frames, the render call's work frames, its bounds, format,
// aspect ratio and progress. Operations and transitions reach the host only through these.
#pragma once

#include "host_interface.h"

#include <initializer_list>

namespace cpufx {

// One suite, fetched through a freshly asked broker and dropped when the scope ends.
class SuiteScope {
public:
    SuiteScope(EffectRecord** record, const char* name, int32_t version);
    ~SuiteScope();
    SuiteScope(const SuiteScope&) = delete;
    SuiteScope& operator=(const SuiteScope&) = delete;

    bool hadBroker() const { return broker_ != nullptr; }
    const void* suite() const { return suite_; }
    const PPixSuite* ppix() const { return static_cast<const PPixSuite*>(suite_); }
    const PPixCreatorSuite* creator() const { return static_cast<const PPixCreatorSuite*>(suite_); }

private:
    SuiteBroker* broker_ = nullptr;
    const char* name_;
    int32_t version_;
    const void* suite_ = nullptr;
};

// A frame's first pixel and its stride in 32-bit units (floats, or 8-bit pixels).
struct FramePixels {
    float* pixels = nullptr;
    int stride = 0;
    uint32_t* words() const { return reinterpret_cast<uint32_t*>(pixels); }
};

struct FrameRequest {
    PPixHand frame;
    int32_t access;  // frameAccessRead for inputs, frameAccessWrite for the frame written
};

// Pixels and strides of the given frames through one fetch of the PPix suite. False, with
// nothing fetched, when there is no broker or no suite: the caller must then start nothing.
bool fetchFramePixels(EffectRecord** record, std::initializer_list<FrameRequest> frames,
                      FramePixels* out);

// The output frame's bounds, read into a zeroed RECT; width = right, height = bottom.
RECT outputBounds(EffectRecord** record);

// What a render needs to know of its output frame before it starts.
struct OutputInfo {
    bool hadBroker = false;
    bool hadPixelSuite = false;                 // the PPix suite could be had
    PrPixelFormat format = PixelFormatUnknown;  // stays unknown when the PPix suite is missing
    float aspect = 1.0f;                        // numerator / denominator, single precision
};
OutputInfo readOutputInfo(EffectRecord** record);

// Progress t = numerator / denominator in single precision, held to 0..1: a value that is not
// a number (0 / 0) counts as 0 and one outside the range as its nearer end, so that no length
// or position a transition derives from t can leave the frame.
float renderProgress(EffectRecord** record);

// Results of a render call.
enum : int32_t { renderDone = 0, renderFailed = 100 };

// The parameter record's words; false, with every word 0, when the instance has no record yet
// (no setup call), which a render answers with renderFailed.
template <class Params>
bool readParams(EffectRecord** record, Params* out) {
    const HostHandle handle = (*record)->paramsHandle;
    if (!handle || !*handle) {
        *out = Params();
        return false;
    }
    *out = *reinterpret_cast<const Params*>(*handle);
    return true;
}

// The work frames of one render call: float frames of the output bounds, made through the
// creator suite and handed back through the PPix suite. Whatever was made is disposed by
// dispose() or, at the latest, by the destructor. create() may be called again within the
// render (a path that needs more frames): the new frames follow the ones already made.
class WorkFrames {
public:
    enum { maxFrames = 10 };
    WorkFrames(EffectRecord** record, const RECT& bounds) : record_(record), bounds_(bounds) {}
    ~WorkFrames() { dispose(); }
    WorkFrames(const WorkFrames&) = delete;
    WorkFrames& operator=(const WorkFrames&) = delete;

    // Makes `count` more frames; false when the creator suite is missing, the frames would be
    // more than maxFrames, or any frame came back NULL (the frames that were made stay owned
    // here until disposed).
    bool create(int count);
    PPixHand operator[](int i) const { return frames_[i]; }
    int count() const { return count_; }
    // Disposes every frame made so far; without a broker or a PPix suite they are left to
    // the host, and the answer is false.
    bool dispose();

private:
    EffectRecord** record_;
    RECT bounds_;
    PPixHand frames_[maxFrames] = {};
    int count_ = 0;
};

}  // namespace cpufx
