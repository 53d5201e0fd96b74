#include "gpu_bed.h"

#include "dialog_driver.h"
#include "sample_pictures.h"

#include <cmath>
#include <cstring>

namespace gpubed {

using subhost::HostFrame;

Frames::Frames(int w, int h, PrPixelFormat format, int padding, subhost::GuardEdge edge)
    : outgoing(w, h, format, padding ? w * int(subhost::bytesPerPixel(format)) + padding : 0, edge),
      incoming(w, h, format, padding ? w * int(subhost::bytesPerPixel(format)) + padding : 0, edge),
      output(w, h, format, padding ? w * int(subhost::bytesPerPixel(format)) + padding : 0, edge) {
    subhost::paintSampleClip(outgoing, 0);
    subhost::paintSampleClip(incoming, 1);
    output.fillSolid(0.5f, 0.25f, 0.75f, 0.5f);
}

GpuHost::GpuHost(int major, int minor, bool create) : plugin(subhost::pluginPath(underTest.library)) {
    host.setHostVersion(major, minor);
    if (create && plugin.loaded()) setup();
}

std::vector<int32_t> GpuHost::words() {
    const int32_t* p = host.params();
    const int n = gpuTransition.recordWords - 1;
    return p ? std::vector<int32_t>(p, p + n) : std::vector<int32_t>();
}

void GpuHost::setWords(const std::vector<int32_t>& words) {
    for (size_t i = 0; i < words.size(); ++i) host.params()[i] = words[i];
}

int32_t GpuHost::render(Frames& f, int32_t part, int32_t total) {
    host.setFrames(&f.outgoing, &f.incoming, &f.output);
    host.setProgress(part, total);
    return plugin.call(selectorExecute, host);
}

int32_t GpuHost::withDialog(const std::function<void(HWND)>& drive) {
    return subhost::runWithDialog(gpuTransition.title, [&] { return setup(); }, drive);
}

void settle(HWND dialog) {
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    SendMessageA(dialog, WM_NULL, 0, 0);
}

std::vector<int32_t> builtInRecord() {
    std::vector<int32_t> words(size_t(gpuTransition.recordWords), 0);
    fillNewRecord(gpuTransition, false, words.data());
    words.pop_back();
    return words;
}

float largestSweepStep(GpuHost& g, Frames& f, int steps) {
    HostFrame previous(f.output.width(), f.output.height(), f.output.format());
    previous.copyPixelsFrom(f.outgoing);
    float largest = 0;
    for (int i = 0; i <= steps; ++i) {
        if (g.render(f, i, steps) != 0) return 1e9f;
        const float d = visibleDifference(f.output, previous);
        if (d > largest) largest = d;
        previous.copyPixelsFrom(f.output);
    }
    return largest;
}

std::string environment(const char* name) {
    char value[256] = {};
    const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n && n < sizeof value ? value : "";
}

}  // namespace gpubed
