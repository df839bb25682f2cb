/*
 * Tests the stages of importing a data file: the presets chosen by extension, the three row boxes
 * (first heading row, last heading row, start row) with their key checks, spinners and checks on
 * leaving, column breaks for fixed-width files, the raw preview of a file's first lines, loading
 * through ChartSession::LoadData, and the preview grid with its number format. ImportPipelineTest
 * wires a ProgramContext to in-memory settings, a ScriptedPrompt that records every message and a
 * temporary folder. Tests change the session's definition through def() and import(), then call
 * LoadFile, which stores the path before loading. DataGridTest fills a DataCollection with values
 * computed from their position, so every grid cell can be predicted.
 */
#include "wizard/ImportPipeline.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataCollection.h"
#include "tests/support/DataTable.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"
#include "wizard/ChartSession.h"
#include "wizard/ProgramContext.h"

namespace plotvane {
namespace {

namespace fs = std::filesystem;
using testing::FillTable;
using testing::MemorySettings;
using testing::ScriptedPrompt;
using testing::TempFolder;

class ImportPipelineTest : public ::testing::Test {
  protected:
    ChartDefinition& def() { return session.Definition(); }
    ImportSettings& import() { return def().import; }
    // The chart session begun anew, from a data file (true) or a definition file, keeping the
    // definition.
    void SetNewChart(bool isNew) { session = ChartSession(session.Definition(), isNew); }
    // Reads the data file at `path` with the definition's import settings.
    bool LoadFile(const std::string& path, bool resync) {
        // LoadData reads the file named in the definition, so the path has to be stored before the
        // call.
        def().dataFileName = path;
        return session.LoadData(program, resync);
    }

    // Row boxes whose box `box` shows `text`: its row written with three digits, or typed.
    RowBoxTexts Showing(ImportSettings& s, RowBox box, const std::string& text) {
        RowBoxTexts boxes;
        // atoi of empty text is 0; the `!text.empty()` test below keeps an empty text on the
        // typing path, which leaves the box cleared.
        const int value = std::atoi(text.c_str());
        // Text already in the three-digit form, such as "001" (1 formats back to "001"), only sets
        // the row, and the fresh boxes then show the formatted row. Texts such as "99" or "7" do
        // not round-trip, so they are typed.
        if (!text.empty() && FormatRowNumber(value) == text) {
            RowValue(s, box) = value;
            return boxes;
        }
        // A backspace with the text selected clears the box, then each character is typed
        // unselected, as a user would type it.
        EXPECT_TRUE(boxes.TypeKey(s, box, kBackspaceKey, true, prompt));
        for (const char c : text) {
            EXPECT_TRUE(boxes.TypeKey(s, box, static_cast<char32_t>(c), false, prompt));
        }
        // The typed text must show back exactly, including non-canonical forms such as "99".
        EXPECT_EQ(boxes.Text(s, box), text);
        return boxes;
    }

