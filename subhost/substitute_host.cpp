/*
 * Implements the substitute host in one unit: page-guarded memory blocks, host frames built on
 * them, the Host with its context-free function tables, plug-in loading, property-list decoding
 * and PNG writing. A frame handle points to the frame's object_ pointer, which points to a PPix
 * holding a magic value and the frame, so frameOf can check and resolve handles the plug-in passes
 * back. Table functions reach the current Host, which counts calls and applies its fault switches.
 * It owns the handles and frames it creates until they are released or the Host ends.
 */
#include "substitute_host.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_FAIL
#include <stb/stb_image_write.h>

namespace subhost {

namespace {

// Every PPix made by a HostFrame carries this value; frameOf rejects any handle whose object lacks
// it.
const uint32_t ppixMagic = 0x50506978;
// Row padding is filled with this byte at construction, and paddingIntact checks for it.
const uint8_t paddingPattern = 0xCD;
// New memory handles start filled with this byte rather than zero.
const uint8_t handlePattern = 0xA5;

// Queried on each call; GuardedBlock rounds sizes up to this and places its guards by it.
size_t pageSize() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
}

// Each Host sets this on construction and restores the previous value when destroyed.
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

// A null handle, a null object pointer or a wrong magic value prints a message and aborts, so a
// bad handle stops the program before it can be read as a frame.
HostFrame* frameOf(PPixHand frame) {
    if (!frame || !*frame || (*frame)->magic != ppixMagic) {
        std::fputs("substitute host: not a frame handle\n", stderr);
        std::abort();
    }
    return (*frame)->frame;
}

int32_t tDisposeFrame(PPixHand frame) { return host().disposeFrame(frame); }
int32_t tFramePixels(PPixHand frame, int32_t, char** pixels) {
    *pixels = frameOf(frame)->pixels();
    return 0;
}
int32_t tFrameRowBytes(PPixHand frame, int32_t* rowBytes) {
    *rowBytes = frameOf(frame)->rowBytes();
    return 0;
}
int32_t tFrameAspectRatio(PPixHand frame, uint32_t* num, uint32_t* den) {
    *num = frameOf(frame)->aspectNum;
    *den = frameOf(frame)->aspectDen;
    return 0;
}
int32_t tFramePixelFormat(PPixHand frame, PrPixelFormat* format) {
    *format = frameOf(frame)->format();
    return 0;
}
int32_t tCreateFrame(PPixHand* frame, int32_t access, PrPixelFormat format, const RECT* bounds) {
    return host().createFrame(frame, access, format, bounds);
}
int32_t tAppInfo(int32_t selector, void* out) { return host().appInfo(selector, out); }

MemoryFunctions memoryTable = {{}, tAllocateHandle, {}, tReleaseHandle};
WindowFunctions windowTable = {{}, tMainWindow};
FrameFunctions frameTable = {{}, tFrameBounds};
UtilityFunctions utilityTable = {{}, tSuiteBroker};
SuiteBroker brokerTable = {tFetchSuite, tDropSuite};
PPixSuite ppixTable = {tDisposeFrame, tFramePixels, nullptr, tFrameRowBytes, tFrameAspectRatio,
                       tFramePixelFormat};
PPixCreatorSuite creatorTable = {tCreateFrame};
AppInfoSuite appInfoTable = {tAppInfo};

// Only version 1 is answered; anything else, or an unknown name, gives nullptr, which fetch
// reports as -1.
const void* suiteTable(const std::string& name, int32_t version) {
    if (version != 1) return nullptr;
    if (name == PPIX_SUITE_NAME) return &ppixTable;
    if (name == PPIX_CREATOR_SUITE_NAME) return &creatorTable;
    if (name == APP_INFO_SUITE_NAME) return &appInfoTable;
    return nullptr;
}

}  // namespace

// Reserves the data pages plus one inaccessible page on each side, and commits only the middle.
// Example with 4096-byte pages and 100 bytes: body is 4096 and reserved_ is 12288. With
// GuardEdge::end, data_ is base_ + 8092, so byte 100 is the first byte of the upper guard page.
// With GuardEdge::start, data_ is base_ + 4096, right after the lower guard.
GuardedBlock::GuardedBlock(size_t bytes, GuardEdge edge) : size_(bytes) {
    const size_t page = pageSize();
    const size_t body = (bytes + page - 1) / page * page;
    reserved_ = body + 2 * page;
    base_ = static_cast<char*>(VirtualAlloc(nullptr, reserved_, MEM_RESERVE, PAGE_NOACCESS));
    if (!base_) throw std::bad_alloc();
    // A zero-byte block commits nothing, and its data_ lands on the upper guard page. If the
    // commit fails, the reservation is released before throwing.
    if (body && !VirtualAlloc(base_ + page, body, MEM_COMMIT, PAGE_READWRITE)) {
        VirtualFree(base_, 0, MEM_RELEASE);
        throw std::bad_alloc();
    }
    data_ = edge == GuardEdge::start ? base_ + page : base_ + page + body - bytes;
}

