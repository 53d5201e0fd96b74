// The host's transition interface as the plug-ins see it: the transition record, the
// host's function tables, the suite broker, the frame suites and the pixel-format codes.
// Every host structure is little-endian and byte-packed; the static_asserts below pin each
// field and slot to the byte offset the host uses.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct PPix;                    // the host's frame object; plug-ins only ever hold handles
typedef PPix** PPixHand;        // frame handle
typedef char** HostHandle;      // host memory handle: one more dereference reaches the bytes
typedef uint32_t PrPixelFormat;

enum : PrPixelFormat {
    PixelFormatBgra8 = 0x61726762,      // "bgra": bytes B, G, R, A
    PixelFormatBgraFloat = 0x61724742,  // "BGra": floats B, G, R, A
    PixelFormatUnknown = 0x66646162,    // "badf": stands in a format variable before the host answers
};

// Selectors of xEffect.
enum EffectSelector : int16_t {
    selectorExecute = 0,
    selectorSetup = 1,
    selectorDisposeHandle = 5,
    selectorCleanup = 6,
    selectorPixelFormats = 7,
    selectorGetVersion = 8,
};

// Frame access codes of framePixels.
enum : int32_t {
    frameAccessRead = 0,
    frameAccessWrite = 1,
    frameAccessOutput = 2,
};

#define PPIX_SUITE_NAME "Premiere PPix Suite"
#define PPIX_CREATOR_SUITE_NAME "Premiere PPix Creator Suite"
#define APP_INFO_SUITE_NAME "MediaCore App Info Suite"
enum : int32_t { ppixSuiteVersion = 1, ppixCreatorSuiteVersion = 1, appInfoSuiteVersion = 1 };
enum : int32_t { appInfoSelectorVersion = 1 };

#pragma pack(push, 1)

struct MemoryFunctions {
    void* reserved0[4];
    HostHandle (*allocateHandle)(int32_t byteCount);   // +0x20
    void* reserved1[2];
    void (*releaseHandle)(HostHandle handle);          // +0x38
};

struct WindowFunctions {
    void* reserved0[1];
    HWND (*mainWindow)();                              // +0x08
};

struct FrameFunctions {
    void* reserved0[1];
    int32_t (*frameBounds)(PPixHand frame, RECT* bounds);  // +0x08
};

struct SuiteBroker;

struct UtilityFunctions {
    void* reserved0[7];
    SuiteBroker* (*suiteBroker)();                     // +0x38
};

struct HostTables {
    uint8_t reserved0[4];
    MemoryFunctions* memoryFunctions;    // 0x04
    WindowFunctions* windowFunctions;    // 0x0c
    FrameFunctions* frameFunctions;      // 0x14
    UtilityFunctions* utilityFunctions;  // 0x1c
};

struct SuiteBroker {
    // The suite variable receives the suite's table; callers set it to NULL first and judge
    // success by a non-NULL pointer alone.
    int32_t (*fetchSuite)(const char* name, int32_t version, const void** suite);  // 0x00
    int32_t (*dropSuite)(const char* name, int32_t version);                      // 0x08
};

struct PPixSuite {
    int32_t (*disposeFrame)(PPixHand frame);                                    // 0x00
    int32_t (*framePixels)(PPixHand frame, int32_t access, char** pixels);     // 0x08
    void* reserved0;                                                            // 0x10
    int32_t (*frameRowBytes)(PPixHand frame, int32_t* rowBytes);               // 0x18
    int32_t (*frameAspectRatio)(PPixHand frame, uint32_t* num, uint32_t* den); // 0x20
    int32_t (*framePixelFormat)(PPixHand frame, PrPixelFormat* format);        // 0x28
};

struct PPixCreatorSuite {
    int32_t (*createFrame)(PPixHand* frame, int32_t access, PrPixelFormat format,
                           const RECT* bounds);                                 // 0x00
};

