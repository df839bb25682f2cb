// How to read a data file, judged from its first lines the way a person reading them would:
// which character separates the fields (or where fixed-width columns end), which line holds the
// first data, which one the column headings, and whether the numbers use a decimal comma.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ImportSettings.h"

namespace plotvane {

struct ImportGuess {
    // The delimiter; none when no delimiter splits the lines into names and numbers (a
    // fixed-width file, or a file without numbers).
    std::optional<Delimiter> delimiter;
    // The character of the Other delimiter: ":" or "|".
    std::string otherDelimiter;
    // Without a delimiter: the fixed-width columns found, as column breaks; none when the lines
    // show no columns either.
    std::vector<int> columnBreaks;
    bool consecutive = false;  // runs of blanks separate like one (Space)
    bool decimalComma = false;
    int startRow = 0;    // the first data line, from 1; 0 when there is none
    int headingRow = 0;  // the column headings' line, from 1; 0 when there is none
    // The heading line has a name for every column of values: no heading for the row names,
    // because the data lines have none or the heading is one name short. Its first field then
    // names the first column.
    bool headingsNameEveryColumn = false;
    bool digitsFound = false;  // some line other than a comment holds a digit

    // A delimiter or fixed-width columns were found.
    bool Found() const { return delimiter.has_value() || !columnBreaks.empty(); }

    // The settings that read the file as found: the delimited layout with the delimiter alone
    // (runs of blanks as one for the space), or the fixed-width layout with the breaks; the
    // decimal comma, the heading row and the first data line; the rest as a new chart has them.
    // None when nothing was found.
    std::optional<ImportSettings> Settings() const;

    bool operator==(const ImportGuess&) const = default;
};

// As many lines as the detection looks at.
inline constexpr int kDetectLines = 200;

// The first `count` lines of a text; lines end at CR LF, CR or LF.
std::vector<std::string> FirstLines(std::string_view text, int count = kDetectLines);

// Judges the lines (line 1 first, UTF-8). A data line is one whose fields after the first are
// mostly numbers (or, when no line is, a line of three fields or more holding numbers, as in a
// system table of names and numbers); lines before the first data line (titles, comments
// starting with "#") are skipped, and the line just before it holds the headings when its
// fields are text, also with comment or rule lines ("-----", "=====") in between. A first data
// line of years (whole numbers from 1000 to 2999, rising) over lines that are not is the heading.
// Among the delimiters that read the lines so, the one that reads the most numbers wins; on a
// tie `preferred` (what the file's type presets), then tab, semicolon, comma, space; a decimal
// point before a decimal comma. A colon or a bar is tried when none of these reads the lines,
// and then fixed-width columns of numbers (with row names before them).
ImportGuess DetectImport(const std::vector<std::string>& lines,
                         std::optional<Delimiter> preferred = std::nullopt);

// The option name of a delimiter: "tab", "semicolon", "comma", "space", "other".
std::string_view DelimiterName(Delimiter delimiter);

// The name of an Other delimiter character: "colon" for ":", "bar" for "|"; "" for others.
std::string_view OtherDelimiterName(std::string_view character);

}  // namespace plotvane
