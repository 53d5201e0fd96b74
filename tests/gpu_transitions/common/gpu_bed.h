// The test bed of the GPU transitions: which transition a test program is about, its built
// library under the substitute host, frames painted with the sample clips, and the measures
// the render tests share. Every GPU transition's test program links this bed, the generic
// tests and the transition's own kernels and module (so `gpuTransition` and
// `transitionRender` are the transition's).
#pragma once

#include "frame_measures.h"
#include "gpu_dialog_driver.h"
#include "gpu_transition.h"
#include "library_host.h"
#include "render_error.h"
#include "substitute_host.h"
#include "transition_list.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gpubed {

// The library of the transition a test program is about; generated for each test program.
extern const char* const libraryUnderTest;
// Its entry in the list of transitions (transitions.cmake).
const TransitionEntry& entryUnderTest();

// Outgoing, incoming and output frames of one size and format between guard pages, the clips
// painted with the substitute host's sample clips and the output with a colour no render
// gives by chance. `padding`: bytes past each row.
struct Frames {
    Frames(int width, int height, PrPixelFormat format, int padding = 0,
           subhost::GuardEdge edge = subhost::GuardEdge::end);
    subhost::HostFrame outgoing, incoming, output;
};

// The transition's built library under a substitute host of the given version; unless
// `create` is false, the first setup call has made the record. `words` reads the record's
// words without its last one (what the defaults file holds).
struct GpuHost : gpushell::LibraryHost {
    explicit GpuHost(int major = 24, int minor = 0, bool create = true);
    // Renders part / total of the transition into `f.output`; what execute returned.
    int32_t render(Frames& f, int32_t part, int32_t total);
};

// As GpuHost::withDialog, with the dialog moved to the screen's top-left corner before `drive`
// runs, clear of the colour picker, which opens centred; `drive` is not run when no dialog
// showed.
int32_t openAtCorner(GpuHost& g, const std::function<void(HWND)>& drive);

// Renders a sweep of `steps` + 1 frames from 0 to 1 and returns the largest visible
// difference between neighbours (the first frame compared with the outgoing clip).
float largestSweepStep(GpuHost& g, Frames& f, int steps);

// Lets a dialog's thread paint what is pending, so read-outs are current.
using gpushell::settle;

// The record words a first setup makes without a defaults file, without the last word.
std::vector<int32_t> builtInRecord();

// The word `word` of the record a first setup makes when the defaults file of host version
// major.minor holds the built-in record with `stored` in that word; every other word must
// come back as built in.
int32_t loadedWord(int major, int minor, int word, int32_t stored);
// A flag word that acts on the incoming clip's settings only, checked on 45 x 27 8-bit frames
// with the record's words changed as `changes` says (word, value): at part / 8 the flag's
// values 0 and 1 render differently and 2 renders like `likeTwo`; at both ends the flag
// changes nothing.
void expectIncomingClipFlag(const std::vector<std::pair<int, int32_t>>& changes, int word,
                            int32_t likeTwo, int part);
// With the value words `words` (the strongest settings, say): the ends show the clips within
// one step in both formats on odd padded frames, and the middle differs from both clips.
void expectEndsKeptAndMiddleMoved(const std::vector<int32_t>& words);

// The value of an environment variable, "" when unset.
std::string environment(const char* name);

}  // namespace gpubed
