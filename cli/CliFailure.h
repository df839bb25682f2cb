// How a command of plotvane-cli ends early: a message for stderr and the exit code of its kind.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

#include "cli/ExitCodes.h"

namespace plotvane::cli {

class CliFailure : public std::runtime_error {
  public:
    CliFailure(ExitCode code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    ExitCode Code() const { return code_; }

  private:
    ExitCode code_;
};

// Runs a command body: its exit code, with the failure's message on `errors` as
// "plotvane-cli: <message>".
template <typename Body>
ExitCode RunCommand(std::ostream& errors, Body body) {
    try {
        body();
        return ExitCode::Ok;
    } catch (const CliFailure& failure) {
        errors << "plotvane-cli: " << failure.what() << '\n';
        return failure.Code();
    } catch (const std::exception& failure) {
        errors << "plotvane-cli: " << failure.what() << '\n';
        return ExitCode::Failed;
    }
}

}  // namespace plotvane::cli