struct AppInfoSuite {
    int32_t (*appInfo)(int32_t selector, void* out);                            // 0x00
};

struct EffectRecord {
    HostHandle paramsHandle;        // 0x00
    PPixHand outgoingFrame;         // 0x08
    PPixHand incomingFrame;         // 0x10
    PPixHand outputFrame;           // 0x18
    int32_t progressNumerator;      // 0x20
    int32_t progressDenominator;    // 0x24
    uint8_t reserved28;             // 0x28
    uint8_t directionBits;          // 0x29
    uint8_t reserved2a[0x5c - 0x2a];
    int16_t recordVersion;          // 0x5c
    int16_t halfScaleFlag;          // 0x5e
    uint8_t reserved60[0x6c - 0x60];
    HostTables* hostTables;         // 0x6c
    uint8_t reserved74[0x78 - 0x74];
    HostHandle disposableHandle;    // 0x78
    uint8_t reserved80[0xa0 - 0x80];
    int32_t offeredPixelFormat;     // 0xa0
    int32_t formatQueryIndex;       // 0xa4
    uint8_t reserveda8[8];
};

#pragma pack(pop)

static_assert(offsetof(MemoryFunctions, allocateHandle) == 0x20, "allocateHandle slot");
static_assert(offsetof(MemoryFunctions, releaseHandle) == 0x38, "releaseHandle slot");
static_assert(offsetof(WindowFunctions, mainWindow) == 0x08, "mainWindow slot");
static_assert(offsetof(FrameFunctions, frameBounds) == 0x08, "frameBounds slot");
static_assert(offsetof(UtilityFunctions, suiteBroker) == 0x38, "suiteBroker slot");
static_assert(offsetof(HostTables, memoryFunctions) == 0x04, "memoryFunctions");
static_assert(offsetof(HostTables, windowFunctions) == 0x0c, "windowFunctions");
static_assert(offsetof(HostTables, frameFunctions) == 0x14, "frameFunctions");
static_assert(offsetof(HostTables, utilityFunctions) == 0x1c, "utilityFunctions");
static_assert(offsetof(SuiteBroker, dropSuite) == 0x08, "dropSuite slot");
static_assert(offsetof(PPixSuite, framePixels) == 0x08, "framePixels slot");
static_assert(offsetof(PPixSuite, frameRowBytes) == 0x18, "frameRowBytes slot");
static_assert(offsetof(PPixSuite, frameAspectRatio) == 0x20, "frameAspectRatio slot");
static_assert(offsetof(PPixSuite, framePixelFormat) == 0x28, "framePixelFormat slot");
static_assert(offsetof(EffectRecord, outgoingFrame) == 0x08, "outgoingFrame");
static_assert(offsetof(EffectRecord, incomingFrame) == 0x10, "incomingFrame");
static_assert(offsetof(EffectRecord, outputFrame) == 0x18, "outputFrame");
static_assert(offsetof(EffectRecord, progressNumerator) == 0x20, "progressNumerator");
static_assert(offsetof(EffectRecord, progressDenominator) == 0x24, "progressDenominator");
static_assert(offsetof(EffectRecord, directionBits) == 0x29, "directionBits");
static_assert(offsetof(EffectRecord, recordVersion) == 0x5c, "recordVersion");
static_assert(offsetof(EffectRecord, halfScaleFlag) == 0x5e, "halfScaleFlag");
static_assert(offsetof(EffectRecord, hostTables) == 0x6c, "hostTables");
static_assert(offsetof(EffectRecord, disposableHandle) == 0x78, "disposableHandle");
static_assert(offsetof(EffectRecord, offeredPixelFormat) == 0xa0, "offeredPixelFormat");
static_assert(offsetof(EffectRecord, formatQueryIndex) == 0xa4, "formatQueryIndex");

// The single export of every plug-in library.
typedef int32_t (*EffectEntry)(int16_t selector, EffectRecord** record);
extern "C" int32_t xEffect(int16_t selector, EffectRecord** record);
