// The chart commands of plotvane-cli. Each registers its subcommand; when it runs, its exit code
// is stored in `result` and a failure's message goes to stderr.
#pragma once

#include "cli/ExitCodes.h"

namespace CLI {
class App;
}

namespace plotvane::cli {

void AddRenderCommand(CLI::App& app, ExitCode& result);
void AddCreateCommand(CLI::App& app, ExitCode& result);
void AddTableCommand(CLI::App& app, ExitCode& result);
void AddTypesCommand(CLI::App& app, ExitCode& result);
void AddWebCommand(CLI::App& app, ExitCode& result);
void AddServeCommand(CLI::App& app, ExitCode& result);

}  // namespace plotvane::cli
