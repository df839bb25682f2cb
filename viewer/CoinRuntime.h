// One-time set-up of the 3D toolkit for this process.
#pragma once

#include <string>

namespace plotvane {

// Prepares the toolkit once per process: the run-time library names it loads by itself, the
// display-less drawing path for pictures, and its database. Safe to call any number of times;
// it must run before the first scene node is made.
void EnsureCoin();

// Read errors are collected instead of printed. TakeReadErrors returns and forgets what was
// collected since the last call.
std::string TakeReadErrors();

}  // namespace plotvane
