// Test programs write their output unbuffered: when a Windows process dies (a crash, a time
// limit), what it had written so far still reaches the runner instead of vanishing with the
// C run time's buffer.
#include <cstdio>

namespace {

struct UnbufferedOutput {
    UnbufferedOutput() {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        std::setvbuf(stderr, nullptr, _IONBF, 0);
    }
} unbufferedOutput;

}  // namespace
