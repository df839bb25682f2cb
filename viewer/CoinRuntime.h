// One-time set-up of the 3D toolkit for this process.
#pragma once

#include <mutex>
#include <string>

namespace plotvane {

// Prepares the toolkit once per process: the run-time library names it loads by itself, the
// display-less drawing path for pictures, and its database. Safe to call any number of times;
// it must run before the first scene node is made.
void EnsureCoin();

// The toolkit is used by one thread at a time. A world read on a worker thread holds this lock
// while it reads; the window's thread holds it for everything it does with the toolkit, and for
// what may wait (a frame, a mouse move) only tries to take it, so that it never waits for a read.
using ToolkitGuard = std::lock_guard<std::recursive_mutex>;
std::recursive_mutex& ToolkitLock();
// The lock taken only when it is free now; owns_lock() says whether it was.
inline std::unique_lock<std::recursive_mutex> TryToolkitLock() {
    return std::unique_lock<std::recursive_mutex>(ToolkitLock(), std::try_to_lock);
}

// Read errors are collected instead of printed. TakeReadErrors returns and forgets what was
// collected since the last call.
std::string TakeReadErrors();

}  // namespace plotvane