GuardedBlock::~GuardedBlock() {
    if (base_) VirtualFree(base_, 0, MEM_RELEASE);
}

// Only PixelFormatBgraFloat takes 16 bytes (four floats); every other code, known or not, is taken
// as 4.
size_t bytesPerPixel(PrPixelFormat format) { return format == PixelFormatBgraFloat ? 16 : 4; }

// A rowBytes of 0 or less gives tight rows. Example: width 3 in a 4-byte format with rowBytes 16
// uses 12 bytes per row, and the other 4 get paddingPattern. ppix_ points back to this frame and
// object_ points to ppix_; copying is deleted, so these inner pointers stay right.
HostFrame::HostFrame(int width, int height, PrPixelFormat format, int rowBytes, GuardEdge edge)
    : width_(width), height_(height),
      rowBytes_(rowBytes > 0 ? rowBytes : int(width * bytesPerPixel(format))),
      format_(format),
      block_(size_t(rowBytes_) * size_t(std::max(height, 0)), edge),
      ppix_{ppixMagic, this}, object_(&ppix_) {
    // Zeroing first makes pixels start as transparent black before the pattern goes over the row
    // ends.
    std::memset(block_.data(), 0, block_.size());
    const size_t used = size_t(width_) * bytesPerPixel(format_);
    for (int y = 0; y < height_; ++y)
        std::memset(row8(y) + used, paddingPattern, size_t(rowBytes_) - used);
}

void HostFrame::fill(const std::function<void(int, int, float[4])>& pixel) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Alpha defaults to 1, so a callback that sets only colour gives opaque pixels.
            float v[4] = {0, 0, 0, 1};
            pixel(x, y, v);
            // Float frames store the callback's values unclamped. 8-bit frames clamp to 0..1,
            // scale and round: 0.5 gives 127.5, which lround takes away from zero to 128.
            if (format_ == PixelFormatBgraFloat) {
                std::memcpy(rowF(y) + 4 * x, v, sizeof v);
            } else {
                for (int c = 0; c < 4; ++c)
                    row8(y)[4 * x + c] =
                        uint8_t(std::lround(std::min(std::max(v[c], 0.0f), 1.0f) * 255.0f));
            }
        }
}

void HostFrame::fillSolid(float b, float g, float r, float a) {
    fill([=](int, int, float v[4]) { v[0] = b; v[1] = g; v[2] = r; v[3] = a; });
}

// There is no bounds check, so x and y must lie inside the frame.
void HostFrame::get(int x, int y, float bgra[4]) const {
    for (int c = 0; c < 4; ++c)
        bgra[c] = format_ == PixelFormatBgraFloat ? rowF(y)[4 * x + c] : row8(y)[4 * x + c] / 255.0f;
}

bool HostFrame::paddingIntact() const {
    const size_t used = size_t(width_) * bytesPerPixel(format_);
    for (int y = 0; y < height_; ++y)
        for (size_t i = used; i < size_t(rowBytes_); ++i)
            if (row8(y)[i] != paddingPattern) return false;
    return true;
}

// Walks this frame's size and reads the other frame with get, so both must match in size and
// format. !(d <= worst) is also true for NaN, which then sets worst to infinity; nothing exceeds
// infinity, so one NaN channel anywhere makes the result infinite.
float HostFrame::maxDifference(const HostFrame& other) const {
    float worst = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float a[4], b[4];
            get(x, y, a);
            other.get(x, y, b);
            for (int c = 0; c < 4; ++c) {
                const float d = std::fabs(a[c] - b[c]);
                if (!(d <= worst)) worst = std::isnan(d) ? INFINITY : d;
            }
        }
    return worst;
}

// Each frame is addressed through its own stride, so the two may differ in rowBytes. Only width
// times pixel size bytes per row are copied, and the padding is left alone.
void HostFrame::copyPixelsFrom(const HostFrame& other) {
    const size_t used = size_t(width_) * bytesPerPixel(format_);
    for (int y = 0; y < height_; ++y) std::memcpy(row8(y), other.row8(y), used);
}

// Example: width 3, height 2, a 4-byte format and rowBytes 16 give 24 bytes, with each row's
// padding left out.
std::vector<uint8_t> HostFrame::packedBytes() const {
    const size_t used = size_t(width_) * bytesPerPixel(format_);
    std::vector<uint8_t> out(used * size_t(height_));
    for (int y = 0; y < height_; ++y) std::memcpy(&out[used * y], row8(y), used);
    return out;
}

