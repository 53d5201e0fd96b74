// The host's side of the transition interface: the transition record and the function
// tables byte for byte, the suites, the memory handles, counters of every fetch, frame and
// handle, and switches that make the host fail. The plug-in may call the tables from several
// threads at once (operations run side by side); every table function takes the host's lock.
#pragma once

#include "guarded_frames.h"
#include "host_interface.h"

#include <map>
#include <set>
#include <string>

namespace subhost {

struct HostFaults {
    bool noBroker = false;                   // suiteBroker answers NULL
    std::set<std::string> missingSuites;     // fetchSuite leaves the variable NULL for these
    int createFrameFailAt = 0;               // the N-th createFrame (1-based) gives NULL; 0: none
    bool createFrameFailAfter = false;       // with createFrameFailAt: also every later call
    bool allocateHandleFails = false;        // allocateHandle answers NULL
    bool pixelFormatUnanswered = false;      // framePixelFormat leaves the variable as it was
};

struct HostCounters {
    std::map<std::string, int> fetched;      // successful fetches by suite name
    std::map<std::string, int> dropped;
    std::map<std::string, int> fetchTries;   // every fetchSuite call, successful or not
    int brokerCalls = 0;
    int framesCreated = 0, framesDisposed = 0, createFrameCalls = 0;
    int handlesAllocated = 0, handlesReleased = 0, foreignReleases = 0;
    int mainWindowCalls = 0, frameBoundsCalls = 0;
};

// The host. Its function tables carry no context, so one Host is current at a time: the
// most recently constructed one that still lives.
class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* current();

    EffectRecord* record() { return record_; }
    EffectRecord** recordHandle() { return &record_; }

    void setFrames(HostFrame* outgoing, HostFrame* incoming, HostFrame* output);
    void setProgress(int32_t numerator, int32_t denominator);
    // The bounds frameBounds reports (default: the output frame's 0, 0, width, height).
    void setBounds(const RECT& bounds) { boundsOverride_ = bounds; hasBoundsOverride_ = true; }
    void setHostVersion(int32_t major, int32_t minor) { hostMajor_ = major; hostMinor_ = minor; }
    void setMainWindow(HWND window) { mainWindow_ = window; }
    // Frames made by createFrame get this many extra bytes per row (default 0).
    void setCreatedFramePadding(int bytes) { createdPadding_ = bytes; }

    HostFaults faults;  // set before a call, not while the plug-in runs
    // A copy taken under the lock, so it can be read while plug-in threads still call.
    HostCounters counters() const;
    void resetCounters();
    // Every fetch dropped, every created frame disposed; otherwise false with the reason.
    bool balanced(std::string* why = nullptr) const;
    int liveCreatedFrames() const;

    // A host memory handle as allocateHandle would make it (counted the same way).
    HostHandle newHandle(int32_t bytes);
    int32_t handleSize(HostHandle handle) const;
    bool handleLive(HostHandle handle) const;
    int32_t* words(HostHandle handle) { return reinterpret_cast<int32_t*>(*handle); }
    // Gives the record a parameter record holding these words (what setup makes on its first
    // call), made as allocateHandle makes handles.
    HostHandle giveParams(const int32_t* words, size_t count);
    // The parameter words of the record's paramsHandle (NULL when there is none).
    int32_t* params() { return record_->paramsHandle ? words(record_->paramsHandle) : nullptr; }

    // Called by the table functions.
    HostHandle allocate(int32_t bytes);
    void release(HostHandle handle);
    HWND mainWindow();
    int32_t frameBounds(PPixHand frame, RECT* bounds);
    SuiteBroker* broker();
    int32_t fetch(const char* name, int32_t version, const void** suite);
    int32_t drop(const char* name, int32_t version);
    int32_t createFrame(PPixHand* frame, int32_t access, PrPixelFormat format, const RECT* bounds);
    int32_t disposeFrame(PPixHand frame);
    int32_t appInfo(int32_t selector, void* out);

private:
    std::vector<uint8_t> recordBytes_;
    EffectRecord* record_;
    std::vector<uint8_t> tablesBytes_;
    HostFrame* output_ = nullptr;
    RECT boundsOverride_{};
    bool hasBoundsOverride_ = false;
    int32_t hostMajor_ = 24, hostMinor_ = 0;
    HWND mainWindow_ = nullptr;
    int createdPadding_ = 0;
    HostCounters counters_;
    // Taken by every function the plug-in reaches through the tables and by every reader of
    // the counters and maps; recursive, as some of them call others.
    mutable CRITICAL_SECTION lock_;
    std::map<HostHandle, GuardedBlock*> handles_;
    std::map<PPixHand, HostFrame*> created_;
    Host* previous_;
};

}  // namespace subhost
