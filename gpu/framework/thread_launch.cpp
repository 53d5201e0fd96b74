/*
 * Starts `body` on a new thread and swaps it into `thread`; any exception becomes false.
 */
#include "thread_launch.h"

namespace gpufx {

bool launchThread(boost::thread& thread, const boost::function<void()>& body) {
    try {
        boost::thread started(body);
        thread.swap(started);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace gpufx
