#include "data/ImportDetect.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace plotvane {

void PrintTo(const ImportGuess& g, std::ostream* os) {
    *os << "{delimiter " << (g.delimiter ? DelimiterName(*g.delimiter) : "none")
        << (g.consecutive ? " runs" : "") << (g.decimalComma ? ", decimal comma" : "") << ", start "
        << g.startRow << ", heading " << g.headingRow << (g.headingShort ? " (short)" : "")
        << (g.digitsFound ? ", digits" : ", no digits") << "}";
}

namespace {

ImportGuess Found(FieldDelimiter delimiter, int start, int heading, bool decimalComma = false,
                  std::vector<std::string> headings = {}) {
    ImportGuess g;
    g.delimiter = delimiter;
    g.consecutive = delimiter == FieldDelimiter::Space;
    g.decimalComma = decimalComma;
    g.startRow = start;
    g.headingRow = heading;
    g.headingShort = !headings.empty();
    g.headings = std::move(headings);
    g.digitsFound = true;
    return g;
}

ImportGuess NoneFound(bool digits) {
    ImportGuess g;
    g.digitsFound = digits;
    return g;
}

TEST(ImportDetect, JudgesTheLinesAsAReaderWould) {
    using enum FieldDelimiter;
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::optional<FieldDelimiter> preferred;
        ImportGuess expected;
    };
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
         Found(Space, 2, 1, false, {"V1", "V2", "V3"})},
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
         NoneFound(true)},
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
        {"a footer does not stop the data",
         {"x,a,b", "r1,1,2", "r2,3,4", "Total: see notes"},
         Comma,
         Found(Comma, 2, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetectImport(c.lines, c.preferred), c.expected) << c.what;
    }
}

TEST(ImportDetect, FirstLinesSplitsAtEveryLineEnd) {
    EXPECT_EQ(FirstLines("a\r\nb\rc\n\nd", 10), (std::vector<std::string>{"a", "b", "c", "", "d"}));
    EXPECT_EQ(FirstLines("a\nb\nc", 2), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(FirstLines("a\r\n", 10), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(FirstLines("", 10).empty());
}

}  // namespace
}  // namespace plotvane
