/*
 * Builds the shared test bed around the library under test. Frames holds the three clips. GpuHost
 * hands them to execute for a given part/total. The helpers combine fresh hosts, defaults files
 * and the frame measures into reusable expectations. Each helper creates its own GpuHost, so no
 * settings carry over between checks unless a caller passes a host in.
 */
#include "gpu_bed.h"

#include "defaults_folder.h"
#include "ends_and_sweep.h"
#include "sample_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace gpufx;

namespace gpubed {

const TransitionEntry& entryUnderTest() {
    for (const TransitionEntry& e : transitionList)
        if (std::strcmp(e.library, libraryUnderTest) == 0) return e;
    // Static so the returned reference stays valid. The empty entry lets the test go on after the
    // failure is recorded.
    static const TransitionEntry none = {"", "", "", "", "", {0, 0}, "", "", false, 0};
    ADD_FAILURE() << libraryUnderTest << " is not on the list of transitions";
    return none;
}

using subhost::HostFrame;

// A nonzero padding sets the row stride. At 4 bytes per pixel, a width of 37 with 48 padding gives
// 37 * 4 + 48 = 196 bytes. A padding of 0 passes 0 on.
Frames::Frames(int w, int h, PrPixelFormat format, int padding, subhost::GuardEdge edge)
    : outgoing(w, h, format, padding ? w * int(subhost::bytesPerPixel(format)) + padding : 0, edge),
      incoming(w, h, format, padding ? w * int(subhost::bytesPerPixel(format)) + padding : 0, edge),
      output(w, h, format, padding ? w * int(subhost::bytesPerPixel(format)) + padding : 0, edge) {
    subhost::paintSampleClip(outgoing, 0);
    subhost::paintSampleClip(incoming, 1);
    output.fillSolid(0.5f, 0.25f, 0.75f, 0.5f);
}

// The last record word is left out, matching what words() reads and what the defaults file holds.
GpuHost::GpuHost(int major, int minor, bool create)
    : LibraryHost(libraryUnderTest, gpuTransition.title, gpuTransition.recordWords - 1, major,
                  minor, create) {}

int32_t GpuHost::render(Frames& f, int32_t part, int32_t total) {
    // The frames are set again on every call, so one host can render into different Frames.
    host.setFrames(&f.outgoing, &f.incoming, &f.output);
    host.setProgress(part, total);
    return plugin.call(selectorExecute, host);
}

int32_t openAtCorner(GpuHost& g, const std::function<void(HWND)>& drive) {
    return g.withDialog([&](HWND dialog) {
        if (!dialog) return;
        SetWindowPos(dialog, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        drive(dialog);
    });
}

std::vector<int32_t> builtInRecord() {
    std::vector<int32_t> words(size_t(gpuTransition.recordWords), 0);
    fillNewRecord(gpuTransition, false, words.data());
    // Drops the last word, which the defaults file does not hold.
    words.pop_back();
    return words;
}

int32_t loadedWord(int major, int minor, int word, int32_t stored) {
    gpushell::DefaultsFolder folder(major, minor, gpuTransition.defaultsFileName);
    folder.createVersionFolder();
    std::vector<int32_t> file = builtInRecord();
    // Only this one word of the file differs from the built-in record.
    file[size_t(word)] = stored;
    folder.writeWords(file);
    // Constructing the host runs the first setup, which reads the file written just above.
    GpuHost g(major, minor);
    std::vector<int32_t> words = g.words();
    if (words.size() != file.size()) {
        ADD_FAILURE() << "no record";
        return 0;
    }
    std::vector<int32_t> expected = builtInRecord();
    expected[size_t(word)] = words[size_t(word)];  // the word itself is the caller's to check
    EXPECT_EQ(expected, words) << "the other words, with word " << word << " = " << stored;
    return words[size_t(word)];
}

void expectIncomingClipFlag(const std::vector<std::pair<int, int32_t>>& changes, int word,
                            int32_t likeTwo, int part) {
    // Each render uses a fresh host with the changes applied, so only the flag differs between
    // renders.
    auto render = [&](int32_t flag, int at, HostFrame& into) {
        GpuHost g;
        for (const auto& c : changes) g.host.params()[c.first] = c.second;
        g.host.params()[word] = flag;
        Frames f(45, 27, PixelFormatBgra8);
        EXPECT_EQ(0, g.render(f, at, 8));
        into.copyPixelsFrom(f.output);
    };
    HostFrame off(45, 27, PixelFormatBgra8), on(45, 27, PixelFormatBgra8);
    HostFrame two(45, 27, PixelFormatBgra8), like(45, 27, PixelFormatBgra8);
    render(0, part, off);
    render(1, part, on);
    render(2, part, two);
    render(likeTwo, part, like);
    EXPECT_GT(meanDifference(off, on), 0.003f);
    // Two values count as the same only with zero 8-bit steps of difference.
    EXPECT_EQ(0.0f, maxSteps(two, like));
    // At part 0 and part 8 of 8, the flag must leave the frame exactly unchanged.
    for (int end : {0, 8}) {
        render(0, end, off);
        render(1, end, on);
        EXPECT_EQ(0.0f, maxSteps(off, on)) << "at " << end << " / 8";
    }
}

void expectEndsKeptAndMiddleMoved(const std::vector<int32_t>& words) {
    GpuHost g;
    g.setWords(words);
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        const char* what = format == PixelFormatBgra8 ? "8-bit" : "float";
        // The odd sizes and the 48 bytes of row padding test stride handling. paddingIntact then
        // shows that no write went past a row.
        Frames f(37, 23, format, 48);
        EXPECT_EQ(0, g.render(f, 0, 30));
        EXPECT_LE(maxSteps(f.output, f.outgoing), 1.0f) << what;
        EXPECT_EQ(0, g.render(f, 30, 30));
        EXPECT_LE(maxSteps(f.output, f.incoming), 1.0f) << what;
        EXPECT_EQ(0, g.render(f, 15, 30));
        // The middle frame has to move away from both clips by more than 5% on average.
        EXPECT_GT(meanDifference(f.output, f.outgoing), 0.05f) << what;
        EXPECT_GT(meanDifference(f.output, f.incoming), 0.05f) << what;
        EXPECT_TRUE(f.output.paddingIntact()) << what;
    }
}

float largestSweepStep(GpuHost& g, Frames& f, int steps) {
    return sweep(g, f, steps, visibleDifference).largestStep;
}

std::string environment(const char* name) {
    char value[256] = {};
    const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    // When the value does not fit, the call returns the size it would need, which is 256 or more,
    // so the result is "" just as when the variable is unset.
    return n && n < sizeof value ? value : "";
}

}  // namespace gpubed
