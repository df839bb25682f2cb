/*
 * Implements the import step rules over ImportSettings: file type presets, typing into and
 * spinning the row boxes, column breaks, the raw file view, the preview grids and the one-line
 * summary of what detection found. Row values are kept consistent by two paths,
 * RowBoxTexts::TypeKey for typed keys (with Leave repairing the heading band afterwards) and
 * SpinRowBox for spinner moves, and both push the start row past the last heading row. Grids are
 * built by GridOf and then sized by FitColumns, and SeriesGrid overlays the session's series names
 * and shown flags. FindImportSettings overwrites the definition's import settings with the
 * detected ones before loading, so calling it replaces whatever settings the user had.
 */
#include "wizard/ImportPipeline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <limits>

#include "base/Helpers.h"
#include "base/NumberText.h"
#include "base/UserPrompt.h"
#include "data/DataCollection.h"
#include "wizard/ChartSession.h"
#include "wizard/ProgramContext.h"
#include "wizard/WizardFiles.h"

namespace plotvane {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string FormatLimit(double value) {
    // Plain and shortest: 998 reads "998", not "998.0".
    return FormatReal(value);
}

// The key as UTF-8 text; keys outside ASCII never make a number, so they only need to be there.
std::string KeyText(char32_t key) {
    // Every non-ASCII key becomes the same one-byte placeholder, so a key always adds exactly one
    // byte and one character to the candidate text.
    if (key < 0x80) {
        return std::string(1, static_cast<char>(key));
    }
    return "\x7f";
}

// Characters of a UTF-8 text.
int CharacterCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a multibyte
        // character counts once; "é1" is three bytes and counts 2.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Reads one line's bytes into `line` (without its end), keeping at most `keep` bytes of it.
// Lines end at CR LF, CR or LF. False at the end of the data when no line was started.
bool ReadRawLine(std::istream& in, std::string& line, std::size_t keep) {
    line.clear();
    char c = 0;
    bool started = false;
    while (in.get(c)) {
        started = true;
        if (c == '\n') {
            return true;
        }
        // A lone CR ends the line; a CR followed by LF consumes both, so the LF does not produce
        // an extra empty line.
        if (c == '\r') {
            if (in.peek() == '\n') {
                in.get(c);
            }
            return true;
        }
        // Bytes past `keep` are still read and dropped, so the stream always advances to the line
        // end even for an over-long line.
        if (line.size() < keep) {
            line += c;
        }
    }
    // At the end of the data, a last line without a line end still counts when it had at least one
    // byte.
    return started;
}

// The three heading and start row values and what the boxes allow.
struct RowValues {
    int first;
    int last;
    int start;
};

RowValues ValuesOf(const ImportSettings& settings) {
    return {settings.headingFirst, settings.headingLast, settings.startRow};
}

void StoreValues(ImportSettings& settings, const RowValues& values) {
    settings.headingFirst = values.first;
    settings.headingLast = values.last;
    settings.startRow = values.start;
}

// The number a row box's text reads; 0 when it is not a whole number in int range.
int ValueOfText(std::string_view text) {
    // Rejects fractions such as 12.5 and values beyond int range, returning 0 instead of
    // truncating.
    double value = 0;
    if (!ParseNumber(text, value) || value != std::floor(value) ||
        std::fabs(value) > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(value);
}

}  // namespace

// ---- Data file types ----

std::optional<DataFileType> DataFileTypeOf(std::string_view path) {
    // Only the last four characters are compared, upper-cased, so "DATA.Csv" is CSV; shorter names
    // cannot carry such an ending.
    if (path.size() < 4) {
        return std::nullopt;
    }
    const std::string ending = ToUpper(path.substr(path.size() - 4));
    if (ending == ".TXT") {
        return DataFileType::Text;
    }
    if (ending == ".CSV") {
        return DataFileType::Csv;
    }
    if (ending == ".ASC") {
        return DataFileType::Ascii;
    }
    if (ending == ".PRN") {
        return DataFileType::Prn;
    }
    return std::nullopt;
}

bool ApplyDataFilePreset(std::string_view path, ImportSettings& settings, UserPrompt& prompt) {
    const auto type = DataFileTypeOf(path);
    if (!type) {
        prompt.Notify(std::string(kDataFileNameMessage));
        return false;
    }
    // Comma, semicolon, tab and space; the Other box keeps its state.
    for (const Delimiter d :
         {Delimiter::Comma, Delimiter::Semicolon, Delimiter::Tab, Delimiter::Space}) {
        settings.delimiters.Set(d, false);
    }
    // The layout is reset to delimited before the switch, so only PRN ends up fixed width.
    settings.layout = FileLayout::Delimited;
    switch (*type) {
        case DataFileType::Csv:
            settings.delimiters.Set(Delimiter::Comma, true);
            break;
        case DataFileType::Prn:
            settings.layout = FileLayout::FixedWidth;
            break;
        case DataFileType::Text:
        case DataFileType::Ascii:
            settings.delimiters.Set(Delimiter::Tab, true);
            break;
    }
    return true;
}

std::string JoinFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // Both slash kinds count as a separator; an empty folder yields just the name, with no leading
    // slash.
    if (!path.empty() && path.back() != '/' && path.back() != '\\') {
        path += '/';
    }
    path += name;
    return path;
}