    MemorySettings settings;
    ScriptedPrompt prompt;
    TempFolder folder;
    ProgramContext program{settings, prompt, folder.Folder()};
    ChartSession session;
};

// ---- Presets by file type ----

TEST_F(ImportPipelineTest, PresetsFollowTheExtension) {
    struct Case {
        const char* name;
        bool delimited;
        // The slots follow the Delimiter enum values 0 to 3, which the loop below casts from the
        // slot index.
        std::array<bool, 4> delimiters;  // comma, semicolon, tab, space
    };
    const Case cases[] = {
        {"sales.csv", true, {true, false, false, false}},
        {"report.prn", false, {false, false, false, false}},
        {"Notes.TXT", true, {false, false, true, false}},
        {"/data/old.v1.Asc", true, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportSettings s;
        // The settings start as fixed width with all five delimiters on, so the test sees exactly
        // which settings each preset changes.
        s.layout = FileLayout::FixedWidth;
        s.delimiters = {Delimiter::Comma, Delimiter::Semicolon, Delimiter::Tab, Delimiter::Space,
                        Delimiter::Other};
        // .csv turns comma on; .prn turns fixed width on with no delimiter; .txt and .asc turn tab
        // on. "Notes.TXT" and "old.v1.Asc" show that only the last extension counts and that its
        // case is ignored.
        ASSERT_TRUE(ApplyDataFilePreset(c.name, s, prompt));
        EXPECT_EQ(s.Delimited(), c.delimited);
        for (std::size_t slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(s.delimiters.Has(static_cast<Delimiter>(slot)), c.delimiters[slot])
                << "slot " << slot;
        }
        EXPECT_TRUE(s.delimiters.Has(Delimiter::Other)) << "the Other box keeps its state";
    }
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(ImportPipelineTest, OtherNamesAreRefusedAndChangeNothing) {
    // These are refused: a foreign extension, a bare "csv" with no dot, ".bak" after ".csv", and
    // an empty name.
    for (const char* name : {"sales.xls", "csv", "sales.csv.bak", ""}) {
        SCOPED_TRACE(name);
        prompt.messages.clear();
        ImportSettings s;
        s.delimiters = {Delimiter::Comma};
        const ImportSettings before = s;
        EXPECT_FALSE(ApplyDataFilePreset(name, s, prompt));
        // The settings are compared whole with the copy taken before the call, so a refused name
        // must change nothing at all.
        EXPECT_EQ(s, before);
        ASSERT_EQ(prompt.Texts(),
                  std::vector<std::string>{"Data file names must be *.txt, *.csv, *.asc or *.prn"});
        EXPECT_EQ(prompt.messages[0].title, "Plotvane");
    }
}

TEST_F(ImportPipelineTest, ChoosingADataFileNamesTheNewChartsFiles) {
    TempFolder save;
    TempFolder output;
    // The save directory is given without a trailing separator, while the expected name below
    // appends to save.Folder(), so building the name must add the separator.
    program.options.SetSaveDirectory(save.path.string());  // without a trailing '/'
    program.options.SetChartOutputDirectory(output.Folder());
    SetNewChart(true);

    // The names are the data file's without its last extension, so that charts of
    // q1.2024.csv and q1.2025.csv never overwrite each other.
    ASSERT_TRUE(ApplyDataFileChoice(session, program, "/in/sales.2024.csv"));
    EXPECT_EQ(def().DataFileName(), "/in/sales.2024.csv");
    EXPECT_TRUE(import().delimiters.Has(Delimiter::Comma));
    EXPECT_EQ(def().VRDFileName(), save.Folder() + "sales.2024.vrd");
    EXPECT_EQ(def().WRLFileName(), output.Folder() + "sales.2024.wrl");

    // A chart begun from a definition keeps its names.
    SetNewChart(false);
    // A session begun from a definition file takes the new data file but keeps the VRD name
    // derived from the earlier choice.
    ASSERT_TRUE(ApplyDataFileChoice(session, program, "/in/other.txt"));
    EXPECT_EQ(def().DataFileName(), "/in/other.txt");
    EXPECT_EQ(def().VRDFileName(), save.Folder() + "sales.2024.vrd");

    // A refused extension leaves the data file name as it was.
    EXPECT_FALSE(ApplyDataFileChoice(session, program, "/in/picture.png"));
    EXPECT_EQ(def().DataFileName(), "/in/other.txt");
}

// ---- Row boxes ----

TEST_F(ImportPipelineTest, KeysTypedIntoRowBoxes) {
    struct Case {
        RowBox box;
        const char* text;
        char32_t key;
        bool selected;
        // The key is expected to be accepted exactly when `message` is empty.
        const char* message;  // "" when the key is accepted
        const char* after;    // the box's text afterwards
    };
    // Limits shown by the cases: the first heading row stops at 998, the last heading row takes
    // 999, and the start row runs from 1 to 1000. '.' gets the "integer" message, while letters,
    // '-' and non-ASCII keys get the "numeric" message. An accepted key keeps the text as typed,
    // so "001" plus '2' shows "0012" and reads row 12. A selected text is replaced: "999" plus '7'
    // gives "7". A backspace removes one character, or everything when selected.
    const Case cases[] = {
        {RowBox::StartRow, "001", U'.', false, "Only integer data is allowed.", "001"},
        {RowBox::FirstHeading, "99", U'9', false, "The maximum value allowed is 998.", "99"},
        {RowBox::LastHeading, "99", U'9', false, "", "999"},
        {RowBox::StartRow, "100", U'1', false, "The maximum value allowed is 1000.", "100"},
        {RowBox::StartRow, "", U'0', false, "The minimum value allowed is 1.", ""},
        {RowBox::StartRow, "001", U'x', false, "Only numeric data is allowed.", "001"},
        {RowBox::StartRow, "001", U'-', true, "Only numeric data is allowed.", "001"},
        {RowBox::StartRow, "001", U'\u00e4', false, "Only numeric data is allowed.", "001"},
        {RowBox::StartRow, "001", U'2', false, "", "0012"},
        {RowBox::StartRow, "999", U'7', true, "", "7"},
        {RowBox::FirstHeading, "012", kBackspaceKey, false, "", "01"},
        {RowBox::FirstHeading, "012", kBackspaceKey, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + key " + std::to_string(c.key));
        ImportSettings s;
        // Showing sets the box up first, and the messages are cleared afterwards, so only the key
        // under test can add a message.
        RowBoxTexts boxes = Showing(s, c.box, c.text);
        prompt.messages.clear();
        const bool accepted = boxes.TypeKey(s, c.box, c.key, c.selected, prompt);
        EXPECT_EQ(accepted, std::string(c.message).empty());
        EXPECT_EQ(boxes.Text(s, c.box), c.after);
        // The row always equals atoi of the shown text: an empty box reads 0 and "0012" reads 12.
        EXPECT_EQ(RowValue(s, c.box), std::atoi(c.after)) << "the row follows the text";
        if (accepted) {
            EXPECT_TRUE(prompt.messages.empty());
        } else {
            ASSERT_EQ(prompt.Texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(prompt.messages[0].title, "Plotvane");
            EXPECT_EQ(prompt.messages[0].buttons, MsgButtons::Ok);
        }
    }
}

// A heading row typed in moves the rows after it as the spinners do; the start row typed in
// moves nothing while it is being typed.
TEST_F(ImportPipelineTest, TypedHeadingRowsMoveTheRowsAfterThem) {
    struct Case {
        RowBox box;
        const char* typed;
        int first;  // the three rows afterwards
        int last;
        int start;
    };
    // From first 1, last 1, start 2: typing 3 into the last heading row moves the start row to 4.
    // Typing "12" moves it to 13 once both digits are in. Typing 5 into the first heading row
    // raises the last heading row to 5 and the start row to 6. A start row typed as 1 stays 1 even
    // though it is not below the heading band.
    const Case cases[] = {
        {RowBox::LastHeading, "3", 1, 3, 4},
        {RowBox::LastHeading, "12", 1, 12, 13},
        {RowBox::FirstHeading, "5", 5, 5, 6},
        {RowBox::StartRow, "1", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ImportSettings s;
        s.headingFirst = 1;
        s.headingLast = 1;
        s.startRow = 2;
        RowBoxTexts boxes;
        EXPECT_TRUE(boxes.TypeKey(s, c.box, kBackspaceKey, true, prompt));
        for (const char* k = c.typed; *k != '\0'; ++k) {
            EXPECT_TRUE(boxes.TypeKey(s, c.box, static_cast<char32_t>(*k), false, prompt));
        }
        EXPECT_EQ(s.headingFirst, c.first);
        EXPECT_EQ(s.headingLast, c.last);
        EXPECT_EQ(s.startRow, c.start);
        EXPECT_EQ(boxes.Text(s, c.box), c.typed);
    }
}

TEST_F(ImportPipelineTest, DecimalPointPassesWhereDecimalsAreAllowed) {
    // The arguments are the current text, the key, whether the text is selected, the limits 0 and
    // 10, and whether decimals are allowed. A first '.' after "2" passes.
    EXPECT_TRUE(ValidateNumericKey("2", U'.', false, 0, 10, true, prompt));
    // A second decimal point is refused. Since the first call added no message, this call must
    // have added the only one.
    EXPECT_FALSE(ValidateNumericKey("2.5", U'.', false, 0, 10, true, prompt));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Only numeric data is allowed."});
}

TEST_F(ImportPipelineTest, LeavingABoxWritesThreeDigitsAndKeepsTheBandInOrder) {
    ImportSettings s;
    s.headingFirst = 5;
    s.headingLast = 2;
    // The band starts out of order: first heading row 5, last heading row 2.
    RowBoxTexts boxes = Showing(s, RowBox::StartRow, "7");
    // Leaving a box rewrites its row in three digits: typed "7" becomes "007".
    boxes.Leave(s, RowBox::StartRow);
    EXPECT_EQ(boxes.Text(s, RowBox::StartRow), "007");
    EXPECT_EQ(s.headingLast, 2) << "leaving the start row box leaves the band alone";
    // Leaving the first heading box puts the band in order by raising the last heading row to the
    // first, 5, so both boxes show "005".
    boxes.Leave(s, RowBox::FirstHeading);
    EXPECT_EQ(boxes.Text(s, RowBox::FirstHeading), "005");
    EXPECT_EQ(boxes.Text(s, RowBox::LastHeading), "005");

    ASSERT_TRUE(boxes.TypeKey(s, RowBox::LastHeading, kBackspaceKey, true, prompt));
    EXPECT_EQ(boxes.Text(s, RowBox::LastHeading), "");
    boxes.Leave(s, RowBox::LastHeading);
    // The emptied box reads 0, and leaving it raises the row to the first heading row, 5.
    EXPECT_EQ(s.headingLast, 5) << "an emptied box reads 0, below the first heading row";
    EXPECT_EQ(boxes.Text(s, RowBox::LastHeading), "005");
}

// A row changed otherwise while its box is being typed into shows the new row.
TEST_F(ImportPipelineTest, ARowChangedElsewhereShowsInItsBox) {
    ImportSettings s;
    RowBoxTexts boxes = Showing(s, RowBox::StartRow, "7");
    // A spin to 8 replaces the typed "7", and the box follows at once with "008". A start-row spin
    // reports `false` here; compare the spinner cases below.
    EXPECT_EQ(SpinRowBox(s, RowBox::StartRow, 8), false);
    EXPECT_EQ(boxes.Text(s, RowBox::StartRow), "008");
    // Changing the stored row directly also changes the box: the text follows the row once the row
    // no longer matches what was typed.
    s.startRow = 12;
    EXPECT_EQ(boxes.Text(s, RowBox::StartRow), "012");
}

TEST_F(ImportPipelineTest, SpinnersKeepTheBandBeforeTheStartRow) {
    struct Case {
        std::array<int, 3> before;  // first, last, start
        RowBox box;
        int value;
        std::array<int, 3> after;
        bool refresh;
    };
    // Rules traced by the cases. Raising a heading row pushes the later rows so that the start row
    // stays one past the last heading: {0,0,1} with first set to 1 gives {1,1,2}. Lowering the
    // last heading row stops at the first heading row: {2,3,9} with last set to 1 gives {2,2,9}.
    // Moving the first heading row above the last drags the last along. The start row must stay
    // above the last heading row and within 1 to 1000, and the first heading row within 998. A
    // refused value changes nothing, and `refresh` is true only for the one case where the start
    // row actually moves.
    const Case cases[] = {
        {{0, 0, 1}, RowBox::FirstHeading, 1, {1, 1, 2}, false},
        {{1, 1, 5}, RowBox::LastHeading, 4, {1, 4, 5}, false},
        {{1, 4, 5}, RowBox::LastHeading, 5, {1, 5, 6}, false},
        {{2, 3, 9}, RowBox::FirstHeading, 4, {4, 4, 9}, false},
        {{1, 1, 2}, RowBox::FirstHeading, 0, {0, 0, 2}, false},
        {{1, 3, 4}, RowBox::FirstHeading, 0, {1, 3, 4}, false},
        {{2, 3, 9}, RowBox::LastHeading, 1, {2, 2, 9}, false},
        {{1, 3, 9}, RowBox::StartRow, 8, {1, 3, 8}, true},
        {{1, 3, 4}, RowBox::StartRow, 3, {1, 3, 4}, false},
        {{0, 0, 1}, RowBox::StartRow, 0, {0, 0, 1}, false},
        {{0, 999, 1000}, RowBox::StartRow, 1001, {0, 999, 1000}, false},
        {{998, 998, 999}, RowBox::FirstHeading, 999, {998, 998, 999}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.before) + " box " +
                     std::to_string(static_cast<int>(c.box)) + " to " + std::to_string(c.value));
        ImportSettings s;
        s.headingFirst = c.before[0];
        s.headingLast = c.before[1];
        s.startRow = c.before[2];
        EXPECT_EQ(SpinRowBox(s, c.box, c.value), c.refresh);
        EXPECT_EQ((std::array<int, 3>{s.headingFirst, s.headingLast, s.startRow}), c.after);
    }
}

TEST_F(ImportPipelineTest, LeavingTheParsingStepChecksTheRows) {
    struct Case {
        int first;
        int last;
        int start;
        const char* message;
    };
    // The start row must exceed the last heading row ({2,3,3} and {0,0,0} fail), and the first
    // heading row must not exceed the last ({4,3,9} fails). {0,0,1} is accepted: no heading rows,
    // data from row 1.
    const Case cases[] = {
        {2, 3, 3, "The starting row for data import must be greater than the last row of headers"},
        {4, 3, 9,
         "The starting row for headers must be less than or equal to the last row of headers"},
        {0, 0, 0, "The starting row for data import must be greater than the last row of headers"},
        {2, 3, 4, ""},
        {0, 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << " " << c.last << " " << c.start);
        prompt.messages.clear();
        ImportSettings s;
        s.headingFirst = c.first;
        s.headingLast = c.last;
        s.startRow = c.start;
        // Exactly one message is expected for each refused case, and none for an accepted one.
        EXPECT_EQ(CheckImportRows(s, prompt), std::string(c.message).empty());
        if (*c.message != '\0') {
            EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.message});
        } else {
            EXPECT_TRUE(prompt.messages.empty());
        }
    }
}

TEST(ColumnBreaks, KeptAscendingWithoutDuplicatesWithinTheLimits) {
    ImportSettings s;
    EXPECT_TRUE(AddColumnBreak(s, 30));
    // 12 is inserted before the 30 added above; the final check shows the list is kept ascending.
    EXPECT_TRUE(AddColumnBreak(s, 12));
    EXPECT_TRUE(AddColumnBreak(s, 150)) << "beyond the control's first 101 ticks";
    // A duplicate is refused. So are 0 and any column past FileOp::kMaxLineLength.
    EXPECT_FALSE(AddColumnBreak(s, 12));
    EXPECT_FALSE(AddColumnBreak(s, 0));
    EXPECT_FALSE(AddColumnBreak(s, FileOp::kMaxLineLength + 1));
    EXPECT_EQ(s.columnBreaks, (std::vector<int>{12, 30, 150}));

    // The list is filled from column 200 upward until it holds kMaxColumnBreaks entries, each add
    // expected to succeed.
    for (int column = 200; static_cast<int>(s.columnBreaks.size()) < kMaxColumnBreaks; ++column) {
        ASSERT_TRUE(AddColumnBreak(s, column));
    }
    // Once the list is full, even a new and valid column is refused, and the size stays at the
    // limit.
    EXPECT_FALSE(AddColumnBreak(s, 1));
    EXPECT_EQ(s.columnBreaks.size(), static_cast<std::size_t>(kMaxColumnBreaks));
}

// ---- The raw file view ----

TEST(DisplayData, ShowsTheFirstLinesWithCrLf) {
    std::string big;
    for (int i = 1; i <= 500; ++i) {
        big += "line " + std::to_string(i) + "\r\n";
    }
    std::istringstream in(big);
    std::string expected;
    for (int i = 1; i <= 10; ++i) {
        expected += "line " + std::to_string(i) + "\r\n";
    }
    // Only the first 10 of the 500 lines are returned.
    EXPECT_EQ(DisplayDataText(in, 10), expected);

    struct Case {
        std::string bytes;
        int lines;
        std::string shown;
    };
    // CR, LF and CRLF line ends all come out as CRLF, an unterminated last line gains one, empty
    // lines are kept, and empty input gives empty output. In the last two cases different input
    // byte sequences are expected to come out as the same bytes.
    const Case cases[] = {
        {"a\rb\nc\r\nd", 30, "a\r\nb\r\nc\r\nd\r\n"},
        {"a\r\n\r\nb\r\n", 30, "a\r\n\r\nb\r\n"},
        {"", 30, ""},
        {"\xEF\xBB\xBFUms\xC3\xA4tze\r\n", 30, "Ums\xC3\xA4tze\r\n"},
        {"Ums\xE4tze\r\n", 30, "Ums\xC3\xA4tze\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        std::istringstream stream(c.bytes);
        EXPECT_EQ(DisplayDataText(stream, c.lines), c.shown);
    }
}

TEST(DisplayData, AReadFailureShowsItsLine) {
    const std::string error = "Error reading file\r\n";
    // A path that cannot be opened and a path that is a directory both give this single line,
    // rather than an empty text or an exception.
    EXPECT_EQ(DisplayDataFile("/no/such/folder/data.csv", 30), error);
    EXPECT_EQ(DisplayDataFile(fs::temp_directory_path().string(), 30), error);
}

TEST(DisplayData, AVeryLongLineIsCutAndTheNextLinesStillShow) {
    const std::string longLine(200000, 'x');
    std::istringstream in(longLine + "\r\nnext\r\n");
    const std::string shown = DisplayDataText(in, 30);
    // The 200000-character line is cut to kMaxLineLength * 4 characters and the rest of it is
    // dropped, but reading goes on, so "next" still shows.
    EXPECT_EQ(shown, std::string(FileOp::kMaxLineLength * 4, 'x') + "\r\nnext\r\n");
}

// ---- Loading ----

TEST_F(ImportPipelineTest, LoadReadsWithTheWizardsSettings) {
    const std::string path = folder.Write(
        "q.txt", "skip me\r\nname;Jan;Feb\r\n;North;South\r\n\"a;b\";1;2\r\nc;3;4\r\n");
    import().delimiters = {Delimiter::Semicolon};
    import().qualifier = TextQualifier::DoubleQuote;
    import().headingFirst = 2;
    import().headingLast = 3;
    import().startRow = 4;
    ASSERT_TRUE(LoadFile(path, false));

    DataCollection& data = session.Primary();
    ASSERT_EQ(data.RowCount(), 2);
    ASSERT_EQ(data.ColumnCount(), 2);
    data.SetRow(1);
    data.SetColumn(2);
    // The double-quote qualifier keeps the semicolon inside "a;b", so it stays one field and
    // becomes the first row's name.
    EXPECT_EQ(data.RowName(), "a;b");
    // Each column's heading lines are joined with a space: "Feb" from row 2 and "South" from row
    // 3. Row 3's empty first field lines up with the row-name column.
    EXPECT_EQ(data.ColumnName(), "Feb South");
    // Data row 2 is "c;3;4", and its second data column (Feb) is 4.
    EXPECT_EQ(data.DataAt(2, 2), 4.0);
}

// A data file read once by the caller: loading it and showing its first lines take the kept
// bytes, not the file (here there is none); another file is read from disk.
TEST_F(ImportPipelineTest, KeptBytesStandForTheirFile) {
    const std::string kept = folder.Folder() + "never-written.csv";
    // KeepDataFile registers bytes for a path that never exists on disk. Both LoadData and
    // DataFileHead must take those bytes in place of the file.
    session.KeepDataFile(kept, "x,A,B\r\nr1,1,2\r\nr2,3,4\r\n");
    import().delimiters = {Delimiter::Comma};
    import().headingFirst = 1;
    import().headingLast = 1;
    import().startRow = 2;
    ASSERT_TRUE(LoadFile(kept, false));
    EXPECT_EQ(session.Primary().DataAt(2, 2), 4.0);
    // DataFileHead(1) returns the first line with its CRLF.
    EXPECT_EQ(session.DataFileHead(1), "x,A,B\r\n");

    const std::string other = folder.Write("other.csv", "x,C\r\nr1,7\r\nr2,8\r\n");
    ASSERT_TRUE(LoadFile(other, false));
    EXPECT_EQ(session.Primary().DataAt(2, 1), 8.0);
    // A missing file makes the load fail with exactly one message.
    EXPECT_FALSE(LoadFile(folder.Folder() + "missing.csv", false));
    EXPECT_EQ(prompt.messages.size(), 1u) << "the missing file is told";
}

TEST_F(ImportPipelineTest, LoadWithFixedWidthBreaks) {
    // With breaks at 5 and 10, "Row A 1.5  2.25" splits into "Row A", " 1.5 " and " 2.25". The
    // first field names the row and the other two are data, so the data has 2 columns.
    const std::string path = folder.Write("f.prn", "Row A 1.5  2.25\r\nRow B 3    4\r\n");
    import().layout = FileLayout::FixedWidth;
    import().columnBreaks = {5, 10};
    ASSERT_TRUE(LoadFile(path, false));
    EXPECT_EQ(session.Primary().ColumnCount(), 2);
    EXPECT_EQ(session.Primary().DataAt(1, 2), 2.25);
    EXPECT_EQ(session.Primary().DataAt(2, 1), 3.0);
}

TEST_F(ImportPipelineTest, SplittingNeedsFourRows) {
    const std::string three = folder.Write("three.csv", "1,2\r\n3,4\r\n5,6\r\n");
    import().delimiters = {Delimiter::Comma};
    import().splitData = true;
    // Three rows are too few to split. The load still succeeds, shows one message and turns
    // splitData off, so all three rows stay in the primary data.
    ASSERT_TRUE(LoadFile(three, false));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{
                                  "You must have at least four rows of data to split the file."});
    EXPECT_FALSE(import().splitData);
    EXPECT_EQ(session.Primary().RowCount(), 3);
    EXPECT_EQ(session.Second().RowCount(), 0);

    const std::string six =
        folder.Write("six.csv", "1,2\r\n3,4\r\n5,6\r\n7,8\r\n9,10\r\n11,12\r\n");
    prompt.messages.clear();
    import().splitData = true;
    ASSERT_TRUE(LoadFile(six, false));
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_TRUE(import().splitData);
    EXPECT_EQ(session.Primary().RowCount(), 3);
    // Six rows split evenly, so the second collection starts at the file's row 4, whose first
    // value is 7.
    EXPECT_EQ(session.Second().RowCount(), 3);
    EXPECT_EQ(session.Second().DataAt(1, 1), 7.0);
}

// A new chart's series entries and row labels follow every load of the data, keeping the names
// the user gave; a chart begun from a definition follows its definition unless asked.
TEST_F(ImportPipelineTest, SeriesFollowTheDataOfANewChartAndWhenAsked) {
    const std::string two = folder.Write("two.csv", "x,A,B\r\nr1,1,2\r\nr2,3,4\r\n");
    const std::string three =
        folder.Write("three.csv", "x,A,B,C\r\nq1,1,2,3\r\nq2,3,4,5\r\nq3,5,6,7\r\n");
    import().delimiters = {Delimiter::Comma};
    import().headingFirst = 1;
    import().headingLast = 1;
    import().startRow = 2;

    SetNewChart(true);
    ASSERT_TRUE(LoadFile(two, false));
    EXPECT_EQ(def().SeriesEntryCount(), 2);
    EXPECT_EQ(def().SeriesName(2), "B");
    EXPECT_EQ(def().markers, (std::vector<std::string>{"r1", "r2"}));

    // The entry and marker are renamed by the user between loads, and the next load must keep both
    // names.
    def().SeriesEntry(1).name = "North";
    def().markers[1] = "Second";
    ASSERT_TRUE(LoadFile(three, false));
    ASSERT_EQ(def().SeriesEntryCount(), 3);
    EXPECT_EQ(def().SeriesName(1), "North");
    EXPECT_EQ(session.SeriesName(1), "North");
    EXPECT_EQ(def().SeriesName(3), "C");
    // The three-row file brings a third entry named C and new markers q1 and q3, while the user's
    // "Second" survives at position 2.
    EXPECT_EQ(def().markers, (std::vector<std::string>{"q1", "Second", "q3"}));

    // Asked to resynchronise, the load shrinks the entries to the two columns of the smaller file.
    ASSERT_TRUE(LoadFile(two, true));
    EXPECT_EQ(def().SeriesEntryCount(), 2);

    // A chart begun from a definition is synchronised only when asked.
    session = ChartSession({}, false);
    import().delimiters = {Delimiter::Comma};
    ASSERT_TRUE(LoadFile(two, false));
    // A chart begun from a definition file, loaded without being asked to resynchronise, gets no
    // entries from the data.
    EXPECT_EQ(def().SeriesEntryCount(), 0);
}

TEST_F(ImportPipelineTest, AFailedLoadLeavesTheSeriesAlone) {
    const std::string empty = folder.Write("empty.csv", "");
    import().splitData = true;
    // The empty file fails with a single message. Unlike the three-row split case, the failed load
    // leaves splitData on and marks nothing as synchronised.
    EXPECT_FALSE(LoadFile(empty, true));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"The file contains no data."});
    EXPECT_TRUE(import().splitData);
    EXPECT_FALSE(session.SeriesSynchronised());
}

// ---- Preview grids ----

TEST(DataGridValues, TwoNumberFormats) {
    // The cases show two forms. Nonzero values of magnitude 0.00001 or less, and 3000000, use
    // two-decimal scientific notation. Other values use at most six significant digits with at
    // least one decimal, as in "0.0", "1.23457" and "-3000000.0". 0.0000101 stays plain as
    // "0.00001", and 999999.5 stays plain.
    const std::pair<double, const char*> cases[] = {
        {0.000002, "2.00E-06"},
        {12.5, "12.5"},
        {3000000, "3.00E+06"},
        {999999.5, "999999.5"},
        {0.00001, "1.00E-05"},
        {0.0000101, "0.00001"},
        {0, "0.0"},
        {-0.000002, "-2.00E-06"},
        {-3000000, "-3000000.0"},
        {1.234567891, "1.23457"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatGridValue(value), text) << value;
    }
}

class DataGridTest : public ::testing::Test {
  protected:
    // `rows` x `columns`, cell (r, c) = r + c / 10, rows "R<r>", columns "C<c>".
    void Fill(int rows, int columns) {
        // Cell (10, 3), for example, holds 10 + 3 / 10 = 10.3.
        FillTable(data, rows, columns, [](int r, int c) { return r + c / 10.0; });
    }

