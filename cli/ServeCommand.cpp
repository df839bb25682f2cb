// plotvane-cli serve FOLDER [--port N]: shows a chart page's folder to the browsers of this
// computer at http://127.0.0.1:N/ until Ctrl+C.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/WebServer.h"
#include "cli/CliFailure.h"
#include "cli/Commands.h"

namespace plotvane::cli {

namespace {

struct ServeArgs {
    std::string folder;
    int port = 0;
};

void Serve(const ServeArgs& args) {
    std::error_code code;
    if (!std::filesystem::is_directory(args.folder, code)) {
        throw CliFailure(ExitCode::InputUnreadable, "no such folder: " + args.folder);
    }
    // Ctrl+C and kill are waited for below, not delivered: the server's thread inherits this.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    WebServer server;
    server.Mount("/", args.folder);
    if (std::string error; !server.Bind(args.port, error)) {
        throw CliFailure(ExitCode::Failed, error);
    }
    server.Start();
    std::cout << "Serving " << args.folder << " at " << server.Address() << " (Ctrl+C stops)"
              << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
}

}  // namespace

void AddServeCommand(CLI::App& app, ExitCode& result) {
    auto args = std::make_shared<ServeArgs>();
    CLI::App* cmd = app.add_subcommand(
        "serve", "Show a folder (a chart's web page) to this computer's browsers until Ctrl+C");
    cmd->add_option("FOLDER", args->folder, "The folder to serve")->required();
    cmd->add_option("--port", args->port, "The port on 127.0.0.1 (default: any free one)")
        ->check(CLI::Range(0, 65535));
    cmd->callback([args, &result] { result = RunCommand(std::cerr, [&] { Serve(*args); }); });
}

}  // namespace plotvane::cli