bool ApplyDataFileChoice(ChartSession& session, ProgramContext& program, const std::string& path) {
    ChartDefinition& definition = session.Definition();
    // A failed preset leaves the definition untouched, since the file name is stored only
    // afterwards.
    if (!ApplyDataFilePreset(path, definition.import, program.prompt)) {
        return false;
    }
    definition.dataFileName = path;
    // An existing chart keeps its definition and world file names; only a new chart derives them
    // from the data file.
    if (session.IsNewChart()) {
        const std::string name = ChartNameOf(path);
        definition.vrdFileName = JoinFolder(program.options.SaveDirectory(), name + ".vrd");
        definition.wrlFileName = JoinFolder(program.options.ChartOutputDirectory(), name + ".wrl");
    }
    return true;
}

// ---- Heading band and start row ----

RowBoxRange RangeOf(RowBox box) {
    switch (box) {
        case RowBox::FirstHeading:
            return {0, 998};
        case RowBox::LastHeading:
            return {0, 999};
        case RowBox::StartRow:
            break;
    }
    return {1, 1000};
}

std::string FormatRowNumber(int value) {
    return FormatPattern(value, "000");
}

// Returns a reference so TypeKey can assign the typed row through it.
int& RowValue(ImportSettings& settings, RowBox box) {
    switch (box) {
        case RowBox::FirstHeading:
            return settings.headingFirst;
        case RowBox::LastHeading:
            return settings.headingLast;
        case RowBox::StartRow:
            break;
    }
    return settings.startRow;
}

int RowValue(const ImportSettings& settings, RowBox box) {
    // The const overload reuses the mutable one only to look the field up; the result is returned
    // by value and nothing is written.
    return RowValue(const_cast<ImportSettings&>(settings), box);
}

bool ValidateNumericKey(std::string_view text, char32_t key, bool textSelected, double minimum,
                        double maximum, bool allowDecimal, UserPrompt& prompt) {
    // Backspace skips every check, including the range, so a box can be emptied even when the
    // shorter text would be below the minimum.
    if (key == kBackspaceKey) {
        return true;
    }
    if (key == U'.' && !allowDecimal) {
        prompt.Notify("Only integer data is allowed.");
        return false;
    }
    // With the text selected the key replaces it, so the candidate is the key alone; unselected
    // "007" with key '5' tests "0075", which reads 75.
    const std::string candidate = (textSelected ? std::string() : std::string(text)) + KeyText(key);
    double value = 0;
    if (!ParseNumber(candidate, value)) {
        prompt.Notify("Only numeric data is allowed.");
        return false;
    }
    if (value < minimum) {
        prompt.Notify("The minimum value allowed is " + FormatLimit(minimum) + ".");
        return false;
    }
    if (value > maximum) {
        prompt.Notify("The maximum value allowed is " + FormatLimit(maximum) + ".");
        return false;
    }
    return true;
}

