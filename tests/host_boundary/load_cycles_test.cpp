// A host loads every plug-in to read its property list and unloads it again, many times over
// a session: a library must leave nothing behind, neither a thread-local storage index, nor a
// handle, nor a thread, however often that happens (a process has 1,088 TLS indexes; a library
// that kept one per load would end the host after about a thousand loads).
#include "boundary_support.h"
#include "sample_pictures.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <cctype>

using namespace subhost;

namespace {

// More loads than a process has TLS indexes, for the first library of each generation. Every
// library of a generation links the same framework, run time and thread library, whose
// load-time work is what could leave something behind; the others are loaded 100 times, and
// since holdings are compared exactly, a library that kept anything per load fails after two.
constexpr int manyLoads = 1100, someLoads = 100;

int loadCyclesFor(const std::string& library) {
    for (const std::string& built : boundary::builtLibraries())
        if (boundary::isCpuLibrary(built) == boundary::isCpuLibrary(library))
            return built == library ? manyLoads : someLoads;
    return someLoads;
}

// What the process holds, read from the outside: the next free TLS index, the value the next
// new handle gets, and the number of threads.
struct ProcessHoldings {
    DWORD nextTlsIndex;
    HANDLE nextHandle;
    int threads;

    bool operator==(const ProcessHoldings& o) const {
        return nextTlsIndex == o.nextTlsIndex && nextHandle == o.nextHandle && threads == o.threads;
    }
};

ProcessHoldings holdings() {
    ProcessHoldings h;
    h.nextTlsIndex = TlsAlloc();
    TlsFree(h.nextTlsIndex);
    h.nextHandle = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    CloseHandle(h.nextHandle);
    h.threads = 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry;
    entry.dwSize = sizeof entry;
    if (Thread32First(snapshot, &entry)) {
        do h.threads += entry.th32OwnerProcessID == GetCurrentProcessId();
        while (Thread32Next(snapshot, &entry));
    }
    CloseHandle(snapshot);
    return h;
}

std::ostream& operator<<(std::ostream& out, const ProcessHoldings& h) {
    return out << "next TLS index " << h.nextTlsIndex << ", next handle " << h.nextHandle
               << ", threads " << h.threads;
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
    // plug-in itself holds is measured, not what Windows' own libraries keep per load.
    for (const char* system : {"user32.dll", "gdi32.dll", "comdlg32.dll", "shell32.dll",
                               "ole32.dll", "opengl32.dll", "glu32.dll"})
        ASSERT_NE(nullptr, LoadLibraryA(system)) << system;
    const ProcessHoldings start = holdings();
    for (int i = 0; i < loadCycles; ++i) {
        HMODULE module = LoadLibraryA(path.c_str());
        ASSERT_NE(nullptr, module) << "load " << i + 1 << " failed with error " << GetLastError();
        ASSERT_NE(nullptr, GetProcAddress(module, "xEffect"));
        FreeLibrary(module);
        if (i == 9) ASSERT_EQ(start, holdings()) << "after 10 loads";
    }
    EXPECT_EQ(start, holdings()) << "after " << loadCycles << " loads";
    EXPECT_EQ(before, renderMiddle(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryLibrary, LoadCycles, testing::ValuesIn(boundary::builtLibraries()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return boundary::testName(info.param);
                         });

}  // namespace