    DataCollection data;
};

TEST_F(DataGridTest, SeriesInColumnsShowsTheFirstRows) {
    Fill(500, 3);
    // The cursor is moved away from (1, 1) so the test can see that building the grid puts it
    // back.
    data.SetRow(7);
    data.SetColumn(3);
    // Orientation 1 with a limit of 10 gives one heading row plus the first 10 data rows, and one
    // label column plus the 3 data columns.
    const DataGrid grid = PopulateDataGrid(data, 1, 10);
    ASSERT_EQ(grid.RowCount(), 11);
    ASSERT_EQ(grid.ColumnCount(), 4);
    EXPECT_EQ(grid.cells[0], (std::vector<std::string>{"", "C1", "C2", "C3"}));
    EXPECT_EQ(grid.cells[10], (std::vector<std::string>{"R10", "10.1", "10.2", "10.3"}));
    EXPECT_EQ(data.Row(), 1);
    EXPECT_EQ(data.Column(), 1);
}

TEST_F(DataGridTest, SeriesInRowsShowsTheTableTurned) {
    Fill(3, 40);
    // Orientation 0 turns the table: the 40 data columns run down, capped at 30 below the heading
    // row, and the 3 data rows run across.
    const DataGrid grid = PopulateDataGrid(data, 0, 30);
    ASSERT_EQ(grid.RowCount(), 31) << "at most 30 data columns down";
    ASSERT_EQ(grid.ColumnCount(), 4) << "the three data rows across";
    EXPECT_EQ(grid.cells[0], (std::vector<std::string>{"", "R1", "R2", "R3"}));
    EXPECT_EQ(grid.cells[2], (std::vector<std::string>{"C2", "1.2", "2.2", "3.2"}));
    EXPECT_EQ(grid.cells[30][0], "C30");
}

TEST_F(DataGridTest, ColumnsAreAsWideAsTheirLongestText) {
    Fill(2, 2);
    data.SetColumn(2);
    data.SetColumnName("A rather long heading");  // 21 characters
    data.SetRow(1);
    data.SetRowName("\xC3\x84pfel");  // five characters in seven bytes
    const DataGrid grid = PopulateDataGrid(data, 1, 30);
    // The widths are 120 per character with 800 as the floor. The label column's longest text is
    // five characters, and 5 * 120 = 600 gives 800; the long heading gives 21 * 120 = 2520.
    EXPECT_EQ(grid.columnWidths, (std::vector<int>{800, 800, 21 * 120}));

    DataCollection empty;
    // An empty collection still yields the single corner cell.
    const DataGrid none = PopulateDataGrid(empty, 1, 30);
    EXPECT_EQ(none.RowCount(), 1);
    EXPECT_EQ(none.ColumnCount(), 1);
}

}  // namespace
}  // namespace plotvane
