/*
 * Checks how DetectImport judges the first lines of a text file and how the ImportGuess it returns
 * reads that file back. Expected guesses are built with small helpers that fill only the fields a
 * case cares about, so equality compares whole guesses. Settings() turns a guess into
 * ImportSettings, and FileOp then reads the text into a DataCollection. The tests check names and
 * numbers where a person would expect them, and how FirstLines cuts text into lines. Row numbers
 * in a guess count from 1, and a heading of 0 means no heading row.
 */
#include "data/ImportDetect.h"

#include <gtest/gtest.h>

#include "base/Helpers.h"
#include "base/ProgOptions.h"
#include "data/DataCollection.h"
#include "data/FileOp.h"
#include "tests/support/ScriptedPrompt.h"

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace plotvane {

// gtest finds this printer by argument-dependent lookup in the type's namespace and uses it in
// failure messages. A mismatched guess therefore shows its delimiter, breaks, rows and flags
// instead of raw bytes.
void PrintTo(const ImportGuess& g, std::ostream* os) {
    *os << "{delimiter " << (g.delimiter ? DelimiterName(*g.delimiter) : "none") << g.otherDelimiter
        << (g.consecutive ? " runs" : "") << ", breaks";
    for (const int b : g.columnBreaks) {
        *os << " " << b;
    }
    *os << (g.decimalComma ? ", decimal comma" : "") << ", start " << g.startRow << ", heading "
        << g.headingRow << (g.headingsNameEveryColumn ? " (every column)" : "")
        << (g.digitsFound ? ", digits" : ", no digits") << "}";
}

namespace {

// Builds the expected guess for a delimited file. Every found guess here has digits, and only a
// space delimiter treats runs of delimiters as one.
ImportGuess Found(Delimiter delimiter, int start, int heading, bool decimalComma = false,
                  bool everyColumn = false) {
    ImportGuess g;
    g.delimiter = delimiter;
    // Runs count only for spaces, so "4  5  6" gives three fields, while an empty field between
    // two commas stays a field.
    g.consecutive = delimiter == Delimiter::Space;
    g.decimalComma = decimalComma;
    g.startRow = start;
    g.headingRow = heading;
    g.headingsNameEveryColumn = everyColumn;
    g.digitsFound = true;
    return g;
}

// Like Found with the Other delimiter, and it carries the character itself, for example ":" or
// "|".
ImportGuess FoundOther(std::string character, int start, int heading) {
    ImportGuess g = Found(Delimiter::Other, start, heading);
    g.otherDelimiter = std::move(character);
    return g;
}

// A fixed-width guess has no delimiter, only the offsets where columns begin; it still records the
// start and heading rows.
ImportGuess FoundColumns(std::vector<int> breaks, int start, int heading, bool everyColumn) {
    ImportGuess g;
    g.columnBreaks = std::move(breaks);
    g.startRow = start;
    g.headingRow = heading;
    g.headingsNameEveryColumn = everyColumn;
    g.digitsFound = true;
    return g;
}

// No delimiter and no breaks. `digits` tells apart text holding digits that no layout could split
// from text with no digits at all.
ImportGuess NoneFound(bool digits) {
    ImportGuess g;
    g.digitsFound = digits;
    return g;
}

// One table of cases, each pairing some lines and an optional preferred delimiter with the
// complete guess expected.
TEST(ImportDetect, JudgesTheLinesAsAReaderWould) {
    using enum Delimiter;
    // `preferred` does not force the result: several cases prefer Tab yet expect Space, and
    // "Prices 2024" shows a title containing a number still counted as a title.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::optional<Delimiter> preferred;
        ImportGuess expected;
    };
    // Breaks are 0-based character offsets where a column starts. In "Station    Jan  Feb",
    // "Station" plus four blanks fills offsets 0 to 10, so "Jan" starts at 11. "Jan" plus two
    // blanks ends at 15, so "Feb" starts at 16, giving {11, 16}.
    const std::vector<Case> cases = {
        {"heading and comma data",
         {"Quarter,North,South,East,West", "Q1 2023,120,95,140,80", "Q2 2023,135,102,150,92"},
         Comma,
         Found(Comma, 2, 1)},
        {"comment line, heading row and empty fields",
         {"# Data source: Eurostat, 2023", "Region,North,South,East", "Q1,1,,3", "Q2,,2,4",
          "Q3,5,6,"},
         Comma,
         Found(Comma, 3, 2)},
        {"title with a comma and a number, blank lines",
         {"Sales report, 2023", "", "Region,N,S,E", "", "Q1,1,2,3", "Q2,4,5,6"},
         std::nullopt,
         Found(Comma, 5, 3)},
        {"space matrix with a quoted heading row without a corner",
         {"\"V1\" \"V2\" \"V3\"", "\"1\" 100 100 101", "\"2\" 101 101 102", "\"3\" 102 102 103"},
         Tab,
         Found(Space, 2, 1, false, true)},
        {"a name for every field of lines without row names",
         {"Latitude,Longitude,Temp", "59.9,10.7,5.5", "40.4,-3.7,15.0"},
         Comma,
         Found(Comma, 2, 1, false, true)},
        {"a tab at the end of every line but the heading's",
         {"Month\tA\tB", "Jan\t1\t2\t", "Feb\t3\t4\t"},
         Tab,
         Found(Tab, 2, 1)},
        {"a tab at the end of every line",
         {"Month\tA\tB\t", "Jan\t1\t2\t", "Feb\t3\t4\t"},
         Tab,
         Found(Tab, 2, 1)},
        {"space matrix without names or heading",
         {"1 2 3", "4  5  6", " 7 8 9 "},
         Tab,
         Found(Space, 1, 0)},
        {"semicolons and decimal points",
         {"Region;Q1;Q2", "North;1.5;2.25", "South;3;4.75"},
         Comma,
         Found(Semicolon, 2, 1)},
        {"semicolons, decimal commas and thousands",
         {"Region;Q1;Q2", "North;1.234,5;2,25", "South;3;4,75"},
         Comma,
         Found(Semicolon, 2, 1, true)},
        {"tabs and decimal commas",
         {"Month\tOslo\tMadrid", "Jan\t-4,3\t6,3", "Feb\t-4\t7,9"},
         Tab,
         Found(Tab, 2, 1, true)},
        {"tab file with a name column",
         {"Month\tOslo\tMadrid\tCairo", "Jan\t-4.3\t6.3\t14.0", "Feb\t-4.0\t7.9\t15.2"},
         Tab,
         Found(Tab, 2, 1)},
        {"comma and blank",
         {"Name, A, B", "North, 120, 95", "South, 1, 2"},
         std::nullopt,
         Found(Comma, 2, 1)},
        {"aligned columns",
         {"Month     Bergen    Lyon", "Jan          190      54", "Feb  152  47"},
         std::nullopt,
         Found(Space, 2, 1)},
        {"fixed width with blanks in the names",
         {"Station    Jan  Feb", "Bergen N   190  152", "Lyon S      54   47",
          "Perth W     13   12"},
         std::nullopt,
         FoundColumns({11, 16}, 2, 1, false)},
        {"fixed width without row names, a title and a rule",
         {"Rainfall", "  2019   2020", "------------", " 190.5  152.0", "  54.25  47.0"},
         std::nullopt,
         Found(Space, 4, 2)},
        {"fixed width with blanks in the names and a column of text",
         {"Station   Code  Jan", "North Hill  BN1   190", "South Bay   LS2    54",
          "Perth W     PW3    13"},
         std::nullopt,
         FoundColumns({10, 16}, 2, 1, false)},
        {"fixed width without blanks",
         {"BERGEN0190015201700", "LYON  0054004700570"},
         std::nullopt,
         NoneFound(true)},
        {"no numbers", {"# notes", "North,South", "East,West"}, Comma, NoneFound(false)},
        {"empty", {}, Comma, NoneFound(false)},
        {"one number a line: the file type decides",
         {"Value", "5", "6"},
         Comma,
         Found(Comma, 2, 0)},
        {"a rule line under the heading",
         {"Month,Oslo,Madrid", "#####", "Jan,-4.3,6.3", "Feb,-4.0,7.9"},
         Comma,
         Found(Comma, 3, 1)},
        {"a dashed rule line under the heading",
         {"Month  Oslo  Madrid", "-----  ----  ------", "Jan    -4.3  6.3", "Feb    -4.0  7.9"},
         Tab,
         Found(Space, 3, 1)},
        {"a title above a comment heads nothing",
         {"Station readings, 2023", "# from the log", "Jan,-4.3,6.3", "Feb,-4.0,7.9"},
         Comma,
         Found(Comma, 3, 0)},
        {"a heading of years",
         {"Station,2019,2020,2021", "North,12,13,14", "South,15,16,17"},
         Comma,
         Found(Comma, 2, 1)},
        {"years without a corner over lines without names",
         {"2019;2020", "12,5;13", "15;16,25"},
         Comma,
         Found(Semicolon, 2, 1, true, true)},
        {"lines of years are data",
         {"Start,End", "a,1990,1995", "b,2001,2004"},
         Comma,
         Found(Comma, 2, 1, false, true)},
        {"colon-separated system table",
         {"root:x:0:0:root:/root:/bin/bash", "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin",
          "bin:x:2:2:bin:/bin:/usr/sbin/nologin"},
         Tab,
         FoundOther(":", 1, 0)},
        {"bar-separated table with a rule",
         {"| Town | Jan | Feb |", "|------|-----|-----|", "| Oslo | -4.3 | -4.0 |",
          "| Lyon | 3.1 | 4.4 |"},
         std::nullopt,
         FoundOther("|", 3, 1)},
        {"times do not make the colon a delimiter",
         {"Time,Value", "12:30,5", "12:45,6"},
         Comma,
         Found(Comma, 2, 1)},
        {"a title with a number over a table of names and numbers",
         {"Prices 2024", "Day,Open,Close,Market", "Mon,10,,NYSE", "Tue,,12,NYSE"},
         Comma,
         Found(Comma, 3, 2)},
        {"empty fields and text before a line of mostly numbers",
         {"Day,Open,Close,Market", "Mon,10,,NYSE", "Tue,,12,NYSE", "Wed,11,13,NYSE"},
         Comma,
         Found(Comma, 2, 1)},
        {"a column of text among numbers",
         {"Name,Code,Town", "North,12,Oslo", "South,14,Lyon"},
         Comma,
         Found(Comma, 2, 1)},
        {"a footer does not stop the data",
         {"x,a,b", "r1,1,2", "r2,3,4", "Total: see notes"},
         Comma,
         Found(Comma, 2, 1)},
    };
    // The case's description is streamed after the check, so a failure names the case that broke.
    for (const Case& c : cases) {
        EXPECT_EQ(DetectImport(c.lines, c.preferred), c.expected) << c.what;
    }
}

// The settings of a guess read the file as it was judged: names and numbers in their places.
TEST(ImportDetect, SettingsReadTheFileAsFound) {
    struct Case {
        const char* what;
        std::string text;
        // "Q1|Q2 North:1234.5|2.25" means column names joined by bars, then the first row's name,
        // a colon and its values.
        std::string table;  // column names, then the first row: name and values
    };
    const std::vector<Case> cases = {
        {"title, semicolons and decimal commas",
         "Sales 2023\r\nRegion;Q1;Q2\r\nNorth;1.234,5;2,25\r\n", "Q1|Q2 North:1234.5|2.25"},
        {"aligned columns", "Month  Bergen  Lyon\nJan     190   54\n", "Bergen|Lyon Jan:190|54"},
        {"tabs without a heading", "A\t1\t2\nB\t3\t4\n", "Column 1|Column 2 A:1|2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // FirstLines is called with its default count here. The guess must turn into settings for
        // every case in the table.
        const auto settings = DetectImport(FirstLines(c.text)).Settings();
        ASSERT_TRUE(settings.has_value());
        testing::MemorySettings store;
        testing::ScriptedPrompt prompt;
        ProgOptions options(store, prompt, "/tmp/");
        DataCollection data;
        // ReadText returns false when the text cannot be read under these settings, and the case
        // stops there.
        ASSERT_TRUE(FileOp(data, options, prompt, *settings).ReadText(c.text));
        std::string table;
        // DataCollection counts columns and rows from 1.
        for (int column = 1; column <= data.ColumnCount(); ++column) {
            table += (column > 1 ? "|" : "") + data.ColumnNameAt(column);
        }
        // Title and heading lines are skipped, so row 1 is the first data row, for example "North"
        // after "Sales 2023" and "Region;Q1;Q2".
        table += " " + data.RowNameAt(1) + ":";
        for (int column = 1; column <= data.ColumnCount(); ++column) {
            char number[32];
            // %g prints 1234.5 and 190 without trailing zeros. So "1.234,5" read with a decimal
            // comma must come out as 1234.5, the period acting as a thousands mark.
            std::snprintf(number, sizeof number, "%g", data.DataAt(1, column));
            table += (column > 1 ? "|" : "") + std::string(number);
        }
        EXPECT_EQ(table, c.table);
    }
    // A guess with neither a delimiter nor breaks yields no settings; this is the same digit run
    // that NoneFound(true) expects in the table above.
    EXPECT_EQ(DetectImport(FirstLines("BERGEN0190015201700\nLYON  0054004700570")).Settings(),
              std::nullopt);
}

// Fixed-width columns found read the table with names and numbers where they belong.
TEST(ImportDetect, FixedWidthColumnsFoundReadTheTable) {
    // Names such as "Bergen N" hold a blank, so only fixed widths can keep them whole. The breaks
    // {11, 16} put the names in the row-name column and "Jan" and "Feb" over the numbers.
    const std::string text =
        "Station    Jan  Feb\nBergen N   190  152\nLyon S      54   47\nPerth W     13   12\n";
    const auto settings = DetectImport(FirstLines(text)).Settings();
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->layout, FileLayout::FixedWidth);
    testing::MemorySettings store;
    testing::ScriptedPrompt prompt;
    ProgOptions options(store, prompt, "/tmp/");
    DataCollection data;
    ASSERT_TRUE(FileOp(data, options, prompt, *settings).ReadText(text));
    ASSERT_EQ(data.ColumnCount(), 2);
    // Fixed-width fields keep their padding, so names are trimmed before they are compared.
    EXPECT_EQ(TrimSpaces(data.ColumnNameAt(1)), "Jan");
    EXPECT_EQ(TrimSpaces(data.RowNameAt(2)), "Lyon S");
    EXPECT_EQ(data.DataAt(2, 2), 47);
}

TEST(ImportDetect, FirstLinesSplitsAtEveryLineEnd) {
    // "\r\n", a lone "\r" and "\n" each end one line, and an empty line between two ends is kept
    // as "".
    EXPECT_EQ(FirstLines("a\r\nb\rc\n\nd", 10), (std::vector<std::string>{"a", "b", "c", "", "d"}));
    // The second argument caps how many lines come back.
    EXPECT_EQ(FirstLines("a\nb\nc", 2), (std::vector<std::string>{"a", "b"}));
    // A line end at the very end of the text adds no empty line after it, and empty text gives no
    // lines.
    EXPECT_EQ(FirstLines("a\r\n", 10), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(FirstLines("", 10).empty());
}

}  // namespace
}  // namespace plotvane
