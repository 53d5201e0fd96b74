// A host loads every plug-in to read its property list and unloads it again, many times over
// a session: a library must leave nothing behind, neither a thread-local storage index, nor a
// handle of any kind, nor a thread, nor a loaded module, however often that happens and
// whether it rendered or not (a process has 1,088 TLS indexes; a library that kept one per
// load would end the host after about a thousand loads).
#include "boundary_support.h"
#include "sample_pictures.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <cctype>
#include <map>
#include <sstream>

using namespace subhost;

namespace {

// More loads than a process has TLS indexes, for the first library of each generation. Every
// library of a generation links the same framework, run time and thread library, whose
// load-time work is what could leave something behind; the others are loaded 100 times, and
// since holdings are compared exactly, a library that kept anything per load fails at the
// check after ten.
constexpr int manyLoads = 1100, someLoads = 100;

int loadCyclesFor(const std::string& library) {
    for (const std::string& built : boundary::builtLibraries())
        if (boundary::isCpuLibrary(built) == boundary::isCpuLibrary(library))
            return built == library ? manyLoads : someLoads;
    return someLoads;
}

// What the process holds, read from the outside: its handles counted by type of object
// (Semaphore, Event, Thread, ...), the TLS indexes still free, its threads and its loaded
// modules. Counts, not the value the next new handle gets: Windows hands out freed slots
// again, so a handle kept by the library could hide behind one freed elsewhere.
struct ProcessHoldings {
    std::map<std::string, int> handles;
    int freeTlsIndexes = 0;
    int threads = 0;
    int modules = 0;
};

// One entry of the system's handle list (SystemExtendedHandleInformation).
struct SystemHandle {
    PVOID object;
    ULONG_PTR processId;
    ULONG_PTR value;
    ACCESS_MASK access;
    USHORT creatorBackTraceIndex;
    USHORT typeIndex;
    ULONG attributes;
    ULONG reserved;
};
constexpr int systemExtendedHandleInformation = 64;
constexpr NTSTATUS statusInfoLengthMismatch = NTSTATUS(0xC0000004);

std::string objectTypeName(HANDLE handle) {
    alignas(8) char info[1024];
    if (NtQueryObject(handle, ObjectTypeInformation, info, sizeof info, nullptr) < 0) return "?";
    const UNICODE_STRING& name = reinterpret_cast<PUBLIC_OBJECT_TYPE_INFORMATION*>(info)->TypeName;
    return std::string(name.Buffer, name.Buffer + name.Length / sizeof(WCHAR));
}

// This process's handles by type name, from the system's handle list (one call; the type of
// each kind is named through one handle of it). GetProcessHandleCount would give only the
// total, and under Wine it answers 0.
std::map<std::string, int> handlesByType() {
    std::vector<ULONG_PTR> buffer(1 << 14);
    NTSTATUS status;
    ULONG needed = 0;
    while ((status = NtQuerySystemInformation(
                static_cast<SYSTEM_INFORMATION_CLASS>(systemExtendedHandleInformation),
                buffer.data(), ULONG(buffer.size() * sizeof(ULONG_PTR)), &needed)) ==
           statusInfoLengthMismatch)
        buffer.resize(buffer.size() * 2 + needed / sizeof(ULONG_PTR));
    std::map<std::string, int> handles;
    if (status < 0) {
        ADD_FAILURE() << "the system's handle list cannot be read: status 0x" << std::hex << status;
        return handles;
    }
    const ULONG_PTR count = buffer[0];
    const auto* entries = reinterpret_cast<const SystemHandle*>(&buffer[2]);
    std::map<USHORT, std::string> typeNames;
    for (ULONG_PTR i = 0; i < count; ++i) {
        if (entries[i].processId != GetCurrentProcessId()) continue;
        auto type = typeNames.find(entries[i].typeIndex);
        if (type == typeNames.end())
            type = typeNames.emplace(entries[i].typeIndex,
                                     objectTypeName(reinterpret_cast<HANDLE>(entries[i].value))).first;
        ++handles[type->second];
    }
    EXPECT_FALSE(handles.empty()) << "the system's handle list names no handle of this process";
    return handles;
}

// Allocates TLS indexes until there are none left, then frees them all again.
int freeTlsIndexes() {
    std::vector<DWORD> taken;
    for (DWORD index; (index = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(index);
    for (DWORD index : taken) TlsFree(index);
    return int(taken.size());
}

ProcessHoldings holdings() {
    ProcessHoldings h;
    h.handles = handlesByType();
    h.freeTlsIndexes = freeTlsIndexes();
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD | TH32CS_SNAPMODULE, 0);
    THREADENTRY32 thread;
    thread.dwSize = sizeof thread;
    if (Thread32First(snapshot, &thread)) {
        do h.threads += thread.th32OwnerProcessID == GetCurrentProcessId();
        while (Thread32Next(snapshot, &thread));
    }
    MODULEENTRY32 module;
    module.dwSize = sizeof module;
    if (Module32First(snapshot, &module)) {
        do ++h.modules;
        while (Module32Next(snapshot, &module));
    }
    CloseHandle(snapshot);
    return h;
}

// What changed between two readings, e.g. "Semaphore handles 3 -> 13"; empty when nothing did.
std::string changes(const ProcessHoldings& before, const ProcessHoldings& after) {
    std::ostringstream out;
    auto compare = [&](const std::string& what, int was, int is) {
        if (was != is) out << what << " " << was << " -> " << is << "; ";
    };
    std::map<std::string, int> types = before.handles;
    types.insert(after.handles.begin(), after.handles.end());
    int handlesBefore = 0, handlesAfter = 0;
    for (const auto& type : types) {
        auto count = [&](const std::map<std::string, int>& handles) {
            auto found = handles.find(type.first);
            return found == handles.end() ? 0 : found->second;
        };
        compare(type.first + " handles", count(before.handles), count(after.handles));
        handlesBefore += count(before.handles);
        handlesAfter += count(after.handles);
    }
    compare("handles in all", handlesBefore, handlesAfter);
    compare("free TLS indexes", before.freeTlsIndexes, after.freeTlsIndexes);
    compare("threads", before.threads, after.threads);
    compare("loaded modules", before.modules, after.modules);
    return out.str();
}

// One render of the transition's middle on small 8-bit frames, through a fresh record; the
// output's bytes.
std::vector<uint8_t> renderMiddle(const std::string& library) {
    Plugin plugin(pluginPath(library));
    EXPECT_TRUE(plugin.loaded()) << plugin.error();
    if (!plugin.loaded()) return {};
    Host host;
    HostFrame outgoing(21, 13, PixelFormatBgra8), incoming(21, 13, PixelFormatBgra8),
        output(21, 13, PixelFormatBgra8);
    paintSampleClip(outgoing, 0);
    paintSampleClip(incoming, 1);
    host.setFrames(&outgoing, &incoming, &output);
    host.setProgress(1, 2);
    EXPECT_EQ(0, plugin.call(selectorSetup, host));
    EXPECT_EQ(0, plugin.call(selectorExecute, host));
    if (host.record()->paramsHandle) host.release(host.record()->paramsHandle);
    return output.packedBytes();
}

class LoadCycles : public testing::TestWithParam<std::string> {};

TEST_P(LoadCycles, LoadsAndUnloadsLeaveNothingBehindAndTheLibraryStillRenders) {
    const std::string path = pluginPath(GetParam());
    const int loadCycles = loadCyclesFor(GetParam());
    const std::vector<uint8_t> before = renderMiddle(GetParam());
    // The system libraries the plug-ins import stay loaded, as in a host: only what the
    // plug-in itself holds is measured, not what Windows' own libraries keep per load. The
    // render above has set up whatever they keep for the process once (a GPU driver).
    for (const char* system : {"user32.dll", "gdi32.dll", "comdlg32.dll", "shell32.dll",
                               "ole32.dll", "opengl32.dll", "glu32.dll"})
        ASSERT_NE(nullptr, LoadLibraryA(system)) << system;
    const ProcessHoldings start = holdings();
    for (int i = 0; i < loadCycles; ++i) {
        HMODULE module = LoadLibraryA(path.c_str());
        ASSERT_NE(nullptr, module) << "load " << i + 1 << " failed with error " << GetLastError();
        ASSERT_NE(nullptr, GetProcAddress(module, "xEffect"));
        FreeLibrary(module);
        if (i == 9) {
            ASSERT_EQ("", changes(start, holdings())) << "after 10 loads";
        }
    }
    EXPECT_EQ(nullptr, GetModuleHandleA(path.c_str())) << "the library stays loaded";
    EXPECT_EQ("", changes(start, holdings())) << "after " << loadCycles << " loads";
    // A load that renders leaves nothing behind either.
    EXPECT_EQ(before, renderMiddle(GetParam()));
    EXPECT_EQ("", changes(start, holdings())) << "after " << loadCycles << " loads and a render";
}

INSTANTIATE_TEST_SUITE_P(EveryLibrary, LoadCycles, testing::ValuesIn(boundary::builtLibraries()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return boundary::testName(info.param);
                         });

}  // namespace
