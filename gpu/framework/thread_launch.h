// Starting the framework's threads (the render thread, the scan threads) without letting a
// failure to start one escape as an exception.
#pragma once

#include <boost/function.hpp>
// Boost.Thread's thread header alone: the whole library's header (<boost/thread.hpp>) brings
// its futures and with them Boost's exception_ptr, whose exception objects would then be made
// at load time by the plug-in's own code, under the C++ run time's static-init lock (see
// tools/setup.sh).
#include <boost/thread/thread.hpp>

namespace gpufx {

// Starts `body` on `thread`; false when the thread could not be started (nothing runs then).
typedef bool (*ThreadLauncher)(boost::thread& thread, const boost::function<void()>& body);

bool launchThread(boost::thread& thread, const boost::function<void()>& body);

}  // namespace gpufx