std::string RowBoxTexts::Text(const ImportSettings& settings, RowBox box) const {
    // A typed text is shown only while it still reads the stored row: typed "07" with row 7 shows
    // "07", but once the row becomes 8 elsewhere the box shows "008".
    const auto& typed = typed_[static_cast<std::size_t>(box)];
    const int value = RowValue(settings, box);
    return typed && ValueOfText(*typed) == value ? *typed : FormatRowNumber(value);
}

bool RowBoxTexts::TypeKey(ImportSettings& settings, RowBox box, char32_t key, bool textSelected,
                          UserPrompt& prompt) {
    // Starts from what the box shows now, so the first key after a formatted "003" appends to
    // "003" unless the text is selected.
    std::string text = Text(settings, box);
    const RowBoxRange range = RangeOf(box);
    if (!ValidateNumericKey(text, key, textSelected, range.minimum, range.maximum, false, prompt)) {
        return false;
    }
    if (key == kBackspaceKey) {
        if (textSelected) {
            text.clear();
        } else if (!text.empty()) {
            text.pop_back();
        }
    } else {
        text = (textSelected ? std::string() : text) + KeyText(key);
    }
    // A text that reads no number, such as an empty one, stores 0.
    const int value = ValueOfText(text);
    RowValue(settings, box) = value;
    typed_[static_cast<std::size_t>(box)] = std::move(text);
    // A heading row typed in moves the rows after it as its spinner would.
    if (box == RowBox::FirstHeading) {
        // Only a raise is needed here; a first heading row typed below the last leaves the last
        // where it is.
        settings.headingLast = std::max(settings.headingLast, value);
    }
    // After either heading box the start row is pushed to at least last + 1 and capped at 1000:
    // last 5 with start 3 gives 6, and last 999 gives 1000.
    if (box != RowBox::StartRow) {
        settings.startRow = std::min(std::max(settings.startRow, settings.headingLast + 1),
                                     RangeOf(RowBox::StartRow).maximum);
    }
    return true;
}

void RowBoxTexts::Leave(ImportSettings& settings, RowBox box) {
    // Dropping the typed text makes Text fall back to the three-digit form.
    typed_[static_cast<std::size_t>(box)].reset();
    // TypeKey does not clamp the last heading row to the first, so typing may leave it below;
    // leaving either heading box restores last >= first.
    if (box != RowBox::StartRow && settings.headingLast < settings.headingFirst) {
        settings.headingLast = settings.headingFirst;
    }
}

bool SpinRowBox(ImportSettings& settings, RowBox box, int value) {
    const RowBoxRange range = RangeOf(box);
    // Clamped first, so a spinner value beyond the range acts like the range's end.
    value = std::clamp(value, range.minimum, range.maximum);
    RowValues v = ValuesOf(settings);
    const int oldStart = v.start;
    switch (box) {
        case RowBox::FirstHeading:
            // Stepping a set first heading row to 0: with last 0 or 1 both become 0 (no headings);
            // with last 2 or more the first stops at 1, e.g. first 1 and last 3 stays first 1.
            if (value == 0 && v.first != 0) {
                // Headings end only when at most one heading row is left.
                if (v.last <= 1) {
                    v.first = 0;
                    v.last = 0;
                } else {
                    v.first = 1;
                }
            } else {
                v.first = value;
                v.last = std::max(v.last, v.first);
            }
            break;
        case RowBox::LastHeading:
            // The last heading row cannot go below the first: with first 4, spinning last to 2
            // gives 4.
            v.last = std::max(value, v.first);
            break;
        case RowBox::StartRow:
            v.start = value;
            break;
    }
    // Applied after every box, so this can undo a start row spun down: last 5 with start spun to 3
    // gives 6. Since the last heading row is at most 999, the start row stays within 1000.
    v.start = std::max(v.start, v.last + 1);
    StoreValues(settings, v);
    // True only for a net decrease compared with the start row before the spin.
    return v.start < oldStart;
}

