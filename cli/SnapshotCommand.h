// plotvane-cli snapshot WORLD.wrl -o OUT.png [--view "Front view"] [--size 1024x768]
//                       [--hide-series N]...
// Draws a world as a PNG picture without a display.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ExitCodes.h"

namespace CLI {
class App;
}

namespace plotvane::cli {

struct SnapshotOptions {
    std::string world;
    std::string output;
    std::string view;  // a viewpoint description; empty for the world's first viewpoint
    std::string size = "1024x768";
    std::vector<int> hiddenSeries;
};

// Registers the "snapshot" subcommand; when it runs, its exit code is stored in `result`.
void AddSnapshotCommand(CLI::App& app, ExitCode& result);

// Reads "WIDTHxHEIGHT" (1 to 8192 pixels each side). False for anything else.
bool ParsePictureSize(std::string_view text, int& width, int& height);

ExitCode RunSnapshot(const SnapshotOptions& options, std::ostream& errors);

}  // namespace plotvane::cli
