// The exit codes of plotvane-cli, for every command.
#pragma once

namespace plotvane::cli {

enum class ExitCode : int {
    Ok = 0,
    Usage = 2,            // the command line itself is wrong
    InputUnreadable = 3,  // a file named on the command line cannot be read
    BadRequest = 4,       // the input was read but does not have what was asked for
    Failed = 5,           // the work itself failed (drawing)
    OutputFailed = 6,     // the result could not be written
};

inline int ToInt(ExitCode code) {
    return static_cast<int>(code);
}

}  // namespace plotvane::cli
