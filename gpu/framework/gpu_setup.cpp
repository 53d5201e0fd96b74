#include "gpu_plugin.h"
#include "gpu_transition.h"
#include "defaults_file.h"
#include "settings_dialog.h"

namespace gpufx {

namespace {

struct HostVersion {
    int32_t major, minor;
};

// Asks "MediaCore App Info Suite" for the host's version. Without a broker or the suite the
// version stays 0.0: no host keeps a settings folder of that name, so such a host gets the
// built-in defaults and "Set as default" writes nothing.
HostVersion askHostVersion(const EffectRecord& record) {
    int32_t version[2] = {0, 0};
    SuiteBroker* broker = record.hostTables->utilityFunctions->suiteBroker();
    if (broker) {
        const void* suite = nullptr;
        broker->fetchSuite(APP_INFO_SUITE_NAME, appInfoSuiteVersion, &suite);
        if (suite) {
            static_cast<const AppInfoSuite*>(suite)->appInfo(appInfoSelectorVersion, version);
            broker->dropSuite(APP_INFO_SUITE_NAME, appInfoSuiteVersion);
        }
    }
    return {version[0], version[1]};
}

void createRecord(EffectRecord& record, HostVersion version) {
    const GpuTransition& t = gpuTransition;
    HostHandle handle = record.hostTables->memoryFunctions->allocateHandle(t.recordBytes());
    // Without memory there is no record to fill; the host asks again on its next setup call.
    if (!handle) return;
    auto* words = reinterpret_cast<int32_t*>(*handle);
    fillNewRecord(t, readDefaultsFile(version.major, version.minor, words) != 0, words);
    record.paramsHandle = handle;
}

void editRecord(EffectRecord& record, HostVersion version) {
    const GpuTransition& t = gpuTransition;
    auto* words = reinterpret_cast<int32_t*>(*record.paramsHandle);
    for (int i = 0; i < t.valueWordCount; ++i) dialogValues[i] = words[i];
    HWND owner = record.hostTables->windowFunctions->mainWindow();
    if (runSettingsDialog(version.major, version.minor, nullptr, owner, t.title) == 0)
        for (int i = 0; i < t.valueWordCount; ++i) words[i] = dialogValues[i];
}

}  // namespace

int32_t readDefaultsFile(int32_t major, int32_t minor, void* record) {
    return DefaultsFile(gpuTransition.defaultsFileName, gpuTransition.defaultsBytes())
        .read(major, minor, record);
}

int32_t writeDefaultsFile(int32_t major, int32_t minor, const void* block) {
    return DefaultsFile(gpuTransition.defaultsFileName, gpuTransition.defaultsBytes())
        .write(major, minor, block);
}

int32_t setupParameters(EffectRecord** record) {
    EffectRecord& r = **record;
    const HostVersion version = askHostVersion(r);
    if (!r.paramsHandle)
        createRecord(r, version);
    else
        editRecord(r, version);
    return 0;
}

}  // namespace gpufx
