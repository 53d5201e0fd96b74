/*
 * Implements the Host declared alongside it. Plain functions with no context fill the host's
 * function tables and forward each call to the one current Host. That Host keeps counters, the
 * live memory handles and the frames it created, all under one critical section. Constructing a
 * Host zeroes a record, points it at the tables and makes that Host current; destroying it frees
 * every leftover handle and frame and hands currency back. Methods such as allocate, fetch and
 * createFrame check the fault switches before doing real work, and balanced compares the fetch,
 * drop, create and dispose counts afterwards.
 */
#include "host_record.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace subhost {

namespace {

// Every byte of a new handle's block starts as this value rather than zero.
const uint8_t handlePattern = 0xA5;

// Holds the host's lock for one scope.
class Locked {
public:
    // The lock is entered here and left in the destructor, so it is held to the end of the scope,
    // including while a return value is built; counters() therefore copies counters_ before the
    // lock is released.
    explicit Locked(CRITICAL_SECTION& section) : section_(section) { EnterCriticalSection(&section_); }
    ~Locked() { LeaveCriticalSection(&section_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    CRITICAL_SECTION& section_;
};

// Set by each Host constructor and restored by its destructor; host() and Host::current read it.
Host* currentHost = nullptr;

Host& host() {
    // A plug-in calling into a table after its host is gone is a test bug; fail loudly.
    if (!currentHost) {
        std::fputs("substitute host: table called with no host\n", stderr);
        std::abort();
    }
    return *currentHost;
}

// The function tables. Each slot forwards to the current Host.
HostHandle tAllocateHandle(int32_t bytes) { return host().allocate(bytes); }
void tReleaseHandle(HostHandle handle) { host().release(handle); }
HWND tMainWindow() { return host().mainWindow(); }
int32_t tFrameBounds(PPixHand frame, RECT* bounds) { return host().frameBounds(frame, bounds); }
SuiteBroker* tSuiteBroker() { return host().broker(); }
int32_t tFetchSuite(const char* name, int32_t version, const void** suite) {
    return host().fetch(name, version, suite);
}
int32_t tDropSuite(const char* name, int32_t version) { return host().drop(name, version); }

int32_t tDisposeFrame(PPixHand frame) { return host().disposeFrame(frame); }
// The second argument is ignored; the answer is the first byte of row 0 in the frame's guarded
// block.
int32_t tFramePixels(PPixHand frame, int32_t, char** pixels) {
    *pixels = frameOfHandle(frame)->pixels();
    return 0;
}
int32_t tFrameRowBytes(PPixHand frame, int32_t* rowBytes) {
    *rowBytes = frameOfHandle(frame)->rowBytes();
    return 0;
}
int32_t tFrameAspectRatio(PPixHand frame, uint32_t* num, uint32_t* den) {
    *num = frameOfHandle(frame)->aspectNum;
    *den = frameOfHandle(frame)->aspectDen;
    return 0;
}
int32_t tFramePixelFormat(PPixHand frame, PrPixelFormat* format) {
    // With pixelFormatUnanswered set, this returns -1 without writing *format.
    if (host().faults.pixelFormatUnanswered) return -1;
    *format = frameOfHandle(frame)->format();
    return 0;
}
int32_t tCreateFrame(PPixHand* frame, int32_t access, PrPixelFormat format, const RECT* bounds) {
    return host().createFrame(frame, access, format, bounds);
}
int32_t tAppInfo(int32_t selector, void* out) { return host().appInfo(selector, out); }

// Slots written as {} stay zero. The tables are static, so the pointers each Host stores in its
// record never outlive them.
MemoryFunctions memoryTable = {{}, tAllocateHandle, {}, tReleaseHandle};
WindowFunctions windowTable = {{}, tMainWindow};
FrameFunctions frameTable = {{}, tFrameBounds};
UtilityFunctions utilityTable = {{}, tSuiteBroker};
SuiteBroker brokerTable = {tFetchSuite, tDropSuite};
PPixSuite ppixTable = {tDisposeFrame, tFramePixels, nullptr, tFrameRowBytes, tFrameAspectRatio,
                       tFramePixelFormat};
PPixCreatorSuite creatorTable = {tCreateFrame};
AppInfoSuite appInfoTable = {tAppInfo};

// Only version 1 of a suite is answered; any other version, or an unknown name, gives nullptr,
// which fetch turns into -1.
const void* suiteTable(const std::string& name, int32_t version) {
    if (version != 1) return nullptr;
    if (name == PPIX_SUITE_NAME) return &ppixTable;
    if (name == PPIX_CREATOR_SUITE_NAME) return &creatorTable;
    if (name == APP_INFO_SUITE_NAME) return &appInfoTable;
    return nullptr;
}

}  // namespace

// The record gets 64 spare zeroed bytes past sizeof(EffectRecord), and the tables block is zeroed,
// so every field not set here reads as zero. record_ points into recordBytes_, which is never
// resized, so the pointer that recordHandle hands out stays valid.
Host::Host() : recordBytes_(sizeof(EffectRecord) + 64, 0), tablesBytes_(0x24, 0) {
    record_ = reinterpret_cast<EffectRecord*>(recordBytes_.data());
    auto* tables = reinterpret_cast<HostTables*>(tablesBytes_.data());
    tables->memoryFunctions = &memoryTable;
    tables->windowFunctions = &windowTable;
    tables->frameFunctions = &frameTable;
    tables->utilityFunctions = &utilityTable;
    record_->hostTables = tables;
    record_->recordVersion = 9;
    record_->progressDenominator = 100;
    // The lock is ready before this Host becomes current, so no table call can reach it
    // uninitialised.
    InitializeCriticalSection(&lock_);
    previous_ = currentHost;
    currentHost = this;
}

Host::~Host() {
    // Frames and handles the plug-in never gave back are freed here. Each handle is itself a
    // separately allocated char* as well as its block, so both are deleted.
    for (auto& f : created_) delete f.second;
    for (auto& h : handles_) {
        delete reinterpret_cast<char**>(h.first);
        delete h.second;
    }
    // Hands currency back to the Host that was current at construction; when nested Hosts end
    // innermost first, that Host is still alive.
    currentHost = previous_;
    DeleteCriticalSection(&lock_);
}

Host* Host::current() { return currentHost; }

void Host::setFrames(HostFrame* outgoing, HostFrame* incoming, HostFrame* output) {
    record_->outgoingFrame = outgoing ? outgoing->handle() : nullptr;
    record_->incomingFrame = incoming ? incoming->handle() : nullptr;
    record_->outputFrame = output ? output->handle() : nullptr;
    output_ = output;
}

void Host::setProgress(int32_t numerator, int32_t denominator) {
    record_->progressNumerator = numerator;
    record_->progressDenominator = denominator;
}

HostCounters Host::counters() const {
    Locked hold(lock_);
    return counters_;
}

void Host::resetCounters() {
    Locked hold(lock_);
    counters_ = HostCounters();
}

int Host::liveCreatedFrames() const {
    Locked hold(lock_);
    return int(created_.size());
}

HWND Host::mainWindow() {
    Locked hold(lock_);
    ++counters_.mainWindowCalls;
    return mainWindow_;
}

// The handle is counted in handlesAllocated like any other. A count of 0 gives a zero-byte block
// and copies nothing.
HostHandle Host::giveParams(const int32_t* values, size_t count) {
    HostHandle h = newHandle(int32_t(count * sizeof(int32_t)));
    std::memcpy(*h, values, count * sizeof(int32_t));
    record_->paramsHandle = h;
    return h;
}

// Names come from both maps, so a suite dropped but never successfully fetched also shows up.
// Example: fetched {"A": 2} and dropped {"A": 1} give false, with the reason "A" fetched 2 dropped
// 1;.
bool Host::balanced(std::string* why) const {
    Locked hold(lock_);
    std::string reason;
    std::set<std::string> names;
    for (auto& f : counters_.fetched) names.insert(f.first);
    for (auto& d : counters_.dropped) names.insert(d.first);
    for (auto& n : names) {
        auto f = counters_.fetched.count(n) ? counters_.fetched.at(n) : 0;
        auto d = counters_.dropped.count(n) ? counters_.dropped.at(n) : 0;
        if (f != d)
            reason += "\"" + n + "\" fetched " + std::to_string(f) + " dropped " + std::to_string(d) + "; ";
    }
    if (counters_.framesCreated != counters_.framesDisposed)
        reason += "frames created " + std::to_string(counters_.framesCreated) + " disposed " +
                  std::to_string(counters_.framesDisposed) + "; ";
    if (why) *why = reason;
    return reason.empty();
}

// Negative sizes are clamped to 0. The handle is a new char* holding the block's data pointer, and
// handles_ is keyed on it, so only handles made here are found by release, handleSize and
// handleLive.
HostHandle Host::newHandle(int32_t bytes) {
    Locked hold(lock_);
    auto* block = new GuardedBlock(size_t(std::max(bytes, 0)));
    std::memset(block->data(), handlePattern, block->size());
    auto handle = reinterpret_cast<HostHandle>(new char*(block->data()));
    handles_[handle] = block;
    ++counters_.handlesAllocated;
    return handle;
}

int32_t Host::handleSize(HostHandle handle) const {
    Locked hold(lock_);
    auto it = handles_.find(handle);
    return it == handles_.end() ? -1 : int32_t(it->second->size());
}

bool Host::handleLive(HostHandle handle) const {
    Locked hold(lock_);
    return handles_.count(handle) != 0;
}

// The lock is taken here and again in newHandle; the critical section lets the same thread
// re-enter. Negative sizes and allocateHandleFails give nullptr and are not counted.
HostHandle Host::allocate(int32_t bytes) {
    Locked hold(lock_);
    if (faults.allocateHandleFails || bytes < 0) return nullptr;
    return newHandle(bytes);
}

// An unknown handle, including one already released, only raises foreignReleases, so nothing is
// freed twice.
void Host::release(HostHandle handle) {
    Locked hold(lock_);
    auto it = handles_.find(handle);
    if (it == handles_.end()) {
        ++counters_.foreignReleases;
        return;
    }
    delete it->second;
    delete reinterpret_cast<char**>(handle);
    handles_.erase(it);
    ++counters_.handlesReleased;
}

// An override set with setBounds is reported for any frame passed, without resolving the handle.
int32_t Host::frameBounds(PPixHand frame, RECT* bounds) {
    Locked hold(lock_);
    ++counters_.frameBoundsCalls;
    if (hasBoundsOverride_) {
        *bounds = boundsOverride_;
        return 0;
    }
    HostFrame* f = frameOfHandle(frame);
    *bounds = RECT{0, 0, f->width(), f->height()};
    return 0;
}

SuiteBroker* Host::broker() {
    Locked hold(lock_);
    ++counters_.brokerCalls;
    return faults.noBroker ? nullptr : &brokerTable;
}

// A null name is counted under the empty string. fetchTries counts every call, but fetched counts
// only successes, and balanced compares fetched with dropped.
int32_t Host::fetch(const char* name, int32_t version, const void** suite) {
    Locked hold(lock_);
    const std::string n = name ? name : "";
    ++counters_.fetchTries[n];
    const void* table = suiteTable(n, version);
    if (!table || faults.missingSuites.count(n)) return -1;  // variable left as the caller set it
    *suite = table;
    ++counters_.fetched[n];
    return 0;
}

// Every drop is counted, even for a suite never fetched; balanced then reports the mismatch.
int32_t Host::drop(const char* name, int32_t) {
    Locked hold(lock_);
    ++counters_.dropped[name ? name : ""];
    return 0;
}

// The call counter rises before the fault test, so failed calls count. Example: createFrameFailAt
// 2 fails only the second call; with createFrameFailAfter also set, the second and every later
// call fail.
int32_t Host::createFrame(PPixHand* frame, int32_t, PrPixelFormat format, const RECT* bounds) {
    Locked hold(lock_);
    const int call = ++counters_.createFrameCalls;
    if (faults.createFrameFailAt > 0 &&
        (call == faults.createFrameFailAt ||
         (faults.createFrameFailAfter && call > faults.createFrameFailAt)))
        return -1;
    // A zero width or height is accepted; a negative extent is refused.
    const int width = bounds->right - bounds->left, height = bounds->bottom - bounds->top;
    if (width < 0 || height < 0) return -1;
    // Example: width 10 in a 4-byte format with padding 8 gives 48-byte rows. Only the first 40
    // bytes are overwritten below, so the last 8 keep the padding pattern.
    auto* f = new HostFrame(width, height, format,
                            int(width * bytesPerPixel(format)) + createdPadding_);
    // Work frames start with garbage, as a real host's may.
    for (int y = 0; y < height; ++y)
        std::memset(f->row8(y), 0x7F, size_t(width) * bytesPerPixel(format));
    created_[f->handle()] = f;
    ++counters_.framesCreated;
    *frame = f->handle();
    return 0;
}

// Only frames made by createFrame are accepted. Disposing the same frame twice aborts, because the
// first call erased it from created_.
int32_t Host::disposeFrame(PPixHand frame) {
    Locked hold(lock_);
    auto it = created_.find(frame);
    if (it == created_.end()) {
        std::fputs("substitute host: disposeFrame of a frame it did not create\n", stderr);
        std::abort();
    }
    delete it->second;
    created_.erase(it);
    ++counters_.framesDisposed;
    return 0;
}

// Only the version selector is answered. Major and minor are written as two consecutive int32
// values, so out must hold at least two.
int32_t Host::appInfo(int32_t selector, void* out) {
    Locked hold(lock_);
    if (selector != appInfoSelectorVersion) return -1;
    auto* v = static_cast<int32_t*>(out);
    v[0] = hostMajor_;
    v[1] = hostMinor_;
    return 0;
}

}  // namespace subhost
