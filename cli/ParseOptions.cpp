#include "cli/ParseOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>

#include "base/Helpers.h"
#include "cli/CliSession.h"
#include "cli/DetectedImport.h"
#include "data/DataCollection.h"
#include "data/ImportDetect.h"
#include "wizard/ChartSession.h"
#include "wizard/ImportPipeline.h"
#include "wizard/WizardFlow.h"

namespace plotvane::cli {

namespace {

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

void ApplyDelimiters(ImportSettings& import, const std::vector<std::string>& names) {
    import.layout = FileLayout::Delimited;
    import.delimiters = {};
    import.otherDelimiter.clear();
    for (const std::string& name : names) {
        const std::string key = ToLower(name);
        bool known = false;
        for (const Delimiter d :
             {Delimiter::Comma, Delimiter::Semicolon, Delimiter::Tab, Delimiter::Space}) {
            if (key == DelimiterName(d)) {
                import.delimiters.Set(d, true);
                known = true;
            }
        }
        if (known) {
            continue;
        }
        if (name.size() != 1) {
            throw CliFailure(ExitCode::Usage,
                             "--delimiter takes comma, semicolon, tab, space or "
                             "one character, not " +
                                 name);
        }
        import.delimiters.Set(Delimiter::Other, true);
        import.otherDelimiter = name;
    }
}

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
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
}

// Reads the file's first lines as a person would and takes what they show.
std::vector<std::string> DetectImportSettings(const Session& session, const ChartSession& chart,
                                              const std::string& dataPath, ImportSettings& import) {
    const ImportGuess guess =
        DetectImport(FirstLines(chart.DataFileHead(kDetectLines)), PresetDelimiter(import));
    if (!guess.delimiter && !guess.digitsFound) {
        session.Fail(ExitCode::BadRequest,
                     "found no numbers in " + dataPath +
                         "; name the import settings with --delimiter, --heading-rows and "
                         "--start-row to read it all the same");
    }
    if (!guess.delimiter) {
        session.Fail(ExitCode::BadRequest,
                     "found no delimiter in " + dataPath +
                         "; for fixed-width columns give the character positions where the "
                         "fields end, e.g. --breaks 6,14,22 --heading-rows 1-1, otherwise name "
                         "the delimiter with --delimiter");
    }
    import = *guess.Settings();
    session.err << "plotvane-cli: import settings found in the file: " << GuessAsOptions(guess)
                << '\n';
    if (guess.headingShort) {
        session.err << "plotvane-cli: line " << guess.headingRow
                    << " has no name for the row names: its names are the columns' from the first "
                       "on\n";
    }
    return guess.headings;
}

}  // namespace

void AddParseOptions(CLI::App& cmd, ParseArgs& args) {
    cmd.add_option("--delimiter", args.delimiters,
                   "Field delimiter: comma, semicolon, tab, space or one character; repeatable "
                   "(default: by the file's extension)");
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
    cmd.add_flag("--decimal-comma", args.decimalComma,
                 "Numbers use a decimal comma: 1,5 and 1.234,5 (default: a decimal point, unless "
                 "the file shows otherwise)");
    cmd.add_flag("--no-detect", args.noDetect,
                 "Do not look at the file for its delimiter, heading row and first data row; "
                 "take the presets of its extension (.csv comma, .txt and .asc tab, .prn fixed "
                 "width)");
    AddDefaultValueOption(cmd, args.defaultValue);
}

void CheckWorldName(const std::string& output) {
    if (!output.empty() && !ToLower(output).ends_with(".wrl")) {
        throw CliFailure(ExitCode::Usage,
                         "-o must name a world file ending in .wrl, not " + output);
    }
}

void AddDefaultValueOption(CLI::App& cmd, std::optional<double>& value) {
    cmd.add_option("--default-value", value,
                   "The value of fields that are not numbers (default: the preference, 1)");
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.is_open() && !in.bad();
}

void ApplyDefaultValue(Session& session, const std::optional<double>& value) {
    if (value) {
        session.context->options.SetDefaultValue(*value);
        session.context->options.SetDataHandling(0);
    }
}

std::vector<std::string> LoadParsePresets(Session& session, ChartSession& chart,
                                          const std::string& dataPath, const ParseArgs& args) {
    std::string bytes;
    if (!FileExist(dataPath, true, session.prompt) || !ReadWholeFile(dataPath, bytes)) {
        session.Fail(ExitCode::InputUnreadable, "cannot read the data file " + dataPath);
    }
    if (!ApplyDataFileChoice(chart, *session.context, dataPath)) {
        session.Fail(ExitCode::Usage, "cannot read the data file " + dataPath);
    }
    chart.KeepDataFile(dataPath, std::move(bytes));
    ImportSettings& import = chart.Definition().import;
    std::vector<std::string> columnNames;
    if (!args.NamesImportSettings() && !args.noDetect) {
        columnNames = DetectImportSettings(session, chart, dataPath, import);
    }
    import.decimalComma = import.decimalComma || args.decimalComma;
    if (!args.delimiters.empty()) {
        ApplyDelimiters(import, args.delimiters);
    }
    if (!args.breaks.empty()) {
        ApplyBreaks(import, args.breaks);
    }
    import.consecutiveDelimiters = import.consecutiveDelimiters || args.consecutive;
    if (args.qualifier == "none") {
        import.qualifier = TextQualifier::None;
    } else if (args.qualifier == "apostrophe") {
        import.qualifier = TextQualifier::Apostrophe;
    } else if (args.qualifier == "quote") {
        import.qualifier = TextQualifier::DoubleQuote;
    }
    if (!args.headingRows.empty()) {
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
    if (args.startRow) {
        import.startRow =
            RowNumber(std::to_string(*args.startRow), RowBox::StartRow, "--start-row");
    }
    import.splitData = import.splitData || args.split;
    if (import.decimalComma && import.Delimited() && import.delimiters.Has(Delimiter::Comma)) {
        throw CliFailure(ExitCode::Usage,
                         "a decimal comma cannot be read when the comma separates the fields; "
                         "name another --delimiter");
    }
    return columnNames;
}

void NameDataColumns(ChartSession& chart, const std::vector<std::string>& names, bool seriesToo) {
    ChartDefinition& d = chart.Definition();
    for (DataCollection* data : {&chart.Primary(), &chart.Second()}) {
        const int count = std::min(data->ColumnCount(), static_cast<int>(names.size()));
        for (int c = 1; c <= count; ++c) {
            data->SetColumn(c);
            data->SetColumnName(names[static_cast<std::size_t>(c - 1)]);
        }
        data->SetColumn(1);
    }
    if (seriesToo) {
        const int count = std::min(d.SeriesEntryCount(), static_cast<int>(names.size()));
        for (int i = 1; i <= count; ++i) {
            d.SeriesEntry(i).name = names[static_cast<std::size_t>(i - 1)];
        }
    }
}

}  // namespace plotvane::cli