bool CheckImportRows(const ImportSettings& settings, UserPrompt& prompt) {
    const RowValues v = ValuesOf(settings);
    // Typing in the start row box does not push it past the headings, so these rules are checked
    // again here.
    if (v.last < v.first) {
        prompt.Notify(
            "The starting row for headers must be less than or equal to the last row of headers");
        return false;
    }
    if (v.start <= v.last) {
        prompt.Notify(
            "The starting row for data import must be greater than the last row of headers");
        return false;
    }
    return true;
}

// ---- Column breaks ----

bool AddColumnBreak(ImportSettings& settings, int column) {
    std::vector<int>& breaks = settings.columnBreaks;
    // The count limit is tested before the duplicate search, so a full list refuses even a column
    // already there.
    if (column < 1 || column > FileOp::kMaxLineLength ||
        static_cast<int>(breaks.size()) >= kMaxColumnBreaks) {
        return false;
    }
    // One lower_bound on the sorted list finds both a duplicate and the insertion point: breaks
    // {5, 12} with column 8 become {5, 8, 12}.
    const auto at = std::lower_bound(breaks.begin(), breaks.end(), column);
    if (at != breaks.end() && *at == column) {
        return false;
    }
    breaks.insert(at, column);
    return true;
}

// ---- Reading ----

std::string DisplayDataText(std::istream& in, int lines) {
    // Room for the longest line a data file may have, four bytes a character.
    constexpr std::size_t kKeep = static_cast<std::size_t>(FileOp::kMaxLineLength) * 4;
    std::string bytes;
    std::string line;
    // Stops at `lines` lines or at the end of the data, whichever comes first; every line read,
    // including the last, gets CR LF.
    for (int shown = 0; shown < lines && ReadRawLine(in, line, kKeep); ++shown) {
        bytes += line;
        bytes += kCrLf;
    }
    std::string text = DataFileText(bytes);
    // Only a hard stream failure (badbit) adds the error line; reaching the end of the file sets
    // eof and fail, not bad.
    if (in.bad()) {
        text += kErrorReadingFile;
        text += kCrLf;
    }
    return text;
}

std::string DisplayDataFile(const std::string& path, int lines) {
    // Binary mode keeps CR bytes, so ReadRawLine sees every line end itself.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return std::string(kErrorReadingFile) + kCrLf;
    }
    return DisplayDataText(in, lines);
}

// ---- Preview grids ----

std::string FormatGridValue(double value) {
    // Only the positive side tests 1,000,000, so -2000000 takes the fixed pattern, while tiny
    // values of either sign take the exponent form; zero is fixed.
    const bool exponent = value >= 1000000.0 || (value != 0.0 && std::fabs(value) <= 0.00001);
    return FormatPattern(value, exponent ? "0.00E+00" : "######0.0####");
}

namespace {

// Widths of the grid's columns from the texts they hold.
void FitColumns(DataGrid& grid) {
    // Every column starts at 800 twips and widens to 120 per character, so a 10-character cell
    // gives 1200; every row has row 0's width, so index i stays in range.
    grid.columnWidths.assign(static_cast<std::size_t>(grid.ColumnCount()), 800);
    for (const auto& cells : grid.cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            grid.columnWidths[i] = std::max(grid.columnWidths[i], 120 * CharacterCount(cells[i]));
        }
    }
}

