// The substitute host: plays the video editor's side of the transition interface for tests,
// the demo and the benchmarks. It builds the transition record and the host's function
// tables byte for byte, hands out the frame suites and the app-info suite, makes frames
// between guard pages, counts every fetch, frame and handle, and can be told to fail.
#pragma once

#include "host_interface.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace subhost { class HostFrame; }

// The host's frame object behind a frame handle.
struct PPix {
    uint32_t magic;
    subhost::HostFrame* frame;
};

namespace subhost {

// Which edge of a guarded block touches its inaccessible page exactly: the end (the default,
// so an overrun faults at its first byte) or the start (so an underrun does). The other edge
// is still guarded, but only beyond the rest of its page.
enum class GuardEdge { end, start };

// A block of memory between inaccessible pages.
class GuardedBlock {
public:
    explicit GuardedBlock(size_t bytes, GuardEdge edge = GuardEdge::end);
    ~GuardedBlock();
    GuardedBlock(const GuardedBlock&) = delete;
    GuardedBlock& operator=(const GuardedBlock&) = delete;
    char* data() const { return data_; }
    size_t size() const { return size_; }

private:
    char* base_ = nullptr;
    size_t reserved_ = 0;
    char* data_ = nullptr;
    size_t size_ = 0;
};

size_t bytesPerPixel(PrPixelFormat format);  // 4 or 16; 4 for unknown codes

// A host frame: pixels between guard pages, rows `rowBytes` apart. Row padding (the bytes
// past width x pixel size) is filled with a pattern so that writes into it can be detected.
class HostFrame {
public:
    // rowBytes 0: rows packed tightly.
    HostFrame(int width, int height, PrPixelFormat format, int rowBytes = 0,
              GuardEdge edge = GuardEdge::end);
    HostFrame(const HostFrame&) = delete;
    HostFrame& operator=(const HostFrame&) = delete;

    PPixHand handle() { return &object_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int rowBytes() const { return rowBytes_; }
    PrPixelFormat format() const { return format_; }
    char* pixels() const { return block_.data(); }
    uint8_t* row8(int y) const { return reinterpret_cast<uint8_t*>(pixels() + size_t(y) * rowBytes_); }
    float* rowF(int y) const { return reinterpret_cast<float*>(pixels() + size_t(y) * rowBytes_); }

    uint32_t aspectNum = 1, aspectDen = 1;  // pixel aspect ratio handed out by frameAspectRatio

    // Sets every pixel from a function of (x, y) giving B, G, R, A in 0..1; 8-bit frames
    // store round(v * 255).
    void fill(const std::function<void(int x, int y, float bgra[4])>& pixel);
    void fillSolid(float b, float g, float r, float a);
    // Reads one pixel as B, G, R, A floats (8-bit values divided by 255).
    void get(int x, int y, float bgra[4]) const;
    bool paddingIntact() const;
    // Largest absolute difference over all channels of all pixels (same size and format).
    float maxDifference(const HostFrame& other) const;
    // Copies the pixels (not the padding) of a frame of the same size and format.
    void copyPixelsFrom(const HostFrame& other);
    // Tightly packed copy of the pixel bytes, row by row.
    std::vector<uint8_t> packedBytes() const;

private:
    int width_, height_, rowBytes_;
    PrPixelFormat format_;
    GuardedBlock block_;
    PPix ppix_;
    PPix* object_;
};

struct HostFaults {
    bool noBroker = false;                   // suiteBroker answers NULL
    std::set<std::string> missingSuites;     // fetchSuite leaves the variable NULL for these
    int createFrameFailAt = 0;               // the N-th createFrame (1-based) gives NULL; 0: none
    bool createFrameFailAfter = false;       // with createFrameFailAt: also every later call
    bool allocateHandleFails = false;        // allocateHandle answers NULL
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

    HostFaults faults;
    const HostCounters& counters() const { return counters_; }
    void resetCounters() { counters_ = HostCounters(); }
    // Every fetch dropped, every created frame disposed; otherwise false with the reason.
    bool balanced(std::string* why = nullptr) const;
    int liveCreatedFrames() const { return int(created_.size()); }

    // A host memory handle as allocateHandle would make it (counted the same way).
    HostHandle newHandle(int32_t bytes);
    int32_t handleSize(HostHandle handle) const;
    bool handleLive(HostHandle handle) const;
    int32_t* words(HostHandle handle) { return reinterpret_cast<int32_t*>(*handle); }
    // The parameter words of the record's paramsHandle (NULL when there is none).
    int32_t* params() { return record_->paramsHandle ? words(record_->paramsHandle) : nullptr; }

    // Called by the table functions.
    HostHandle allocate(int32_t bytes);
    void release(HostHandle handle);
    HWND mainWindow() { ++counters_.mainWindowCalls; return mainWindow_; }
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
    std::map<HostHandle, GuardedBlock*> handles_;
    std::map<PPixHand, HostFrame*> created_;
    Host* previous_;
};

// A plug-in library loaded with LoadLibrary.
class Plugin {
public:
    explicit Plugin(const std::string& path);
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    bool loaded() const { return entry_ != nullptr; }
    const std::string& error() const { return error_; }
    HMODULE module() const { return module_; }
    int32_t call(int16_t selector, Host& host) { return entry_(selector, host.recordHandle()); }
    // The raw bytes of the PIPL resource 16000 (language 1033); empty when missing.
    std::vector<uint8_t> piplBytes() const;

private:
    HMODULE module_ = nullptr;
    EffectEntry entry_ = nullptr;
    std::string error_;
};

struct PiplInfo {
    bool valid = false;
    std::string error;
    uint32_t kind = 0;
    std::string name, matchName, category, description;
    int16_t version[2] = {0, 0};
    std::vector<uint8_t> options;
    // Each property as read: vendor and key (as four characters), id, data length.
    struct Property { std::string vendor, key; int32_t id, length; };
    std::vector<Property> properties;
};

PiplInfo decodePipl(const std::vector<uint8_t>& bytes);

// Folder of the running program, with a trailing backslash; the build puts the plug-ins there.
std::string programFolder();
// Full path of a built plug-in by library name, e.g. "Ombrix_Burn_White.prm".
std::string pluginPath(const std::string& libraryName);

// Writes RGBA or BGRA bytes as a PNG file.
bool writePng(const std::string& path, int width, int height, const uint8_t* pixels,
              int rowBytes, bool bgra);

}  // namespace subhost
