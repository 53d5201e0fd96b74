// GoogleTest's Notification for the win32 thread model. GoogleTest's own falls back on
// std::mutex and std::condition_variable, which the win32 thread model of the cross compiler
// does not provide; this one waits on a Windows event instead. The build force-includes it
// into GoogleTest and every test program, with GTEST_HAS_NOTIFICATION_ telling GoogleTest
// that a Notification is already declared.
#pragma once

#include <windows.h>

namespace testing {
namespace internal {

class Notification {
public:
    Notification() : event_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
    ~Notification() { CloseHandle(event_); }
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { SetEvent(event_); }
    void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

private:
    HANDLE event_;
};

}  // namespace internal
}  // namespace testing