// The record has 64 zeroed bytes past sizeof(EffectRecord) and the tables block is zeroed, so
// unset fields read as zero. record_ points into recordBytes_, which is never resized, and
// recordHandle hands out its address.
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
    previous_ = currentHost;
    currentHost = this;
}

// Frees frames and handles still outstanding. Each handle is a separately allocated char* as well
// as its block, and both are deleted.
Host::~Host() {
    for (auto& f : created_) delete f.second;
    for (auto& h : handles_) {
        delete reinterpret_cast<char**>(h.first);
        delete h.second;
    }
    currentHost = previous_;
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

// Names from both maps are merged, so a drop without a successful fetch also shows up. Example:
// fetched {"A": 1} with no drops gives false, with the reason "A" fetched 1 dropped 0;.
bool Host::balanced(std::string* why) const {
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
    auto* block = new GuardedBlock(size_t(std::max(bytes, 0)));
    std::memset(block->data(), handlePattern, block->size());
    auto handle = reinterpret_cast<HostHandle>(new char*(block->data()));
    handles_[handle] = block;
    ++counters_.handlesAllocated;
    return handle;
}

int32_t Host::handleSize(HostHandle handle) const {
    auto it = handles_.find(handle);
    return it == handles_.end() ? -1 : int32_t(it->second->size());
}

bool Host::handleLive(HostHandle handle) const { return handles_.count(handle) != 0; }

// Negative sizes and the allocateHandleFails switch give nullptr and are not counted.
HostHandle Host::allocate(int32_t bytes) {
    if (faults.allocateHandleFails || bytes < 0) return nullptr;
    return newHandle(bytes);
}

// Unknown or already released handles only raise foreignReleases, so a double release frees
// nothing twice.
void Host::release(HostHandle handle) {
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

// A setBounds override is answered for any frame without resolving it; otherwise the handle must
// pass frameOf.
int32_t Host::frameBounds(PPixHand frame, RECT* bounds) {
    ++counters_.frameBoundsCalls;
    if (hasBoundsOverride_) {
        *bounds = boundsOverride_;
        return 0;
    }
    HostFrame* f = frameOf(frame);
    *bounds = RECT{0, 0, f->width(), f->height()};
    return 0;
}

SuiteBroker* Host::broker() {
    ++counters_.brokerCalls;
    return faults.noBroker ? nullptr : &brokerTable;
}

// fetchTries counts every call, with a null name counted as the empty string. Only successes reach
// fetched, and on failure *suite is not written.
int32_t Host::fetch(const char* name, int32_t version, const void** suite) {
    const std::string n = name ? name : "";
    ++counters_.fetchTries[n];
    const void* table = suiteTable(n, version);
    if (!table || faults.missingSuites.count(n)) return -1;  // variable left as the caller set it
    *suite = table;
    ++counters_.fetched[n];
    return 0;
}

int32_t Host::drop(const char* name, int32_t) {
    ++counters_.dropped[name ? name : ""];
    return 0;
}

// The counter rises before the fault test, so failed calls count. Example: createFrameFailAt 3
// fails only the third call; with createFrameFailAfter also set, the third and every later call
// fail.
int32_t Host::createFrame(PPixHand* frame, int32_t, PrPixelFormat format, const RECT* bounds) {
    const int call = ++counters_.createFrameCalls;
    if (faults.createFrameFailAt > 0 &&
        (call == faults.createFrameFailAt ||
         (faults.createFrameFailAfter && call > faults.createFrameFailAt)))
        return -1;
    // A width or height of 0 is allowed; a negative extent gives -1, after the call was already
    // counted.
    const int width = bounds->right - bounds->left, height = bounds->bottom - bounds->top;
    if (width < 0 || height < 0) return -1;
    // Rows get width times pixel size plus createdPadding_. The 0x7F fill below covers only the
    // pixel bytes, so the padding keeps its pattern and paddingIntact can still check it.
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

// Only frames from createFrame are accepted. A second dispose of the same handle aborts, because
// the first one erased it.
int32_t Host::disposeFrame(PPixHand frame) {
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

// Writes major then minor as two int32 values, so out needs room for two; other selectors give -1
// and write nothing.
int32_t Host::appInfo(int32_t selector, void* out) {
    if (selector != appInfoSelectorVersion) return -1;
    auto* v = static_cast<int32_t*>(out);
    v[0] = hostMajor_;
    v[1] = hostMinor_;
    return 0;
}

// loaded() stays false when either step fails, and error() then says which one.
Plugin::Plugin(const std::string& path) {
    module_ = LoadLibraryA(path.c_str());
    if (!module_) {
        error_ = "LoadLibrary failed for " + path + " (error " + std::to_string(GetLastError()) + ")";
        return;
    }
    // The cast through void* converts the FARPROC. The module stays loaded until destruction even
    // when the export is missing.
    entry_ = reinterpret_cast<EffectEntry>(reinterpret_cast<void*>(GetProcAddress(module_, "xEffect")));
    if (!entry_) error_ = "no xEffect export in " + path;
}

Plugin::~Plugin() {
    if (module_) FreeLibrary(module_);
}

// The bytes are copied out, so the vector does not depend on the resource memory. A missing
// resource or a failed lock gives an empty vector.
std::vector<uint8_t> Plugin::piplBytes() const {
    if (!module_) return {};
    HRSRC res = FindResourceExA(module_, "PIPL", MAKEINTRESOURCEA(16000),
                                MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    if (!res) return {};
    HGLOBAL data = LoadResource(module_, res);
    const DWORD size = SizeofResource(module_, res);
    const auto* p = static_cast<const uint8_t*>(LockResource(data));
    return p ? std::vector<uint8_t>(p, p + size) : std::vector<uint8_t>();
}

namespace {

std::string fourChars(const uint8_t* p) {
    // Stored as a little-endian 32-bit value: the letters come out reversed.
    return std::string{char(p[3]), char(p[2]), char(p[1]), char(p[0])};
}

int32_t readInt32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

}  // namespace

// The header is an int16 equal to 1, an int32 equal to 0 and an int32 property count, 10 bytes in
// all. Each property is a 16-byte header (vendor, key, id, length) followed by length bytes, which
// must be a multiple of four. The list must end exactly at the last property.
PiplInfo decodePipl(const std::vector<uint8_t>& bytes) {
    PiplInfo info;
    auto fail = [&](const std::string& why) { info.error = why; return info; };
    if (bytes.size() < 10) return fail("shorter than its header");
    int16_t format;
    std::memcpy(&format, bytes.data(), 2);
    if (format != 1 || readInt32(&bytes[2]) != 0) return fail("unknown list version or kind");
    const int32_t count = readInt32(&bytes[6]);
    size_t at = 10;
    for (int32_t i = 0; i < count; ++i) {
        if (at + 16 > bytes.size()) return fail("property header past the end");
        PiplInfo::Property prop{fourChars(&bytes[at]), fourChars(&bytes[at + 4]),
                                readInt32(&bytes[at + 8]), readInt32(&bytes[at + 12])};
        if (prop.length < 0 || prop.length % 4 || at + 16 + size_t(prop.length) > bytes.size())
            return fail("property " + prop.key + " has a bad length");
        const uint8_t* data = &bytes[at + 16];
        auto str = [&]() -> std::string {
            // The first data byte gives the length. n characters need a property length of at
            // least n + 2, so three characters need 8 once rounded up to a multiple of four.
            if (prop.length < 1 || data[0] + 2 > prop.length) return "<bad string>";
            return std::string(reinterpret_cast<const char*>(data + 1), data[0]);
        };
        // kind and ePVR are read only when exactly four bytes long; every property, used or not,
        // is recorded.
        if (prop.key == "kind" && prop.length == 4) info.kind = uint32_t(readInt32(data));
        else if (prop.key == "name") info.name = str();
        else if (prop.key == "eMNA") info.matchName = str();
        else if (prop.key == "catg") info.category = str();
        else if (prop.key == "TEXT") info.description = str();
        else if (prop.key == "ePVR" && prop.length == 4) std::memcpy(info.version, data, 4);
        else if (prop.key == "pOPT") info.options.assign(data, data + prop.length);
        info.properties.push_back(prop);
        at += 16 + size_t(prop.length);
    }
    if (at != bytes.size()) return fail("trailing bytes after the last property");
    info.valid = true;
    return info;
}

// With no separator in the path, npos + 1 wraps to 0 and the result is empty.
std::string programFolder() {
    char path[MAX_PATH * 2];
    const DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

std::string pluginPath(const std::string& libraryName) { return programFolder() + libraryName; }

// Each source pixel must be 4 bytes, and the first and third are swapped when bgra is set. Output
// rows are packed, width times 4 bytes apart.
bool writePng(const std::string& path, int width, int height, const uint8_t* pixels, int rowBytes,
              bool bgra) {
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* s = pixels + size_t(y) * rowBytes + 4 * x;
            uint8_t* d = &rgba[(size_t(y) * width + x) * 4];
            d[0] = bgra ? s[2] : s[0];
            d[1] = s[1];
            d[2] = bgra ? s[0] : s[2];
            d[3] = s[3];
        }
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace subhost
