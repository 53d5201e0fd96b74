/*
 * Wraps the host's pixel suites for the float render path. SuiteScope fetches a named suite
 * through the host's broker when built and drops it when destroyed, so each helper holds a suite
 * only for its own call. WorkFrames records the frames it creates so that dispose can release them
 * through the pixel suite. renderProgress turns the record's fraction into a t clamped to 0..1.
 */
#include "host_frames.h"

namespace cpufx {

SuiteScope::SuiteScope(EffectRecord** record, const char* name, int32_t version)
    : name_(name), version_(version) {
    broker_ = (*record)->hostTables->utilityFunctions->suiteBroker();
    // Without a broker nothing is fetched, and the destructor drops nothing.
    if (!broker_) return;
    // Success is judged by the variable alone, whatever the call returns.
    broker_->fetchSuite(name_, version_, &suite_);
}

SuiteScope::~SuiteScope() {
    if (broker_ && suite_) broker_->dropSuite(name_, version_);
}

bool fetchFramePixels(EffectRecord** record, std::initializer_list<FrameRequest> frames,
                      FramePixels* out) {
    SuiteScope scope(record, PPIX_SUITE_NAME, ppixSuiteVersion);
    const PPixSuite* ppix = scope.ppix();
    if (!ppix) return false;
    for (const FrameRequest& f : frames) {
        char* pixels = nullptr;
        int32_t rowBytes = 0;
        ppix->framePixels(f.frame, f.access, &pixels);
        ppix->frameRowBytes(f.frame, &rowBytes);
        out->pixels = reinterpret_cast<float*>(pixels);
        // A float is four bytes, so 16384 row bytes give a stride of 4096 floats.
        out->stride = rowBytes / 4;
        ++out;
    }
    return true;
}

RECT outputBounds(EffectRecord** record) {
    RECT bounds = {0, 0, 0, 0};
    (*record)->hostTables->frameFunctions->frameBounds((*record)->outputFrame, &bounds);
    return bounds;
}

OutputInfo readOutputInfo(EffectRecord** record) {
    OutputInfo info;
    SuiteScope scope(record, PPIX_SUITE_NAME, ppixSuiteVersion);
    info.hadBroker = scope.hadBroker();
    if (const PPixSuite* ppix = scope.ppix()) {
        info.hadPixelSuite = true;
        PrPixelFormat format = PixelFormatUnknown;
        uint32_t num = 1, den = 1;
        ppix->framePixelFormat((*record)->outputFrame, &format);
        ppix->frameAspectRatio((*record)->outputFrame, &num, &den);
        info.format = format;
        info.aspect = float(num) / float(den);
    }
    return info;
}

float renderProgress(EffectRecord** record) {
    const float t = float((*record)->progressNumerator) / float((*record)->progressDenominator);
    // 3 of 4 gives 0.75. A zero denominator gives infinity, which is clamped to 1, or
    // not-a-number, which gives 0.
    if (!(t > 0.0f)) return 0.0f;  // also not-a-number
    return t < 1.0f ? t : 1.0f;
}

bool WorkFrames::create(int count) {
    SuiteScope scope(record_, PPIX_CREATOR_SUITE_NAME, ppixCreatorSuiteVersion);
    const PPixCreatorSuite* creator = scope.creator();
    // Written as a subtraction so that count_ + count cannot overflow; with 3 frames held and
    // maxFrames at 4, only a count of 1 passes.
    if (!creator || count < 0 || count > maxFrames - count_) return false;
    // Every frame of a render is addressed from (0, 0) to (right, bottom): ask for frames that
    // large even when the output's bounds start elsewhere.
    const RECT size = {0, 0, bounds_.right, bounds_.bottom};
    bool all = true;
    for (int i = 0; i < count; ++i) {
        PPixHand frame = nullptr;
        creator->createFrame(&frame, frameAccessOutput, PixelFormatBgraFloat, &size);
        // A frame left null is still stored and counted, so dispose clears it and the result
        // reports the failure.
        frames_[count_++] = frame;
        all = all && frame;
    }
    return all;
}

bool WorkFrames::dispose() {
    if (count_ == 0) return true;
    SuiteScope scope(record_, PPIX_SUITE_NAME, ppixSuiteVersion);
    const PPixSuite* ppix = scope.ppix();
    if (ppix)
        for (int i = 0; i < count_; ++i)
            if (frames_[i]) ppix->disposeFrame(frames_[i]);
    for (int i = 0; i < count_; ++i) frames_[i] = nullptr;
    count_ = 0;
    // False when the suite was unavailable; the handles are cleared either way.
    return ppix != nullptr;
}

}  // namespace cpufx
