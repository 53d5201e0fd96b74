# Cross-compiling for 64-bit Windows with mingw-w64, win32 thread model; Windows programs
# of the build (tests, the substitute host) run under Wine through tools/wine-run.sh.
# The win32 thread model needs no POSIX-threads run time. With the posix model, the
# statically linked run time registers the loading thread the first time a thread-safe
# static guard runs at load time (Boost.Thread's initialisers do) and never frees that on
# unload: a TLS index, an event and a thread handle per load, until the host process aborts
# after about a thousand loads. Threads come from Boost.Thread (or Win32), never std::thread,
# which this thread model does not provide.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh)
