// How the data file is read, as create and table take it from the command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace plotvane {
class WizardFlow;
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
    bool headingsNameEveryColumn = false;
    std::string series;  // the series the chart shows: "1,3-5"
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

// --default-value, for the commands that read a data file.
void AddDefaultValueOption(CLI::App& cmd, std::optional<double>& value);
// Fields that are not numbers read as `value` for this run, without a question.
void ApplyDefaultValue(Session& session, const std::optional<double>& value);

// Begins a new chart on the data file in `flow` (after InitWizard) as the wizard does when its
// name is typed into the first step: the file is read (the only time: the session keeps its
// bytes for every later read), its type's presets apply, then, unless `args` names import
// settings or says --no-detect, the settings found in it (said on stderr as options), then the
// import choices of `args` (--series is checked, and chosen by ChooseSeriesOption). A file that
// cannot be read, or whose name is no data file name, fails.
void BeginDataChart(Session& session, WizardFlow& flow, const std::string& dataPath,
                    const ParseArgs& args);

// --series, checked; none when not given. ChooseSeriesOption shows those series in the chart
// of `flow`, after its data was read and its orientation chosen.
std::optional<std::vector<int>> SeriesOption(const ParseArgs& args);
void ChooseSeriesOption(Session& session, WizardFlow& flow, const ParseArgs& args);

// Steps `flow` forward to `step`. A refusal fails: with its reason when the data makes no chart
// (with a hint at the options that read a file otherwise), else naming the step.
void StepTo(Session& session, WizardFlow& flow, int step);

// After the data was read: the empty fields of the series shown, said once on stderr.
void TellEmptyFields(Session& session, const WizardFlow& flow);

}  // namespace plotvane::cli
