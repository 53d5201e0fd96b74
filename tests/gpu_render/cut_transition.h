// A transition of the framework tests' own, so that they drive the GPU framework's render road
// without any real transition: a hard cut. It scans its sources and mipmaps its clips, like
// the transitions that do, and its chain draws nothing: it hands back the outgoing clip's
// texture before the middle and the incoming clip's from the middle on, so a frame that
// renders shows one clip exactly. Its record is ten words, none of them read.
#pragma once

#include "render_thread.h"
#include "substitute_host.h"

#include <cstdint>

namespace cut {

enum : int32_t { recordWords = 10 };

// Three frames of one size and format and a host whose record holds ten words of their own
// (word i is 7 i + 1).
struct CutFrames {
    CutFrames(int w, int h, PrPixelFormat format, int rowBytes = 0);
    subhost::Host host;
    subhost::HostFrame outgoing, incoming, output;
};

// The job of a frame at progress / 100, as the render handler collects it.
gpufx::MyThreadInData jobOf(CutFrames& f, int progress);

}  // namespace cut