DataGrid GridOf(const DataCollection& data, int orientation, int maxLines) {
    // A negative limit shows no data, only the empty corner cell.
    maxLines = std::max(maxLines, 0);
    const int rows = std::min(data.RowCount(), maxLines);
    // With series in columns every data column is shown and only rows are limited; turned, both
    // are limited by maxLines.
    const int columns =
        orientation == 1 ? data.ColumnCount() : std::min(data.ColumnCount(), maxLines);

    DataGrid grid;
    // Series in columns: data rows down, data columns across; in rows the table turned.
    const bool turned = orientation != 1;
    const int down = turned ? columns : rows;
    const int across = turned ? rows : columns;
    // One extra row and column hold the headings, so grid indices from 1 line up with the 1-based
    // data accessors and cell [0][0] stays empty.
    grid.cells.assign(static_cast<std::size_t>(down) + 1,
                      std::vector<std::string>(static_cast<std::size_t>(across) + 1));
    for (int i = 1; i <= across; ++i) {
        grid.cells[0][static_cast<std::size_t>(i)] =
            turned ? data.RowNameAt(i) : data.ColumnNameAt(i);
    }
    for (int j = 1; j <= down; ++j) {
        auto& cells = grid.cells[static_cast<std::size_t>(j)];
        cells[0] = turned ? data.ColumnNameAt(j) : data.RowNameAt(j);
        for (int i = 1; i <= across; ++i) {
            cells[static_cast<std::size_t>(i)] =
                FormatGridValue(turned ? data.DataAt(i, j) : data.DataAt(j, i));
        }
    }
    return grid;
}

}  // namespace

DataGrid PopulateDataGrid(DataCollection& data, int orientation, int maxLines) {
    DataGrid grid = GridOf(data, orientation, maxLines);
    FitColumns(grid);
    data.SetRow(1);
    data.SetColumn(1);
    return grid;
}

DataGrid SeriesGrid(const ChartSession& session, int maxLines) {
    const int orientation = session.Definition().ChartOrientation();
    // Built from the file table, not from the chart's data sets.
    DataGrid grid = GridOf(session.FileTable(), orientation, maxLines);
    // Split data: the rows of the first data set.
    if (orientation == 1 && session.Second().RowCount() > 0) {
        grid.cells.resize(std::min(grid.cells.size(),
                                   static_cast<std::size_t>(session.Primary().RowCount()) + 1));
    }
    const int across = grid.ColumnCount() - 1;
    const int down = grid.RowCount() - 1;
    // Indexed by grid column from 1; entry 0 stays false.
    grid.seriesShown.assign(static_cast<std::size_t>(std::max(across, 0)) + 1, false);
    // The chart's own names: the definition file's, or the user's.
    const std::vector<int> shown = session.ShownSeries();
    // shown[k] is a file series number and its chart name is series name k + 1; numbers beyond the
    // grid's columns are skipped.
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const int n = shown[k];
        if (n <= across) {
            grid.seriesShown[static_cast<std::size_t>(n)] = true;
            grid.cells[0][static_cast<std::size_t>(n)] =
                session.SeriesName(static_cast<int>(k) + 1);
        }
    }
    // Point names replace the left headings only for rows present in both the grid and the chart.
    for (int j = 1; j <= std::min(down, session.PointCount()); ++j) {
        grid.cells[static_cast<std::size_t>(j)][0] = session.PointName(j);
    }
    FitColumns(grid);
    return grid;
}

// ---- What a data file shows ----

std::optional<Delimiter> PresetDelimiter(const ImportSettings& import) {
    // Requires the delimited layout and exactly one ticked delimiter; when that one is none of the
    // four listed, the loop finds nothing.
    if (!import.Delimited() || import.delimiters.Count() != 1) {
        return std::nullopt;
    }
    for (const Delimiter d :
         {Delimiter::Comma, Delimiter::Semicolon, Delimiter::Tab, Delimiter::Space}) {
        if (import.delimiters.Has(d)) {
            return d;
        }
    }
    return std::nullopt;
}

