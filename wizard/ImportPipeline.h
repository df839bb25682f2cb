// The rules of the wizard's import steps: presets by data file type, the heading band and start
// row boxes with their spinners, the raw view of the file's first lines and the preview grids.
// The wizard window only shows what these produce; everything here works on the chart
// definition's ImportSettings. Loading the data is the chart session's (ChartSession::LoadData).
#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/FileOp.h"
#include "data/ImportDetect.h"
#include "data/ImportSettings.h"

namespace plotvane {

class ChartSession;
class DataCollection;
class UserPrompt;
struct ProgramContext;

// ---- Data file types ----

enum class DataFileType { Text, Csv, Ascii, Prn };

inline constexpr std::string_view kDataFileNameMessage =
    "Data file names must be *.txt, *.csv, *.asc or *.prn";

// The type of a data file name ending in ".txt", ".csv", ".asc" or ".prn" in any letter case.
std::optional<DataFileType> DataFileTypeOf(std::string_view path);

// The parse presets of a picked data file: comma, semicolon, tab and space cleared (Other keeps
// its state), delimited layout, then CSV ticks comma, PRN selects fixed width, TXT and ASC tick
// tab. A name that is not a data file name shows kDataFileNameMessage and changes nothing.
bool ApplyDataFilePreset(std::string_view path, ImportSettings& settings, UserPrompt& prompt);

// `folder` followed by `name`, with a '/' between them when the folder does not end in one.
std::string JoinFolder(std::string_view folder, std::string_view name);

// The user picked `path` as the data file (it exists): the presets as above, DataFileName, and
// for a new chart the definition file SaveDirectory + name + ".vrd" and the world file
// ChartOutputDirectory + name + ".wrl", with the data file's name without its last extension
// (ChartNameOf). False, with nothing changed, for a name that is not a data file name.
bool ApplyDataFileChoice(ChartSession& session, ProgramContext& program, const std::string& path);

// ---- What a data file shows ----

// What was found when a data file was picked: the guess from its first lines and, with the file
// read by the settings found, the columns left out and the empty fields.
struct FoundImport {
    ImportGuess guess;
    bool read = false;  // the file was read with the settings found
    // Columns without a number in any data line, left out of the chart, and their names.
    std::vector<int> leftOut;
    std::vector<std::string> leftOutNames;
    int seriesCount = 0;  // series of the file's table
    int emptyFields = 0;  // in the columns shown
    double defaultValue = 1;

    bool operator==(const FoundImport&) const = default;
};

// The delimiter the file type's presets in `import` tick, which wins a tie in the detection;
// none for the fixed-width layout or when several are ticked.
std::optional<Delimiter> PresetDelimiter(const ImportSettings& import);

// Judges the first lines of the session's data file (DetectImport, with the delimiter of the
// file type first on a tie). When it finds how to read them, the import settings become those
// found and the file is read once with them, without questions, which leaves out the columns
// without numbers and counts the empty fields.
FoundImport FindImportSettings(ChartSession& session, ProgramContext& program);

// What was found, in one line: "Found in the file: semicolon delimiter, decimal comma, heading
// row 1, data from row 2", then the empty fields and the columns left out.
std::string FoundLine(const FoundImport& found);

// "12 empty fields read as 1"; "1 empty field read as 0".
std::string EmptyFieldsNote(int count, double value);

// Why the session's data makes no chart: no number in its data lines, or every series left
// out; "" when it makes one.
std::string WhyNoChart(const ChartSession& session);

// ---- Heading band and start row ----

// The three row boxes: first heading row (0-998, 0 = no headings), last heading row (0-999) and
// start row (1-1000).
enum class RowBox { FirstHeading, LastHeading, StartRow };

struct RowBoxRange {
    int minimum;
    int maximum;
};
RowBoxRange RangeOf(RowBox box);

inline constexpr char32_t kBackspaceKey = 8;

// A row number with at least three digits: 7 -> "007".
std::string FormatRowNumber(int value);

// The row a box stands for.
int& RowValue(ImportSettings& settings, RowBox box);
int RowValue(const ImportSettings& settings, RowBox box);

// Whether `key` may be typed into a box holding `text`. Backspace is always accepted. The text
// tested is `text` followed by the key, or the key alone when the box's text is selected. A
// refusal shows "Only integer data is allowed." (a "." without allowDecimal), "Only numeric data
// is allowed.", "The minimum value allowed is <min>." or "The maximum value allowed is <max>.".
bool ValidateNumericKey(std::string_view text, char32_t key, bool textSelected, double minimum,
                        double maximum, bool allowDecimal, UserPrompt& prompt);

// What the three row boxes show: their rows with three digits, except a box the user is typing
// into, which shows what was typed until it is left or its row is changed otherwise.
class RowBoxTexts {
  public:
    std::string Text(const ImportSettings& settings, RowBox box) const;

