// How the data file is read, as create and table take it from the command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace plotvane::cli {

struct Session;

struct ParseArgs {
    std::vector<std::string> delimiters;  // comma, semicolon, tab, space or one character
    bool consecutive = false;
    std::string qualifier;    // none, apostrophe, quote
    std::string breaks;       // fixed-width column breaks: "6,14,22"
    std::string headingRows;  // "F-L"
    std::optional<int> startRow;
    bool split = false;
};

void AddParseOptions(CLI::App& cmd, ParseArgs& args);

// Checks the data file and applies, in the definition of the session's context, the presets
// of its file type and then the choices of `args`.
void LoadParsePresets(Session& session, const std::string& dataPath, const ParseArgs& args);

}  // namespace plotvane::cli
