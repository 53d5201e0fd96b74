#include "cpu_dialog.h"
#include "cpu_plugin.h"
#include "cpu_transition.h"

#include <cstring>

namespace cpufx {

namespace {

enum : int32_t { resultOutOfMemory = 100 };

int32_t* recordWords(HostHandle handle) { return reinterpret_cast<int32_t*>(*handle); }

}  // namespace

// First call of an instance: make its record with the defaults, silently. Every later call:
// one dialog exchange that commits every word on OK and changes nothing otherwise.
int32_t setupParameters(EffectRecord** record) {
    const CpuTransition& t = cpuTransition;
    if (!(*record)->paramsHandle) {
        HostHandle handle = (*record)->hostTables->memoryFunctions->allocateHandle(t.recordBytes());
        if (!handle) return resultOutOfMemory;
        for (size_t i = 0; i < t.wordCount; ++i)
            std::memcpy(recordWords(handle) + i, &t.words[i].defaultValue, sizeof(int32_t));
        (*record)->paramsHandle = handle;
        return 0;
    }
    std::memcpy(dialogValues, recordWords((*record)->paramsHandle), size_t(t.recordBytes()));
    HWND owner = (*record)->hostTables->windowFunctions->mainWindow();
    if (runSettingsDialog(nullptr, owner, t.displayName) == 0)
        std::memcpy(recordWords((*record)->paramsHandle), dialogValues, size_t(t.recordBytes()));
    return 0;
}

}  // namespace cpufx
