/*
 * Drives FileOp, which reads text into a DataCollection as ImportSettings direct: delimited or
 * fixed-width layouts, text qualifiers, heading lines that name columns, decimal commas,
 * substitutes for bad fields, size limits and text encodings. Each test builds settings with the
 * small helpers, reads through a fresh FileOp into the fixture's primary table, and compares
 * Dump's text rendering of names and values. Bad or empty fields take the default 9 that the
 * fixture stores in the preferences. Messages and questions go to a ScriptedPrompt, whose recorded
 * messages and prompts the tests check and whose scripted inputs they supply.
 */
#include "data/FileOp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/Helpers.h"
#include "base/ProgOptions.h"
#include "data/DataCollection.h"
#include "tests/support/ScriptedPrompt.h"

namespace plotvane {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Gives the shortest text that reads back as the same double, so Dump shows 0.01 and 9 rather than
// long expansions.
std::string Number(double value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Delimited, without a delimiter or a text qualifier.
ImportSettings Plain() {
    // The helpers below start from this, so each test ticks only the delimiters it names.
    ImportSettings settings;
    settings.delimiters = {};
    settings.qualifier = TextQualifier::None;
    return settings;
}

ImportSettings Delimited(bool comma = true, bool consecutive = false) {
    ImportSettings settings = Plain();
    settings.delimiters.Set(Delimiter::Comma, comma);
    // With consecutive set, a run of delimiters acts as one separator, so empty fields vanish
    // instead of taking the default.
    settings.consecutiveDelimiters = consecutive;
    return settings;
}

ImportSettings Fixed(std::vector<int> breaks) {
    ImportSettings settings = Plain();
    settings.layout = FileLayout::FixedWidth;
    // A break is the character count after which a field ends, e.g. {5} splits "Row A 1.5" into
    // "Row A" and " 1.5".
    settings.columnBreaks = std::move(breaks);
    return settings;
}

ImportSettings EveryColumn(ImportSettings settings) {
    // The first heading field then names the first data column instead of standing over the row
    // names.
    settings.headingsNameEveryColumn = true;
    return settings;
}

ImportSettings WithHeading(ImportSettings settings, int first, int last, int start) {
    // Lines first..last are joined per column to make names, and data begins at line start; the
    // tests pass 0, 0 for a read without a heading.
    settings.headingFirst = first;
    settings.headingLast = last;
    settings.startRow = start;
    return settings;
}

// The preferences say: replace bad values by 9 (unless a test asks for the prompt).
class FileOpTest : public ::testing::Test {
  protected:
    FileOpTest()
        : options_(settings_, prompt, fs::temp_directory_path().string() + "/"),
          primary(&options_) {
        // Every bad or empty field below becomes this stored default 9 unless a test switches to
        // the prompt.
        settings_.Set(kAppName, "Options", "Default value", "9");
    }

    // With this setting a bad field raises a question through the prompt instead of taking the
    // default.
    void PromptForBadValues() { settings_.Set(kAppName, "Options", "Invalid data handling", "1"); }

    bool Read(std::string_view text, const ImportSettings& settings) {
        // A new FileOp is made for each read but fills the same primary table, which each read
        // replaces wholly.
        FileOp op(primary, options_, prompt, settings);
        return op.ReadText(text);
    }

    // "[column names]" then one line per row: "name: values".
    std::string Dump() {
        std::string out = "[";
        for (int c = 1; c <= primary.ColumnCount(); ++c) {
            // Moves primary's cursors, because a name is read at the cursor.
            primary.SetColumn(c);
            out += (c > 1 ? "|" : "") + primary.ColumnName();
        }
        out += "]";
        for (int r = 1; r <= primary.RowCount(); ++r) {
            primary.SetRow(r);
            out += "\n" + primary.RowName() + ":";
            for (int c = 1; c <= primary.ColumnCount(); ++c) {
                // DataAt reads by position, so the value loop does not need the cursors.
                out += " " + Number(primary.DataAt(r, c));
            }
        }
        return out;
    }

    testing::MemorySettings settings_;
    testing::ScriptedPrompt prompt;
    ProgOptions options_;
    DataCollection primary;
};

struct ParseCase {
    const char* what;
    ImportSettings settings;
    std::string text;
    std::string table;
};

TEST_F(FileOpTest, ReadsDelimitedLines) {
    ImportSettings doubleQuote = Delimited();
    doubleQuote.qualifier = TextQualifier::DoubleQuote;
    ImportSettings apostrophe = Delimited();
    apostrophe.qualifier = TextQualifier::Apostrophe;
    ImportSettings tabRun = Delimited(false, true);
    tabRun.delimiters.Set(Delimiter::Tab, true);
    ImportSettings pipe = Delimited(false);
    pipe.delimiters.Set(Delimiter::Other, true);
    pipe.otherDelimiter = "|";
    ImportSettings section = pipe;
    section.otherDelimiter = "§";
    ImportSettings twoCharacters = pipe;
    twoCharacters.otherDelimiter = "||";
    ImportSettings pipeUnticked = Delimited(true, true);
    pipeUnticked.otherDelimiter = "|";
    ImportSettings letterE = pipe;
    letterE.otherDelimiter = "e";
    ImportSettings semicolon = Delimited(false);
    semicolon.delimiters.Set(Delimiter::Semicolon, true);

    // The first field becomes the row name unless it is a number; then the row is named "Row N"
    // and the field is data. Without runs an empty field takes the default 9, and with runs it
    // vanishes. A qualifier pair is stripped from a field, but an unpaired qualifier is dropped
    // and the comma after it still splits. An Other delimiter of two characters splits nothing, so
    // "1||2" stays a whole row name.
    const std::vector<ParseCase> cases = {
        {"numbers only", Delimited(), "1,2,3", "[Column 1|Column 2|Column 3]\nRow 1: 1 2 3"},
        {"empty field", Delimited(), "North,1,,3", "[Column 1|Column 2|Column 3]\nNorth: 1 9 3"},
        {"empty field, runs", Delimited(true, true), "North,1,,3",
         "[Column 1|Column 2]\nNorth: 1 3"},
        {"short last field", Delimited(true, true), "10,20,3",
         "[Column 1|Column 2|Column 3]\nRow 1: 10 20 3"},
        {"trailing delimiter", Delimited(), "1,2,", "[Column 1|Column 2|Column 3]\nRow 1: 1 2 9"},
        {"trailing run", Delimited(true, true), "1,2,,,", "[Column 1|Column 2]\nRow 1: 1 2"},
        {"leading delimiter", Delimited(), ",5", "[Column 1]\n: 5"},
        {"qualified name", doubleQuote, "\"a,b\",5", "[Column 1]\na,b: 5"},
        {"qualified values", apostrophe, "x,'1,5','2'", "[Column 1|Column 2]\nx: 9 2"},
        {"unpaired qualifier", doubleQuote, "\"a,b,5", "[Column 1|Column 2]\na: 9 5"},
        {"no qualifier", Delimited(), "\"a\",\"5\"", "[Column 1]\na: 9"},
        {"space beside tab", tabRun, "A\t 1 \t2", "[Column 1|Column 2]\nA: 1 2"},
        {"other character", pipe, "1|2|x", "[Column 1|Column 2|Column 3]\nRow 1: 1 2 9"},
        {"other beyond ASCII", section, "Nord§1§2,5", "[Column 1|Column 2]\nNord: 1 9"},
        {"other character inside numbers", letterE, "1e5e-7",
         "[Column 1|Column 2|Column 3]\nRow 1: 1 5 -7"},
        {"other of two characters", twoCharacters, "1||2", "[Column 1]\n1||2: 9"},
        {"unticked other in a run", pipeUnticked, "1,|,2;3", "[Column 1|Column 2]\nRow 1: 1 9"},
        {"decimal comma is no number", semicolon, "1,5;2.5", "[Column 1]\n1,5: 2.5"},
        {"removed signs", Delimited(), "12%,£5,#3¥", "[Column 1|Column 2|Column 3]\nRow 1: 12 5 3"},
        {"short rows", Delimited(), "1\n2,3\n\nN",
         "[Column 1|Column 2]\nRow 1: 1 9\nRow 2: 2 3\nN: 9 9"},
        {"line ends", Delimited(), "1\r2\r\n3\n\r4",
         "[Column 1]\nRow 1: 1\nRow 2: 2\nRow 3: 3\nRow 4: 4"},
        {"numbers", Delimited(), " -3.5 ,+.5,1e3,1E-2,5.",
         "[Column 1|Column 2|Column 3|Column 4|Column 5]\nRow 1: -3.5 0.5 1000 0.01 5"},
        {"not numbers", Delimited(), "x,1e999,inf,nan,0x10,--1,1.2.3,- 1",
         "[Column 1|Column 2|Column 3|Column 4|Column 5|Column 6|Column 7]\nx: 9 9 9 9 9 9 9"},
        {"NUL byte", Delimited(), "1\0"s + ",2", "[Column 1]\n1\0: 2"s},
        // A value standing alone is kept although nothing but delimiters follow it.
        {"single character", Delimited(true, true), "7\n8,,\n,,,\n12",
         "[Column 1]\nRow 1: 7\nRow 2: 8\nRow 3: 12"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Read(c.text, c.settings)) << c.what;
        EXPECT_EQ(Dump(), c.table) << c.what;
    }
    // No case asks a question or shows a message: bad fields take the default silently.
    EXPECT_TRUE(prompt.messages.empty());
}

// With a decimal comma the fields are read the way European spreadsheets write them, in every
// layout, and the row name test follows the same rule.
TEST_F(FileOpTest, ReadsDecimalCommas) {
    ImportSettings semicolon = Delimited(false);
    semicolon.delimiters.Set(Delimiter::Semicolon, true);
    semicolon.decimalComma = true;
    ImportSettings tab = Delimited(false);
    tab.delimiters.Set(Delimiter::Tab, true);
    tab.decimalComma = true;
    tab.qualifier = TextQualifier::DoubleQuote;
    ImportSettings fixed = Fixed({5, 12});
    fixed.decimalComma = true;
    // Comma parsing applies to delimited, qualified and fixed-width reads alike. A point between
    // digits that are not grouped by three is rejected, so "1.5" becomes 9, while "1,5" in the
    // first field is a number and the row is named Row 1.
    const std::vector<ParseCase> cases = {
        {"decimal commas", semicolon, "North;1,5;2,25", "[Column 1|Column 2]\nNorth: 1.5 2.25"},
        {"groups of thousands", semicolon, "N;1.234,5;1 234 567;-0,5",
         "[Column 1|Column 2|Column 3]\nN: 1234.5 1234567 -0.5"},
        {"a point is no decimal point", semicolon, "N;1.5;2.25", "[Column 1|Column 2]\nN: 9 9"},
        {"numeric first field", semicolon, "1,5;2", "[Column 1|Column 2]\nRow 1: 1.5 2"},
        {"qualified", tab, "\"Nord\"\t\"3,5\"", "[Column 1]\nNord: 3.5"},
        {"fixed width", fixed, "Row A 1,5   2,25", "[Column 1|Column 2]\nRow A: 1.5 2.25"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Read(c.text, c.settings)) << c.what;
        EXPECT_EQ(Dump(), c.table) << c.what;
    }
}

// Whatever way a field is read, it is a number exactly when ParseNumber says so.
TEST_F(FileOpTest, FieldsAreNumbersExactlyWhenParseNumberSaysSo) {
    const std::vector<std::string> forms = {"1",
                                            "-1",
                                            "+1",
                                            ".5",
                                            "-.5",
                                            "5.",
                                            "1e5",
                                            "1E+5",
                                            "1e-5",
                                            "1e",
                                            "1e+",
                                            "-",
                                            "+",
                                            ".",
                                            "-.",
                                            "1.2.3",
                                            "0x10",
                                            "1e999",
                                            "-1e999",
                                            "1e-400",
                                            "inf",
                                            "-inf",
                                            "nan",
                                            "Infinity",
                                            "1_000",
                                            "1 ",
                                            " 1",
                                            "\t1\t",
                                            "00012",
                                            "1d",
                                            "1f",
                                            "\u22121",
                                            "--1",
                                            "+-1",
                                            "١",
                                            "",
                                            "9007199254740993",
                                            "0.1e1",
                                            "- 1"};
    ImportSettings semicolon = Delimited(false);
    semicolon.delimiters.Set(Delimiter::Semicolon, true);
    ImportSettings qualified = Delimited();
    qualified.qualifier = TextQualifier::Apostrophe;
    ImportSettings runs = Delimited(true, true);
    for (const auto& form : forms) {
        // Starts at the substitute 9, the value a rejected field takes; for a form ParseNumber
        // accepts it holds the parsed value.
        double expected = 9;
        ParseNumber(form, expected);
        struct Layout {
            ImportSettings settings;
            std::string line;
        };
        // Five layouts carry the same form: comma, semicolon, apostrophe-qualified, comma runs,
        // and a fixed break after "x ". The first field "x" is a name, so the form lands in data
        // column 1.
        for (const auto& [settings, line] :
             {Layout{Delimited(), "x," + form + "," + form},
              Layout{semicolon, "x;" + form + ";" + form},
              Layout{qualified, "x,'" + form + "','" + form + "'"},
              // Runs skip an empty field altogether: the value after it moves up.
              Layout{runs, "x," + form + (form.empty() ? ",9" : ",0")},
              Layout{Fixed({2}), "x " + form}}) {
            ASSERT_TRUE(Read(line, settings)) << line;
            EXPECT_EQ(primary.DataAt(1, 1), expected) << "[" << line << "]";
            // Only the reads without runs carry the form again in column 2; the runs line ends in
            // a filler and the fixed line has one data field.
            if (settings.layout == FileLayout::Delimited && !settings.consecutiveDelimiters) {
                EXPECT_EQ(primary.DataAt(1, 2), expected) << "[" << line << "]";
            }
        }
    }
}

// A long read reports progress every few hundred lines, so that a window can keep drawing; the
// result does not depend on it.
TEST_F(FileOpTest, LongReadsReportProgress) {
    std::string text;
    // Row names r1..r2000 keep every line a named data row, with CRLF endings.
    for (int r = 1; r <= 2000; ++r) {
        text += "r" + std::to_string(r) + "," + std::to_string(r) + "\r\n";
    }
    FileOp op(primary, options_, prompt, Delimited());
    int calls = 0;
    op.SetProgress([&calls] { ++calls; });
    ASSERT_TRUE(op.ReadText(text));
    EXPECT_EQ(primary.RowCount(), 2000);
    // 2000 lines must give between 7 and 31 calls, i.e. a report somewhere between every 64 and
    // every 256 lines.
    EXPECT_GE(calls, 2000 / 256);
    EXPECT_LE(calls, 2000 / 64);
}

TEST_F(FileOpTest, HeadingLinesNameTheColumns) {
    // Names join each column's heading fields with a space, skipping the field over the row names,
    // so "Jan" over "North" gives "Jan North". A blank heading line adds nothing and quotes in
    // names vanish. A heading wider than the data widens the table with defaults, and fixed-width
    // fields keep their padding, hence "Jan  Nord" and the row name "A   ". Without breaks the
    // only field stands over the row names, so the column keeps its default name.
    const std::vector<ParseCase> cases = {
        {"two heading lines", WithHeading(Delimited(), 1, 2, 3), "x,Jan,Feb\n,North,South\nA,1,2",
         "[Jan North|Feb South]\nA: 1 2"},
        {"after skipped lines", WithHeading(Delimited(), 2, 2, 4), "title\nx,Jan\r\nskipped\nA,1",
         "[Jan]\nA: 1"},
        {"wider than the data", WithHeading(Delimited(), 1, 1, 2), "x,\"a\",b,c\n1",
         "[a|b|c]\nRow 1: 1 9 9"},
        {"no delimiter", WithHeading(Delimited(), 1, 1, 2), "Sales\n5", "[Sales]\nRow 1: 5"},
        {"blank heading line", WithHeading(Delimited(), 1, 2, 3), "x,a\n  \n5", "[a]\nRow 1: 5"},
        {"fixed width", WithHeading(Fixed({4, 8}), 1, 2, 3), "    Jan Feb\n    NordSüd\nA   1   2",
         "[Jan  Nord|Feb Süd]\nA   : 1 2"},
        {"fixed width without breaks", WithHeading(Fixed({}), 1, 1, 2), "Head\n3",
         "[Column 1]\nRow 1: 3"},
        {"names for every column", EveryColumn(WithHeading(Delimited(), 1, 2, 3)),
         "Lat,Lon\n(deg),(deg)\n59.9,10.7", "[Lat (deg)|Lon (deg)]\nRow 1: 59.9 10.7"},
        {"names for every column, one short of the row names",
         EveryColumn(WithHeading(Delimited(), 1, 1, 2)), "a,b\nr1,1,2", "[a|b]\nr1: 1 2"},
        {"fixed width naming every column", EveryColumn(WithHeading(Fixed({4}), 1, 1, 2)),
         "Jan Feb\n  1   2", "[Jan |Feb]\nRow 1: 1 2"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Read(c.text, c.settings)) << c.what;
        EXPECT_EQ(Dump(), c.table) << c.what;
    }
}

TEST_F(FileOpTest, ReadsFixedWidthLines) {
    // Breaks count characters, so ü takes one position in UTF-8 and in Latin-1 alike. Signs are
    // removed before the split, so "%12 5" splits as "12" and " 5". A break at 1, or one not past
    // the break before it ({6, 3}), adds no field, and a line too short for a field gets the
    // default.
    const std::vector<ParseCase> cases = {
        {"name and two values", Fixed({5, 10}), "Row A 1.5  2.25",
         "[Column 1|Column 2]\nRow A: 1.5 2.25"},
        {"numeric first field", Fixed({3}), "12 34", "[Column 1|Column 2]\nRow 1: 12 34"},
        {"breaks count characters", Fixed({6}), "Zürich 1.5", "[Column 1]\nZürich: 1.5"},
        {"Latin-1 file", Fixed({6}), "Z\xFCrich 1.5", "[Column 1]\nZürich: 1.5"},
        {"removed sign shifts left", Fixed({2}), "%12 5", "[Column 1|Column 2]\nRow 1: 12 5"},
        {"break at the start is passed over", Fixed({1, 3}), "ab 7", "[Column 1]\nab : 7"},
        {"breaks in any order", Fixed({6, 3}), "ab 1  2", "[Column 1]\nab 1  : 2"},
        {"short line", Fixed({2, 6}), "a 1", "[Column 1|Column 2]\na : 1 9"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Read(c.text, c.settings)) << c.what;
        EXPECT_EQ(Dump(), c.table) << c.what;
    }
}

TEST_F(FileOpTest, TextEncodings) {
    // The three leading bytes are dropped, leaving "1,2" to parse.
    EXPECT_TRUE(
        Read("\xEF\xBB\xBF"
             "1,2",
             Delimited()));
    EXPECT_EQ(Dump(), "[Column 1|Column 2]\nRow 1: 1 2");
    // One byte that is not UTF-8 makes the whole file Latin-1.
    EXPECT_TRUE(
        Read("Caf\xC3\xA9,1\nna\xEFve,\xA3"
             "2",
             Delimited()));
    // Once the file counts as Latin-1, the valid two-byte sequence in the first line is read as
    // two characters as well.
    EXPECT_EQ(Dump(), "[Column 1]\nCafÃ©: 1\nnaïve: 2");
    // DataFileText applies the decoding step alone, by the same rules as a read.
    EXPECT_EQ(DataFileText("\xEF\xBB\xBFK\xC3\xB6ln"), "Köln");
    EXPECT_EQ(DataFileText("K\xF6ln"), "Köln");
    EXPECT_EQ(DataFileText("\xED\xA0\x80"), "í\u00A0\u0080");  // an encoded surrogate
}

TEST_F(FileOpTest, EndMessages) {
    const std::vector<ParseCase> cases = {
        {"empty file", Delimited(), "", "The file contains no data."},
        {"start beyond the end", WithHeading(Delimited(), 0, 0, 3), "1\n2",
         "The file contains no data."},
        {"blank lines count as data lines", Delimited(), "  \n\r\n",
         "The file contains no columns of data."},
        {"only delimiters", Delimited(true, true), ",,,\n,",
         "The file contains no columns of data."},
        {"heading without rows", WithHeading(Delimited(), 1, 1, 2), "x,a\n\n",
         "The file contains no rows of data."},
    };
    // Each failing file gives exactly one message, under the program title with an OK button, and
    // Read returns false. Blank or delimiter-only lines count as lines but give no columns, so
    // their message differs from an empty file's.
    for (const auto& c : cases) {
        prompt.messages.clear();
        EXPECT_FALSE(Read(c.text, c.settings)) << c.what;
        ASSERT_EQ(prompt.messages.size(), 1u) << c.what;
        EXPECT_EQ(prompt.messages[0].text, c.table) << c.what;
        EXPECT_EQ(prompt.messages[0].title, "Plotvane");
        EXPECT_EQ(prompt.messages[0].buttons, MsgButtons::Ok);
    }
}

TEST_F(FileOpTest, PromptsForSubstituteValues) {
    PromptForBadValues();
    settings_.Set(kAppName, "Options", "Default value", "2.5");
    // The first answer is not a number, so the question is asked again; the second is accepted
    // once its spaces are trimmed.
    prompt.inputs = {"abc", " 7 "};
    EXPECT_TRUE(Read("North,x,3\n4,5", Delimited()));
    EXPECT_EQ(Dump(), "[Column 1|Column 2]\nNorth: 7 3\nRow 2: 4 5");
    ASSERT_EQ(prompt.prompts.size(), 2u);
    // Both questions name the same cell by its row and column names and preset the text of the
    // default value.
    for (const auto& p : prompt.prompts) {
        EXPECT_EQ(p.prompt,
                  "(Row North, Column Column 1) of the data file was bad.\r\n"
                  "Please input substitute value :");
        EXPECT_EQ(p.title, "Plotvane");
        EXPECT_EQ(p.preset, "2.5");
    }
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(FileOpTest, AbandoningThePromptAbandonsTheLoad) {
    PromptForBadValues();
    // Cancelling (no answer) and an empty answer both end the read with false and show no message.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        prompt.inputs = {answer};
        prompt.prompts.clear();
        EXPECT_FALSE(Read("1,2\n3,x,5\n6,y", Delimited()));
        // The cell keeps 0 and nothing further is asked.
        EXPECT_EQ(primary.DataAt(2, 2), 0);
        EXPECT_EQ(prompt.prompts.size(), 1u);
        EXPECT_EQ(prompt.prompts[0].prompt.substr(0, 30), "(Row Row 2, Column Column 2) o");
        EXPECT_TRUE(prompt.messages.empty());
    }
}

// Empty fields take the default value without a question and are counted, by column and by
// row; which fields that are not numbers are asked about is the caller's choice, made once the
// whole file is read.
TEST_F(FileOpTest, EmptyFieldsAndFieldsAskedAbout) {
    PromptForBadValues();
    prompt.inputs = {"7"};
    FileOp op(primary, options_, prompt, Delimited());
    std::vector<std::pair<int, int>> offered;
    // The filter is offered each non-empty field that is not a number, in row-major order, once
    // the whole file is read, so the counts it consults are complete. Returning false gives the
    // default without a question.
    op.SetAskFilter([&](int row, int column) {
        offered.emplace_back(row, column);
        // Column 3 holds no number: it is not asked about.
        return op.Counts().numberInColumn[static_cast<std::size_t>(column - 1)];
    });
    // Every line ends in a delimiter, so the last column holds only empty fields; these are
    // counted as empty, not offered.
    ASSERT_TRUE(op.ReadText("a,1,x,\nb,,y,\nc,z,w,"));
    EXPECT_EQ(Dump(), "[Column 1|Column 2|Column 3]\na: 1 9 9\nb: 9 9 9\nc: 7 9 9");
    EXPECT_EQ(offered, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 1}, {3, 2}}));
    ASSERT_EQ(prompt.prompts.size(), 1u);
    EXPECT_EQ(prompt.prompts[0].prompt.substr(0, 24), "(Row c, Column Column 1)");
    const ReadCounts& counts = op.Counts();
    // Column 1 holds the 1, column 2 only x, y and w, and column 3 only empty fields. Row b has
    // two empty fields, its first and its trailing one.
    EXPECT_EQ(counts.numberInColumn, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(counts.emptyInColumn, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(counts.emptyInRow, (std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(counts.AnyNumber());
    // A second read on the same FileOp starts the counts again: with no number anywhere, AnyNumber
    // is false.
    ASSERT_TRUE(op.ReadText("a,b\nc,"));
    EXPECT_FALSE(op.Counts().AnyNumber());
}

TEST_F(FileOpTest, LimitsEndTheReadWithAMessage) {
    struct LimitCase {
        const char* what;
        ImportSettings settings;
        std::string text;
        bool result;
        int rows;
        std::string message;
    };
    std::string lines;
    // 32766 one-value lines, the most a read accepts.
    for (int i = 0; i < 32766; ++i) {
        lines += "1\n";
    }
    std::vector<int> breaks;
    // Breaks every two characters up to 65536 make 32768 fields, one past the column limit, even
    // on the one-character line.
    for (int b = 2; b <= 2 * 32768; b += 2) {
        breaks.push_back(b);
    }
    // 16383 characters make the longest accepted line; one more makes it too long.
    const std::string longest(16383, '5');
    std::string wideUtf8;
    for (int i = 0; i < 16383; ++i) {
        // Each é is two bytes, so the byte length doubles while the character count stays at the
        // limit.
        wideUtf8 += "é";
    }
    // Rows read before a limit stay in the table, so a long second line leaves one row. Lines
    // skipped before the start row are not measured, while heading lines are.
    const std::vector<LimitCase> cases = {
        {"longest line", Delimited(), "1\n" + longest, true, 2, ""},
        {"line too long", Delimited(), "1\n" + longest + "5\n2", false, 1,
         "Line 2 of the data file has more than 16,383 characters. Reading stopped there."},
        {"length counts characters", Delimited(), wideUtf8, true, 1, ""},
        {"too long in the heading", WithHeading(Delimited(), 1, 1, 2), longest + ",", false, 0,
         "Line 1 of the data file has more than 16,383 characters. Reading stopped there."},
        {"long skipped line", WithHeading(Delimited(), 0, 0, 2), longest + "5\n1", true, 1, ""},
        {"most lines", Delimited(), lines, true, 32766, ""},
        {"too many lines", Delimited(), lines + "1", false, 32766,
         "The data file has more than 32,766 lines. Reading stopped at line 32,767."},
        {"too many columns", Fixed(breaks), "1", false, 1,
         "Line 1 of the data file has more than 32,767 columns. Reading stopped there."},
    };
    for (const auto& c : cases) {
        prompt.messages.clear();
        EXPECT_EQ(Read(c.text, c.settings), c.result) << c.what;
        EXPECT_EQ(primary.RowCount(), c.rows) << c.what;
        if (c.message.empty()) {
            EXPECT_TRUE(prompt.messages.empty()) << c.what;
        } else {
            ASSERT_EQ(prompt.messages.size(), 1u) << c.what;
            EXPECT_EQ(prompt.messages[0].text, c.message) << c.what;
        }
    }
}

TEST_F(FileOpTest, BinaryInputGivesFiniteValues) {
    std::string bytes;
    // A fixed pseudo-random byte sequence, the same on every run, read with spaces, commas and
    // double quotes, and again in fixed width; whatever the parse, every cell must be finite.
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(state >> 16));
    }
    for (bool consecutive : {false, true}) {
        ImportSettings settings = Delimited(true, consecutive);
        settings.delimiters.Set(Delimiter::Space, true);
        settings.qualifier = TextQualifier::DoubleQuote;
        // The result of the read is not checked; only the cells it leaves are.
        Read(bytes, settings);
        for (int r = 1; r <= primary.RowCount(); ++r) {
            for (int c = 1; c <= primary.ColumnCount(); ++c) {
                ASSERT_TRUE(std::isfinite(primary.DataAt(r, c)));
            }
        }
        Read(bytes, Fixed({3, 7, 20}));
        EXPECT_GT(primary.RowCount(), 0);
    }
}

TEST_F(FileOpTest, ReadsFilesFromDisk) {
    const fs::path folder =
        fs::temp_directory_path() / ("plotvane-fileop-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "sales.csv";
    // Binary mode keeps the CRLF line ends exactly as written.
    std::ofstream(file, std::ios::binary) << "x,Jan,Feb\r\nNorth,1,2\r\nSouth,3,4\r\n";

    FileOp op(primary, options_, prompt, WithHeading(Delimited(), 1, 1, 2));
    EXPECT_TRUE(op.ReadTextFile(file.string()));
    EXPECT_EQ(Dump(), "[Jan|Feb]\nNorth: 1 2\nSouth: 3 4");

    std::istringstream stream("5,6");
    // ReadStream reads from any istream the same way.
    EXPECT_TRUE(FileOp(primary, options_, prompt, Delimited()).ReadStream(stream));
    EXPECT_EQ(Dump(), "[Column 1|Column 2]\nRow 1: 5 6");

    // A missing file fails, empties the table and reports the open error with the system's text; a
    // directory gives the read error instead.
    EXPECT_FALSE(op.ReadTextFile((folder / "missing.csv").string()));
    EXPECT_EQ(primary.RowCount(), 0);
    EXPECT_FALSE(op.ReadTextFile(folder.string()));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"The data file " + (folder / "missing.csv").string() +
                                            " cannot be opened: " + std::strerror(ENOENT) + ".",
                                        "The data file " + folder.string() +
                                            " cannot be read: " + std::strerror(EISDIR) + "."}));
    fs::remove_all(folder);
}

TEST_F(FileOpTest, QualifierPairsFromTheLeft) {
    ImportSettings settings = Delimited();
    settings.qualifier = TextQualifier::DoubleQuote;
    const FileOp op(primary, options_, prompt, settings);
    const std::string line = "a\"b,é\"d\"e";  // qualifiers at characters 2, 6 and 8
    // Positions count characters, é being one. Qualifiers pair from the left, 2 with 6, so only
    // 3..5 lie inside; the qualifiers themselves count as outside, and the unpaired one at 8
    // encloses nothing after it.
    for (const auto& [position, inside] : {std::pair{1, false},
                                           {2, false},
                                           {3, true},
                                           {5, true},
                                           {6, false},
                                           {7, false},
                                           {9, false}}) {
        EXPECT_EQ(op.IsEnclosedInQuotes(position, line), inside) << position;
    }
    const FileOp none(primary, options_, prompt, Delimited());
    // Without a qualifier no position is ever enclosed.
    EXPECT_FALSE(none.IsEnclosedInQuotes(3, line));
}

}  // namespace
}  // namespace plotvane
