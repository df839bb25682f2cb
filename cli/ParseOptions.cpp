/*
 * Turns the data-reading options of the chart commands into import settings and steps the wizard
 * for them. AddParseOptions registers the options. BeginDataChart reads the data file and lets the
 * wizard detect settings unless told not to. It reports what was found, then lays the command-line
 * choices over the found ones. The flags only add to what was found: a decimal comma, consecutive
 * delimiters, split or headings setting that was detected is never turned off. StepTo advances the
 * wizard and turns a refusal into a failure that says which options to use.
 */
#include "cli/ParseOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>

#include "base/Helpers.h"
#include "cli/CliSession.h"
#include "cli/DetectedImport.h"
#include "data/DataCollection.h"
#include "data/ImportDetect.h"
#include "data/SeriesList.h"
#include "wizard/ChartSession.h"
#include "wizard/ImportPipeline.h"
#include "wizard/WizardFlow.h"

namespace plotvane::cli {

namespace {

// The limits come from the row box's range; "2.5", "abc" or a value outside the range gives Usage,
// with the limits in the message.
int RowNumber(std::string_view text, RowBox box, const char* what) {
    double value = 0;
    const RowBoxRange range = RangeOf(box);
    if (!ParseNumber(text, value) || value != static_cast<int>(value) || value < range.minimum ||
        value > range.maximum) {
        throw CliFailure(ExitCode::Usage, std::string(what) + " must be a whole number from " +
                                              std::to_string(range.minimum) + " to " +
                                              std::to_string(range.maximum) + ", not " +
                                              std::string(text));
    }
    return static_cast<int>(value);
}

// Replaces every delimiter that was found and sets a delimited layout; repeated --delimiter values
// add up, so "comma" and ";" set Comma and Other with ";".
void ApplyDelimiters(ImportSettings& import, const std::vector<std::string>& names) {
    import.layout = FileLayout::Delimited;
    import.delimiters = {};
    import.otherDelimiter.clear();
    // name is a copy, so colon and bar can be turned into their character and taken by the
    // one-character case below.
    for (std::string name : names) {
        const std::string key = ToLower(name);
        if (key == "colon" || key == "bar") {
            name = key == "colon" ? ":" : "|";
        }
        bool known = false;
        for (const Delimiter d :
             {Delimiter::Comma, Delimiter::Semicolon, Delimiter::Tab, Delimiter::Space}) {
            // Compared lower-cased, so "Comma" and "TAB" are known names.
            if (key == DelimiterName(d)) {
                import.delimiters.Set(d, true);
                known = true;
            }
        }
        if (known) {
            continue;
        }
        // A name that is neither known nor one character, such as "pipe", is refused; a later
        // one-character delimiter replaces an earlier one, since one other delimiter is kept.
        if (name.size() != 1) {
            throw CliFailure(ExitCode::Usage,
                             "--delimiter takes comma, semicolon, tab, space, colon, bar or "
                             "one character, not " +
                                 name);
        }
        import.delimiters.Set(Delimiter::Other, true);
        import.otherDelimiter = name;
    }
}

// Replaces any found layout with fixed width and the listed breaks, in order; AddColumnBreak
// decides whether each break is taken, and a refusal stops with Usage.
void ApplyBreaks(ImportSettings& import, const std::string& list) {
    import.layout = FileLayout::FixedWidth;
    import.columnBreaks.clear();
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        double value = 0;
        if (!ParseNumber(item, value) || value != static_cast<int>(value) ||
            !AddColumnBreak(import, static_cast<int>(value))) {
            throw CliFailure(
                ExitCode::Usage,
                "--breaks takes ascending column numbers such as 6,14,22, not " + list);
        }
        // "6,14,22" gives 6, 14 and 22; a trailing comma leaves nothing, which ends the loop.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
}

}  // namespace

void AddParseOptions(CLI::App& cmd, ParseArgs& args) {
    cmd.add_option("--delimiter", args.delimiters,
                   "Field delimiter: comma, semicolon, tab, space, colon, bar or one character; "
                   "repeatable (default: by the file's extension)");
    cmd.add_flag("--consecutive", args.consecutive, "Treat consecutive delimiters as one");
    cmd.add_option("--qualifier", args.qualifier, "Text qualifier (default: quote)")
        ->check(CLI::IsMember({"none", "apostrophe", "quote"}));
    cmd.add_option("--breaks", args.breaks,
                   "Fixed-width layout with column breaks after these columns, e.g. 6,14,22");
    cmd.add_option("--heading-rows", args.headingRows,
                   "First and last heading row, e.g. 1-1; the data then starts on the next row "
                   "unless --start-row says otherwise (default: no heading rows)");
    cmd.add_option("--start-row", args.startRow, "First row of data (default: 1)");
    cmd.add_flag("--split", args.split,
                 "Split the rows into two data sets (for the options that need a second one)");
    cmd.add_flag("--headings-name-every-column", args.headingsNameEveryColumn,
                 "The heading rows have no heading for the row names: their first field names "
                 "the first column of values");
    cmd.add_option("--series", args.series,
                   "The series the chart shows, e.g. 1,3-5: columns of values (rows with "
                   "--rows) from 1 (default: every one that holds a number)");
    cmd.add_flag("--decimal-comma", args.decimalComma,
                 "Numbers use a decimal comma: 1,5 and 1.234,5 (default: a decimal point, unless "
                 "the file shows otherwise)");
    cmd.add_flag("--no-detect", args.noDetect,
                 "Do not look at the file for its delimiter, heading row, first data row and "
                 "columns without numbers; take the presets of its extension (.csv comma, .txt "
                 "and .asc tab, .prn fixed width)");
    AddDefaultValueOption(cmd, args.defaultValue);
}

void CheckWorldName(const std::string& output) {
    // Checked case-insensitively; empty means no -o was given.
    if (!output.empty() && !ToLower(output).ends_with(".wrl")) {
        throw CliFailure(ExitCode::Usage,
                         "-o must name a world file ending in .wrl, not " + output);
    }
}

void AddDefaultValueOption(CLI::App& cmd, std::optional<double>& value) {
    cmd.add_option("--default-value", value,
                   "The value of fields that are not numbers (default: the preference, 1)");
}

// Only a given value changes the options; it sets the value and data handling 0 together,
// otherwise the preferences stand.
void ApplyDefaultValue(Session& session, const std::optional<double>& value) {
    if (value) {
        session.context->options.SetDefaultValue(*value);
        session.context->options.SetDataHandling(0);
    }
}

std::optional<std::vector<int>> SeriesOption(const ParseArgs& args) {
    // Empty text means no choice of series; a list ParseSeriesList refuses is a usage error.
    if (args.series.empty()) {
        return std::nullopt;
    }
    auto series = ParseSeriesList(args.series);
    if (!series) {
        throw CliFailure(
            ExitCode::Usage,
            "--series takes numbers and ranges from 1 such as 1,3-5, not " + args.series);
    }
    return series;
}

void ChooseSeriesOption(Session& session, WizardFlow& flow, const ParseArgs& args) {
    if (const auto series = SeriesOption(args)) {
        flow.Session().ChooseSeries(*session.context, series);
    }
}

void BeginDataChart(Session& session, WizardFlow& flow, const std::string& dataPath,
                    const ParseArgs& args) {
    // Called for its check alone, so a bad --series fails before the file is read.
    SeriesOption(args);
    std::string bytes;
    // A missing file and a failed read both end with InputUnreadable.
    if (!FileExist(dataPath, true, session.prompt) || !ReadWholeFile(dataPath, bytes)) {
        session.Fail(ExitCode::InputUnreadable, "cannot read the data file " + dataPath);
    }
    flow.Session().KeepDataFile(dataPath, std::move(bytes));
    // The name box holds the file's name, the folder label its folder, as the wizard has them.
    flow.FolderLabel(0) = FolderOf(dataPath);
    flow.NameBox(0) = FileNameOf(dataPath);
    // Detection runs only when no import setting was named and --no-detect is absent.
    flow.SetFindImportSettings(!args.NamesImportSettings() && !args.noDetect);
    // Cleared so that only a message from this step can be added by Fail.
    session.prompt.ClearLastMessage();
    // The first Next reads the file with the found or preset settings; a refusal here is Usage.
    if (!flow.Next()) {
        session.Fail(ExitCode::Usage, "cannot read the data file " + dataPath);
    }
    if (const std::string found = GuessAsOptions(flow.Import().Found()); !found.empty()) {
        session.err << "plotvane-cli: import settings found in the file: " << found << '\n';
    }

    ImportSettings& import = flow.Session().Definition().import;
    import.decimalComma = import.decimalComma || args.decimalComma;
    // Named delimiters and breaks replace the found layout; when both are given, the breaks are
    // applied last and the layout ends fixed width.
    if (!args.delimiters.empty()) {
        ApplyDelimiters(import, args.delimiters);
    }
    if (!args.breaks.empty()) {
        ApplyBreaks(import, args.breaks);
    }
    import.consecutiveDelimiters = import.consecutiveDelimiters || args.consecutive;
    // An empty --qualifier keeps the found or preset qualifier.
    if (args.qualifier == "none") {
        import.qualifier = TextQualifier::None;
    } else if (args.qualifier == "apostrophe") {
        import.qualifier = TextQualifier::Apostrophe;
    } else if (args.qualifier == "quote") {
        import.qualifier = TextQualifier::DoubleQuote;
    }
    if (!args.headingRows.empty()) {
        // "2-3" sets headings 2 to 3 and, with no --start-row, data from row 4; "2" alone means
        // 2-2.
        const std::size_t dash = args.headingRows.find('-');
        const std::string_view text = args.headingRows;
        const int first = RowNumber(text.substr(0, dash), RowBox::FirstHeading, "--heading-rows");
        const int last =
            dash == std::string_view::npos
                ? first
                : RowNumber(text.substr(dash + 1), RowBox::LastHeading, "--heading-rows");
        import.headingFirst = first;
        import.headingLast = last;
        if (!args.startRow) {
            import.startRow = last + 1;
        }
    }
    // --start-row wins over the row after the headings; it is turned back into text so RowNumber
    // checks its range.
    if (args.startRow) {
        import.startRow =
            RowNumber(std::to_string(*args.startRow), RowBox::StartRow, "--start-row");
    }
    import.splitData = import.splitData || args.split;
    import.headingsNameEveryColumn = import.headingsNameEveryColumn || args.headingsNameEveryColumn;
    // Checked last, against the final settings, so a found comma delimiter with --decimal-comma is
    // caught too.
    if (import.decimalComma && import.Delimited() && import.delimiters.Has(Delimiter::Comma)) {
        throw CliFailure(ExitCode::Usage,
                         "a decimal comma cannot be read when the comma separates the fields; "
                         "name another --delimiter");
    }
}

// Calls Next until the step is reached; any refusal ends the command with BadRequest.
void StepTo(Session& session, WizardFlow& flow, int step) {
    while (flow.CurStep() < step) {
        if (flow.Next()) {
            continue;
        }
        // The reason was told; what to do about it follows.
        const std::string why = WhyNoChart(flow.Session());
        // When a data step refused with the reason just shown, the failure names the option to
        // use: --series if the file holds numbers, else the import options; clearing keeps Fail
        // from repeating the reason.
        if (flow.CurStep() <= 4 && !why.empty() && why == session.prompt.LastMessage()) {
            session.prompt.ClearLastMessage();
            session.Fail(ExitCode::BadRequest,
                         flow.Session().LastRead().AnyNumber()
                             ? "no chart made; choose its series with --series"
                             : "no chart made; name the import settings with --delimiter or "
                               "--breaks, --heading-rows and --start-row to read the file "
                               "otherwise");
        }
        // Otherwise the failure names the step's title, and Fail appends the last message if there
        // is one.
        session.Fail(ExitCode::BadRequest, "the chart cannot be made (stopped on \"" +
                                               std::string(StepTitle(flow.CurStep())) + "\")");
    }
}

void TellEmptyFields(Session& session, const WizardFlow& flow) {
    // Reported only when some shown field was empty, together with the default value such fields
    // take.
    if (const int empty = flow.Session().EmptyFieldsShown(); empty > 0) {
        session.err << "plotvane-cli: "
                    << EmptyFieldsNote(empty, session.context->options.DefaultValue()) << '\n';
    }
}

}  // namespace plotvane::cli
