#include "cli/Cli.h"

#include <CLI/CLI.hpp>

#include "base/Version.h"
#include "cli/Commands.h"
#include "cli/ExitCodes.h"
#ifdef PLOTVANE_CLI_SNAPSHOT
#include "cli/SnapshotCommand.h"
#endif

namespace plotvane::cli {

int Run(int argc, const char* const* argv) {
    CLI::App app{"Plotvane: 3D charts from tabular text data, as VRML 2.0 worlds."};
    app.name("plotvane-cli");
    app.set_version_flag("--version", "plotvane-cli " + std::string(kProgramVersion));
    app.require_subcommand(1);

    // Each command stores its result here when it runs.
    ExitCode result = ExitCode::Ok;
    AddRenderCommand(app, result);
    AddCreateCommand(app, result);
    AddTableCommand(app, result);
    AddTypesCommand(app, result);
    AddWebCommand(app, result);
    AddServeCommand(app, result);
#ifdef PLOTVANE_CLI_SNAPSHOT
    // Pictures need the picture library, which only builds with the windows.
    AddSnapshotCommand(app, result);
#endif

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests end well; anything else is a usage error.
        return app.exit(error) == 0 ? ToInt(ExitCode::Ok) : ToInt(ExitCode::Usage);
    }
    return ToInt(result);
}

}  // namespace plotvane::cli
