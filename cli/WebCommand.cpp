// plotvane-cli web WORLD.wrl -o FOLDER [--title T]: the chart as a web page in a folder of its
// own, to put on any web server or to show with "plotvane-cli serve".
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/WebPage.h"
#include "cli/CliFailure.h"
#include "cli/Commands.h"

namespace plotvane::cli {

namespace {

struct WebArgs {
    std::string world;
    std::string folder;
    std::string title;
};

void Publish(const WebArgs& args) {
    WebPageRequest request{args.world, args.folder, args.title, FindBrowserFiles()};
    if (request.browserFiles.empty()) {
        throw CliFailure(ExitCode::Failed,
                         "the web page's browser files are not installed "
                         "(share/plotvane/web beside the program's folder)");
    }
    if (std::string error; !WriteWebPage(request, error)) {
        const bool unreadable = error.rfind("cannot read the world", 0) == 0 ||
                                error.rfind("the world's file name", 0) == 0;
        throw CliFailure(unreadable ? ExitCode::InputUnreadable : ExitCode::OutputFailed, error);
    }
    std::cout << args.folder << "/index.html\n";
}

}  // namespace

void AddWebCommand(CLI::App& app, ExitCode& result) {
    auto args = std::make_shared<WebArgs>();
    CLI::App* cmd = app.add_subcommand(
        "web", "Write a world as a web page: index.html, the world and the page's browser files");
    cmd->add_option("WORLD.wrl", args->world, "The world file")->required();
    cmd->add_option("-o,--output", args->folder,
                    "The folder to write the page into (made when missing)")
        ->required();
    cmd->add_option("--title", args->title,
                    "The page's title (default: the chart's title, else the world's name)");
    cmd->callback([args, &result] { result = RunCommand(std::cerr, [&] { Publish(*args); }); });
}

}  // namespace plotvane::cli