FoundImport FindImportSettings(ChartSession& session, ProgramContext& program) {
    FoundImport found;
    ImportSettings& import = session.Definition().import;
    // The current settings only supply the tie-break delimiter here; they are replaced below when
    // the guess yields settings.
    found.guess =
        DetectImport(FirstLines(session.DataFileHead(kDetectLines)), PresetDelimiter(import));
    found.defaultValue = program.options.DefaultValue();
    const std::optional<ImportSettings> settings = found.guess.Settings();
    // Without usable settings the import stays as it was, and the result holds only the guess and
    // the default value.
    if (!settings) {
        return found;
    }
    import = *settings;
    found.read = session.LoadData(program, false, true);
    if (!found.read) {
        // When reading fails, seriesCount, the left-out lists and emptyFields keep their zero and
        // empty values.
        return found;
    }
    const DataCollection& table = session.FileTable();
    found.seriesCount = session.FileSeriesCount();
    const std::vector<int> shown = session.ShownSeries();
    for (int n = 1; n <= found.seriesCount; ++n) {
        // Each file series missing from the shown numbers is listed with its name, taken from the
        // side the orientation uses; binary_search needs ShownSeries in ascending order.
        if (!std::binary_search(shown.begin(), shown.end(), n)) {
            found.leftOut.push_back(n);
            found.leftOutNames.push_back(session.Definition().ChartOrientation() == 1
                                             ? table.ColumnNameAt(n)
                                             : table.RowNameAt(n));
        }
    }
    found.emptyFields = session.EmptyFieldsShown();
    return found;
}

std::string EmptyFieldsNote(int count, double value) {
    // Singular only for exactly 1, so 0 reads "0 empty fields read as".
    return std::to_string(count) +
           (count == 1 ? " empty field read as " : " empty fields read as ") + FormatPlain(value);
}

std::string FoundLine(const FoundImport& found) {
    const ImportGuess& g = found.guess;
    std::string line = "Found in the file: ";
    if (!g.Found()) {
        // With no reading found, the line names only what was missing, without rows or fields.
        return line + (g.digitsFound ? "no delimiter and no columns of numbers" : "no numbers");
    }
    if (g.delimiter) {
        // A named Other delimiter takes precedence over the delimiter's own name.
        const std::string_view other = OtherDelimiterName(g.otherDelimiter);
        line += std::string(other.empty() ? DelimiterName(*g.delimiter) : other) + " delimiter";
        if (g.consecutive) {
            line += " (runs as one)";
        }
    } else {
        line += "fixed-width columns (breaks at ";
        for (std::size_t i = 0; i < g.columnBreaks.size(); ++i) {
            line += (i > 0 ? ", " : "") + std::to_string(g.columnBreaks[i]);
        }
        line += ")";
    }
    if (g.decimalComma) {
        line += ", decimal comma";
    }
    // Heading row 0 means no headings, so the heading part is left out.
    if (g.headingRow > 0) {
        line += ", heading row " + std::to_string(g.headingRow);
        if (g.headingsNameEveryColumn) {
            line += " naming every column";
        }
    }
    line += ", data from row " + std::to_string(g.startRow);
    if (found.emptyFields > 0) {
        line += "; " + EmptyFieldsNote(found.emptyFields, found.defaultValue);
    }
    if (!found.leftOut.empty()) {
        line += found.leftOut.size() == 1 ? "; no numbers in column " : "; no numbers in columns ";
        for (std::size_t i = 0; i < found.leftOut.size(); ++i) {
            const std::string number = std::to_string(found.leftOut[i]);
            const std::string& name = found.leftOutNames[i];
            line += (i > 0 ? ", " : "") + number;
            // A name is added only when it is not blank and differs from "Column n": columns 3 and
            // 5 named "Column 3" and "Notes" give "3, 5 (Notes): left out".
            if (!TrimSpaces(name).empty() && name != "Column " + number) {
                line += " (" + name + ")";
            }
        }
        line += ": left out";
    }
    return line;
}

std::string WhyNoChart(const ChartSession& session) {
    // The no-numbers reason is checked first, so data without numbers never reports the series
    // reason.
    if (!session.LastRead().AnyNumber()) {
        return "The data lines of " + session.Definition().dataFileName +
               " hold no numbers: there is nothing to chart. Check the delimiter and the row "
               "where the data starts.";
    }
    if (session.SeriesCount() < 1) {
        return "Every series of " + session.Definition().dataFileName +
               " is left out of the chart: choose at least one.";
    }
    return {};
}

}  // namespace plotvane
