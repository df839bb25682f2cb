// How the data file is read, as create and table take it from the command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace plotvane {
class ChartSession;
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
    bool noDetect = false;      // keep the presets of the file type
    bool decimalComma = false;  // numbers use "," as the decimal point
    std::optional<double> defaultValue;

    // True when the command line names how the lines are split or where the data starts.
    bool NamesImportSettings() const {
        return !delimiters.empty() || !breaks.empty() || !headingRows.empty() || startRow;
    }
};

void AddParseOptions(CLI::App& cmd, ParseArgs& args);
// Refuses (exit 2) a world file name given with -o that does not end in ".wrl" in any letter
// case; "" (no -o) passes.
void CheckWorldName(const std::string& output);

// The bytes of the file at `path`, read once; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// --default-value, for the commands that read a data file.
void AddDefaultValueOption(CLI::App& cmd, std::optional<double>& value);
// Fields that are not numbers read as `value` for this run, without a question.
void ApplyDefaultValue(Session& session, const std::optional<double>& value);

// Reads the data file (the only time it is read: `chart` keeps its bytes for every later read)
// and applies, in the definition of `chart`, the presets of its file type, then, unless `args`
// names import settings or says --no-detect, the settings found by reading the file's first
// lines (reported on stderr as options), then the choices of `args`. A file that cannot be read,
// or in which no delimiter or no number is found, fails. Returns the names of the data columns
// from the first on when the heading line found has no name for the row names' column (the
// parser would take its first name for that one); nothing otherwise.
std::vector<std::string> LoadParsePresets(Session& session, ChartSession& chart,
                                          const std::string& dataPath, const ParseArgs& args);

// Gives the columns of both data sets the names `names` from the first on and, with
// `seriesToo`, the series entries of the chart definition (series in columns) as well.
void NameDataColumns(ChartSession& chart, const std::vector<std::string>& names, bool seriesToo);

}  // namespace plotvane::cli
