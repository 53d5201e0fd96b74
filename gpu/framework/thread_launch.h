// Starting the framework's threads (the render thread, the scan threads) without letting a
// failure to start one escape as an exception.
#pragma once

#include <boost/function.hpp>
#include <boost/thread.hpp>

namespace gpufx {

// Starts `body` on `thread`; false when the thread could not be started (nothing runs then).
typedef bool (*ThreadLauncher)(boost::thread& thread, const boost::function<void()>& body);

bool launchThread(boost::thread& thread, const boost::function<void()>& body);

}  // namespace gpufx
