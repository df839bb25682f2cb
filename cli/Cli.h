// plotvane-cli: the command line, its commands and their exit codes.
#pragma once

namespace plotvane::cli {

// Parses the command line, runs the chosen command and returns the process exit code.
// Messages go to standard error.
int Run(int argc, const char* const* argv);

}  // namespace plotvane::cli