    // A key typed into a box: validated as above (integers in the box's range); an accepted key
    // changes the box's text (backspace drops the last character, or all of a selected text) and
    // the row becomes the number the text reads, 0 while it reads none. A heading row typed in
    // raises the last heading row and the start row after it as the spinners do.
    bool TypeKey(ImportSettings& settings, RowBox box, char32_t key, bool textSelected,
                 UserPrompt& prompt);

    // Leaving a box: it shows its row with three digits again; leaving either heading box with
    // the last heading row below the first sets it to the first.
    void Leave(ImportSettings& settings, RowBox box);

    // Every box shows its row again.
    void Clear() { typed_ = {}; }

  private:
    std::array<std::optional<std::string>, 3> typed_;
};

// A spinner moved box `box` to `value` (clamped to the box's range). The spinners keep the first
// heading row at most the last and the start row after the last: raising the last heading row
// to the start row - 1 or beyond raises the start row to last + 1; raising the first above the
// last raises the last with it; the first goes from 1 down to 0 only while the last is at most
// 1, which then becomes 0 too; the last cannot go below the first; the start row cannot go down
// to the last or below. Returns true when the start row went down (the file view is refreshed).
bool SpinRowBox(ImportSettings& settings, RowBox box, int value);

// The checks when the wizard leaves the data-parsing step forward: false, after the message,
// when the last heading row is below the first or the start row is not after the last.
bool CheckImportRows(const ImportSettings& settings, UserPrompt& prompt);

// ---- Column breaks ----

// As many breaks as the column-break control can mark.
inline constexpr int kMaxColumnBreaks = 71;

// Adds a fixed-width column break after `column` characters, keeping the breaks ascending and
// without duplicates. Refused (false) for a column below 1 or beyond the longest line a data
// file may have, for one already there and when kMaxColumnBreaks are set.
bool AddColumnBreak(ImportSettings& settings, int column);

// ---- Reading ----

inline constexpr std::string_view kErrorReadingFile = "Error reading file";

// The text the data file view shows: the first `lines` lines of the data, each followed by
// CR LF, decoded like a data file. A failed read appends "Error reading file" and CR LF. Lines
// longer than a data file's longest allowed line are cut there.
std::string DisplayDataText(std::istream& in, int lines);
// The same for a file; a file that cannot be opened shows just the error line.
std::string DisplayDataFile(const std::string& path, int lines);

inline constexpr std::string_view kSplitNeedsFourRows =
    "You must have at least four rows of data to split the file.";

// ---- Preview grids ----

// The cells of a preview grid: row 0 holds the headings across, column 0 the headings down, and
// column widths in twips (120 per character of the column's longest text, at least 800).
struct DataGrid {
    std::vector<std::vector<std::string>> cells;  // [row][column]
    std::vector<int> columnWidths;
    // For a grid of the file's series across: whether the chart shows the series of grid column
    // i (from 1; entry 0 unused); empty for other grids.
    std::vector<bool> seriesShown;

    int RowCount() const { return static_cast<int>(cells.size()); }
    int ColumnCount() const { return cells.empty() ? 0 : static_cast<int>(cells.front().size()); }
};

// A value as the grids show it: "0.00E+00" when v >= 1,000,000 or 0 < |v| <= 0.00001,
// "######0.0####" otherwise.
std::string FormatGridValue(double value);

// The grid for `data`: series in columns (orientation 1) shows at most `maxLines` data rows with
// the column names on top and the row names on the left; series in rows (0) shows the table
// turned, at most `maxLines` data rows across and `maxLines` data columns down. Both cursors of
// the data set are set to 1.
DataGrid PopulateDataGrid(DataCollection& data, int orientation, int maxLines);

// The grid of the session's data file as a chart reads it: every series of the file's table
// across, each with whether the chart shows it, the data points down, named as the chart names
// them; at most `maxLines` of each as above.
DataGrid SeriesGrid(const ChartSession& session, int maxLines);

}  // namespace plotvane
