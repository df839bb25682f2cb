/*
 * Tests how chart definition (.vrd) files are written and read: WriteVRD's exact line layout,
 * whole-file writes and their errors, the data file found for a definition, round trips over every
 * chart type, layout and orientation, the optional decimal-comma key, and ReadVRD's handling of
 * sections, odd values, encodings, line ends and failures, ending with IsValidVRDFile's name
 * checks. Program assembles a full wizard, a WizardFlow over a ProgramContext, so that values can
 * be set through its panels (chart type, attributes, threshold, series) as the dialogs would set
 * them. Read and Written wrap ReadVRD and WriteVRD over string streams, and the fixed kStamp makes
 * the header lines reproducible. Reading loads the data file when it reaches the "[GLOBAL]" line,
 * so tests store dataFileName before reading.
 */
#include "wizard/VrdLoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Helpers.h"
#include "data/DataCollection.h"
#include "definition/ChartCatalog.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"
#include "wizard/WizardFlow.h"

namespace plotvane {
namespace {

namespace fs = std::filesystem;
using testing::MemorySettings;
using testing::ScriptedPrompt;
using testing::TempFolder;

// The stamp's version and time text are copied verbatim into the header comment lines, so the
// expected text can match them exactly.
const VrdStamp kStamp{"2.0.4", "Monday, 3 June 2024 14:05:09"};

// The program's objects around one chart definition, with every folder preference in a
// temporary folder of its own.
struct Program {
    // The flow starts as if begun from a data file. Tests that need the other case call
    // SetNewChart(false) afterwards.
    Program() { flow.InitWizard(true); }

    ChartSession& session() { return flow.Session(); }
    ChartDefinition& def() { return session().Definition(); }
    DataCollection& primary() { return session().Primary(); }
    // The chart begun from a data file (true) or a definition file, keeping the definition.
    void SetNewChart(bool isNew) { session() = ChartSession(def(), isNew); }

    bool Read(const std::string& text) {
        std::istringstream in(text);
        return ReadVRD(in, session(), context);
    }
    // The path only appears in the "Associated VRD file" comment line of the output.
    std::string Written(std::string_view vrdPath = "/charts/sales.vrd") {
        std::ostringstream out;
        WriteVRD(out, def(), vrdPath, kStamp);
        return out.str();
    }
    std::string ColumnName(int c) { return primary().ColumnNameAt(c); }
    std::string RowName(int r) { return primary().RowNameAt(r); }
    // The names of the series entries.
    std::vector<std::string> EntryNames() {
        std::vector<std::string> names;
        for (const SeriesAttributes& entry : def().series) {
            names.push_back(entry.name);
        }
        return names;
    }

    MemorySettings settings;
    ScriptedPrompt prompt;
    TempFolder folder;
    ProgramContext context{settings, prompt, folder.Folder()};
    // The flow is built from `context`, so it must be declared after it.
    WizardFlow flow{context};
};

// Every line, including the last, gets CRLF, and an empty string in the list becomes a blank line.
std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// ---- Writing ----

TEST(VrdWrite, ExactLayout) {
    Program p;
    ChartDefinition& d = p.def();
    AttributesPanel& attributes = p.flow.Attributes();
    d.dataFileName = "/data/sales.csv";
    d.wrlFileName = "/charts/sales.wrl";
    ImportSettings& im = d.import;
    im.layout = FileLayout::FixedWidth;
    im.startRow = 3;
    im.headingFirst = 1;
    im.headingLast = 2;
    // Comma, tab and Other are on, and the output below shows DELIMITER0, DELIMITER2 and
    // DELIMITER4 as 1, in enum order.
    im.delimiters = {Delimiter::Comma, Delimiter::Tab, Delimiter::Other};
    im.otherDelimiter = "|";
    im.consecutiveDelimiters = true;
    im.qualifier = TextQualifier::Apostrophe;
    im.columnBreaks = {12, 30, 150};
    d.orientation = 0;
    ASSERT_TRUE(p.flow.ChartType().Choose(kColumnChart));
    p.flow.ChartType().ChooseOption(2);
    // The CR and LF are each written as a space, giving "Sales  2024".
    d.title = "Sales\r\n2024";  // a line break would end the value early
    // The width, height and depth are set by list index but written as values such as WIDTH=10.0.
    attributes.SetChartWidthIndex(2);
    attributes.SetChartHeightIndex(1);
    attributes.SetChartDepthIndex(7);
    attributes.SetChartFont("SANS");
    attributes.SetChartColor(ChartColor::Background, 16777215);
    attributes.SetChartColor(ChartColor::Header, 255);
    attributes.SetChartColor(ChartColor::Scale, 65280);
    attributes.SetChartColor(ChartColor::Title, 16711680);
    attributes.SetChartColor(ChartColor::GridLine, 8421504);
    d.showLegend = true;
    d.xHeader = " Month ";
    d.yHeader = "Units";
    d.useYThreshold = false;
    // The slider position is written as Y_THRESHOLD even though USE_Y_THRESHOLD is 0.
    p.flow.Threshold().SetSliderPosition(125);
    d.showVerticalGrid = true;
    d.showHorizontalGrid = false;
    d.surfaces[0].color = 14774528;
    // An option that is off is written as -1 (PRIM_SURF_GLOW=-1, SEC_SURF_TRANS=-1). The primary
    // surface writes both _ON keys before the two values, while the secondary surface pairs each
    // _ON key with its value; the expected text fixes both orders.
    attributes.SetSurfaceTransparencyOn(0, true);
    attributes.SetSurfaceTransparencyIndex(0, 4);
    d.surfaces[1].color = 7812537;
    attributes.SetSurfaceGlowOn(1, true);
    attributes.SetSurfaceGlowIndex(1, 9);
    d.SetSeriesEntryCount(2);
    // The fields are name, description, colour, transparency and glow. -1.0 is written as "-1" and
    // 0.5 as "0.5".
    d.SeriesEntry(1) = {"North", "Northern stores", 65280, 0.5f, -1.0f};
    d.SeriesEntry(2) = {"South", "", 255, -1.0f, 1.0f};
    d.markers.push_back("Jan");
    d.markers.push_back("Feb");

    // Empty values such as Z_HEADER are still written, X_HEADER keeps its spaces, and the text
    // ends with "[END]" followed by an empty line.
    EXPECT_EQ(p.Written(), CrLf({
                               "# This file contains the property data for a VRML chart",
                               "# Created by Plotvane   Version 2.0.4",
                               "# Created on Monday, 3 June 2024 14:05:09",
                               "# Data file used : /data/sales.csv",
                               "# Associated VRD file : /charts/sales.vrd",
                               "",
                               "[DATA]",
                               "IS_DELIMITED=False",
                               "START_DATA_AT=003",
                               "HEADINGS_START=001",
                               "HEADINGS_END=002",
                               "SPLIT_FILE=0",
                               "DELIMITER0=1",
                               "DELIMITER1=0",
                               "DELIMITER2=1",
                               "DELIMITER3=0",
                               "DELIMITER4=1",
                               "OTHER_DELIMITER=|",
                               "CONSECUTIVE_DELIMITERS=1",
                               "TEXT_QUALIFIER=1",
                               "FIXED_MARKS=12,30,150",
                               "IS_COLUMN_ORIENTED=False",
                               "",
                               "[GLOBAL]",
                               "WRL_FILE=/charts/sales.wrl",
                               "CHART_TYPE=1",
                               "CHART_SUB_TYPE=2",
                               "TITLE=Sales  2024",
                               "WIDTH=10.0",
                               "HEIGHT=7.5",
                               "DEPTH=50.0",
                               "FONT=SANS",
                               "BACKGROUND_COLOR=16777215",
                               "SHOW_LEGEND=1",
                               "X_HEADER= Month ",
                               "Y_HEADER=Units",
                               "Z_HEADER=",
                               "USE_Y_THRESHOLD=0",
                               "Y_THRESHOLD=125",
                               "HEADER_FONT_COLOR=255",
                               "SCALE_FONT_COLOR=65280",
                               "TITLE_FONT_COLOR=16711680",
                               "GRID_LINE_COLOR=8421504",
                               "SHOW_VERTICAL_LINES=1",
                               "SHOW_HORIZONTAL_LINES=0",
                               "PRIM_SURF_COLOR=14774528",
                               "PRIM_SURF_TRANS_ON=1",
                               "PRIM_SURF_GLOW_ON=0",
                               "PRIM_SURF_TRANS=4",
                               "PRIM_SURF_GLOW=-1",
                               "SEC_SURF_COLOR=7812537",
                               "SEC_SURF_TRANS_ON=0",
                               "SEC_SURF_TRANS=-1",
                               "SEC_SURF_GLOW_ON=1",
                               "SEC_SURF_GLOW=9",
                               "",
                               "[SERIES]",
                               "INDEX=1",
                               "NAME=North",
                               "DESCRIPTION=Northern stores",
                               "COLOR=65280",
                               "TRANSPARENCY=0.5",
                               "GLOW=-1",
                               "INDEX=2",
                               "NAME=South",
                               "DESCRIPTION=",
                               "COLOR=255",
                               "TRANSPARENCY=-1",
                               "GLOW=1",
                               "",
                               "[MARKERS]",
                               "INDEX=1",
                               "NAME=Jan",
                               "INDEX=2",
                               "NAME=Feb",
                               "",
                               "[END]",
                               "",
                           }));
}

TEST(VrdWrite, TheFileIsWrittenWhole) {
    Program p;
    p.def().dataFileName = "/data/sales.csv";
    const std::string path = p.folder.Folder() + "sales.vrd";
    std::string error;
    // On failure the streamed error explains why the write failed.
    ASSERT_TRUE(WriteVRDFile(p.def(), path, error)) << error;

    // The file is read in binary so that the CRLF line ends are compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(text.starts_with("# This file contains the property data for a VRML chart\r\n"));
    // The comment line names the path actually written, not the default path used by Written.
    EXPECT_NE(text.find("# Associated VRD file : " + path + "\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\n[END]\r\n\r\n"));
}

TEST(VrdWrite, AFailedWriteSaysWhyAndLeavesNoFileBehind) {
    Program p;
    std::string error;
    // A missing parent folder makes the write fail, with the system's error text in `error`.
    EXPECT_FALSE(WriteVRDFile(p.def(), p.folder.Folder() + "gone/sales.vrd", error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;

    // A folder in the way of the file.
    const std::string blocked = p.folder.Folder() + "taken.vrd";
    fs::create_directory(blocked);
    EXPECT_FALSE(WriteVRDFile(p.def(), blocked, error));
    EXPECT_TRUE(fs::is_directory(blocked));
    // The folder holds only the blocking directory, so the failed write left no other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(p.folder.path), fs::directory_iterator()), 1)
        << "no temporary file left behind";
}

// The data file of a definition: the one recorded when it was written here, else the one its
// comment block names.
TEST(VrdDataFile, RecordedFirstThenTheCommentBlock) {
    Program p;
    const std::string path =
        p.folder.Write("sales.vrd", CrLf({"# Data file used : /data/named.csv", "[DATA]"}));
    // With nothing recorded yet, the data file comes from the file's comment block.
    EXPECT_EQ(DataFileOf(path, p.settings), "/data/named.csv");
    // The record is stored under kAppName, key "DataFile", in the section named by the
    // definition's path.
    RecordDataFile(p.settings, path, "/data/recorded.csv");
    EXPECT_EQ(p.settings.Get(kAppName, "DataFile", path, "?"), "/data/recorded.csv");
    // Once recorded, the recorded name wins over the comment block.
    EXPECT_EQ(DataFileOf(path, p.settings), "/data/recorded.csv");
    EXPECT_EQ(DataFileOf(p.folder.Folder() + "missing.vrd", p.settings), "");
    // A missing file or a folder gives an empty name.
    EXPECT_EQ(DataFileOf(p.folder.Folder(), p.settings), "") << "a folder";
}

// ---- Round trip ----

struct RoundTripCase {
    int chartType;
    bool delimited;
    int orientation;
};

// The cases come from AllRoundTrips below.
class VrdRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// A chart built by hand from a data file, written and read back into a fresh program, gives the
// same definition and the same data.
TEST_P(VrdRoundTrip, ReadingGivesTheSameDefinition) {
    const RoundTripCase c = GetParam();
    Program a;
    // The same table is given in delimited and fixed-width forms. In "name  Jan  Feb  Mar" the
    // breaks at 6, 11 and 16 fall where "Jan", "Feb" and "Mar" start, and the break at 120 lies
    // past the end of every line.
    const std::string dataPath =
        c.delimited ? a.folder.Write("sales.txt",
                                     "name;Jan;Feb;Mar\r\nNorth;1;2;3\r\nSouth;4;5;6\r\n"
                                     "East;7;8;9\r\nWest;10;11;12\r\nMid;13;14;15\r\n")
                    : a.folder.Write("sales.prn",
                                     "name  Jan  Feb  Mar\r\nNorth 1    2    3\r\n"
                                     "South 4    5    6\r\nEast  7    8    9\r\n"
                                     "West  10   11   12\r\nMid   13   14   15\r\n");
    a.SetNewChart(true);
    ChartDefinition& d = a.def();
    d.dataFileName = dataPath;
    d.wrlFileName = a.folder.Folder() + "sales.wrl";
    ImportSettings& im = d.import;
    im.layout = c.delimited ? FileLayout::Delimited : FileLayout::FixedWidth;
    im.delimiters = {Delimiter::Semicolon};
    im.columnBreaks = c.delimited ? std::vector<int>{} : std::vector<int>{6, 11, 16, 120};
    im.headingFirst = 1;
    im.headingLast = 1;
    im.startRow = 2;
    // Splitting is turned on only for these two chart types, so both split and unsplit data are
    // round-tripped.
    im.splitData = c.chartType == kDualSurfaceChart || c.chartType == kColumnChart;
    d.orientation = c.orientation;
    ASSERT_TRUE(a.session().LoadData(a.context, false));
    ASSERT_TRUE(a.flow.ChartType().Choose(c.chartType));
    // The last sub-type of each chart type is chosen.
    a.flow.ChartType().ChooseOption(FindChartType(c.chartType)->OptionCount() - 1);
    AttributesPanel& attributes = a.flow.Attributes();
    SeriesPanel& series = a.flow.Series();
    d.title = "Sales = money";
    attributes.SetChartWidthIndex(3);
    attributes.SetChartDepthIndex(5);
    attributes.SetChartFont("TYPEWRITER");
    attributes.SetChartColor(ChartColor::Title, 4210752);
    attributes.SetChartColor(ChartColor::GridLine, 12345);
    d.zHeader = "Region";
    // The threshold flag varies with orientation so that both of its values are written and read.
    d.useYThreshold = c.orientation == 1;
    a.flow.Threshold().SetSliderPosition(250);
    attributes.SetSurfaceGlowOn(0, true);
    attributes.SetSurfaceGlowIndex(0, 2);
    attributes.SetSurfaceTransparencyOn(1, true);
    // The series list is built from the loaded data. Each entry is then renamed through the panel
    // and given its own values: odd entries get transparency 0.3 and even ones glow 1, with -1 for
    // the option left off.
    series.InitSeriesList();
    for (int i = 1; i <= d.SeriesEntryCount(); ++i) {
        series.SetCurListSeries(i);
        series.SetSeriesName("Series " + std::to_string(i));
        SeriesAttributes& entry = d.SeriesEntry(i);
        entry.name = "Series " + std::to_string(i);
        entry.description = "about " + std::to_string(i);
        entry.color = 1000 * i;
        entry.transparency = i % 2 == 1 ? 0.3f : -1.0f;
        entry.glow = i % 2 == 0 ? 1.0f : -1.0f;
    }
    series.SetCurListMarker(1);
    series.SetMarkerName("First");
    const std::string written = a.Written();

    Program b;
    // The reading program begins from a definition, with only the data path known beforehand.
    b.SetNewChart(false);
    b.def().dataFileName = dataPath;
    ASSERT_TRUE(b.Read(written));
    // On failure the streamed text lists every message the reading prompt showed.
    EXPECT_TRUE(b.prompt.messages.empty()) << ::testing::PrintToString(b.prompt.Texts());
    // Writing the read definition must reproduce the text byte for byte.
    EXPECT_EQ(b.Written(), written);
    EXPECT_EQ(b.def().import, im);
    EXPECT_EQ(b.def().ChartOrientation(), c.orientation);
    EXPECT_EQ(b.def().WRLFileName(), a.folder.Folder() + "sales.wrl");
    EXPECT_EQ(b.def().series, d.series);
    EXPECT_EQ(b.def().markers, d.markers);

    // The data was read again with the recorded settings, split as recorded, and carries the
    // series and row names.
    DataCollection& pa = a.primary();
    DataCollection& pb = b.primary();
    ASSERT_EQ(pb.RowCount(), pa.RowCount());
    ASSERT_EQ(pb.ColumnCount(), pa.ColumnCount());
    EXPECT_EQ(b.session().Second().RowCount(), a.session().Second().RowCount());
    for (int r = 1; r <= pa.RowCount(); ++r) {
        EXPECT_EQ(b.RowName(r), a.RowName(r));
        for (int col = 1; col <= pa.ColumnCount(); ++col) {
            EXPECT_EQ(pb.DataAt(r, col), pa.DataAt(r, col));
        }
    }
    for (int col = 1; col <= pa.ColumnCount(); ++col) {
        EXPECT_EQ(b.ColumnName(col), a.ColumnName(col));
    }
}

// Every chart type is combined with both layouts and both orientations, giving kChartTypeCount * 4
// cases.
std::vector<RoundTripCase> AllRoundTrips() {
    std::vector<RoundTripCase> cases;
    for (int type = 0; type < kChartTypeCount; ++type) {
        for (const bool delimited : {true, false}) {
            for (const int orientation : {1, 0}) {
                cases.push_back({type, delimited, orientation});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryTypeLayoutAndOrientation, VrdRoundTrip,
                         ::testing::ValuesIn(AllRoundTrips()),
                         [](const ::testing::TestParamInfo<RoundTripCase>& param) {
                             // This builds test names such as "Type3FixedRows".
                             return "Type" + std::to_string(param.param.chartType) +
                                    (param.param.delimited ? "Delimited" : "Fixed") +
                                    (param.param.orientation == 1 ? "Columns" : "Rows");
                         });

// A file written with decimal commas: the choice is recorded after the other data keys, only
// when on, and reading it back reads the numbers the same way. Without the key the commas are
// no decimal points, as for a reader that does not know it.
TEST(VrdDecimalComma, RecordedOnlyWhenOnAndHonouredOnReading) {
    Program a;
    // With a decimal comma, "1,5" reads 1.5 and "2.250,5" reads 2250.5, so a '.' inside a number
    // is skipped there.
    const std::string dataPath =
        a.folder.Write("sales.csv", "name;Jan;Feb\r\nNorth;1,5;2.250,5\r\nSouth;3;4,25\r\n");
    a.SetNewChart(true);
    ChartDefinition& d = a.def();
    d.dataFileName = dataPath;
    ImportSettings& im = d.import;
    im.delimiters = {Delimiter::Semicolon};
    im.headingFirst = 1;
    im.headingLast = 1;
    im.startRow = 2;
    const std::string plain = a.Written();
    // Before decimalComma is set, the key is not written at all.
    EXPECT_EQ(plain.find("DECIMAL_COMMA"), std::string::npos);

    im.decimalComma = true;
    ASSERT_TRUE(a.session().LoadData(a.context, false));
    ASSERT_TRUE(a.flow.ChartType().Choose(kColumnChart));
    const std::string written = a.Written();
    // The key follows IS_COLUMN_ORIENTED, the last of the other data keys, and the blank line
    // before "[GLOBAL]".
    EXPECT_NE(written.find("IS_COLUMN_ORIENTED=True\r\nDECIMAL_COMMA=1\r\n\r\n[GLOBAL]"),
              std::string::npos);

    for (const bool keep : {true, false}) {
        Program b;
        b.SetNewChart(false);
        b.def().dataFileName = dataPath;
        std::string text = written;
        if (!keep) {
            // 17 is the length of "DECIMAL_COMMA=1" plus its CRLF.
            text.erase(text.find("DECIMAL_COMMA=1\r\n"), 17);
        }
        ASSERT_TRUE(b.Read(text));
        // This is the value the options give to a field that does not read as a number.
        const double bad = b.context.options.DefaultValue();
        EXPECT_EQ(b.def().import.decimalComma, keep);
        // Without the key, "1,5", "2.250,5" and "4,25" are not numbers and read as the default
        // value.
        EXPECT_EQ(b.primary().DataAt(1, 1), keep ? 1.5 : bad) << keep;
        EXPECT_EQ(b.primary().DataAt(1, 2), keep ? 2250.5 : bad) << keep;
        EXPECT_EQ(b.primary().DataAt(2, 2), keep ? 4.25 : bad) << keep;
        if (keep) {
            // Only the text that kept the key can be written back identically.
            EXPECT_EQ(b.Written(), written);
        }
    }
}

// ---- Reading ----

// Three series in columns, two rows, with headings.
class VrdReadTest : public ::testing::Test {
  protected:
    VrdReadTest() {
        // The file has three series columns (A, B, C) and two data rows (r1, r2).
        dataPath = p.folder.Write("sales.csv", "x,A,B,C\r\nr1,1,2,3\r\nr2,4,5,6\r\n");
        // The session begins from a definition, as when a .vrd file is opened.
        p.SetNewChart(false);
        p.def().dataFileName = dataPath;
    }

    // A definition reading the data file above, with `data`, `global`, `series` and `markers`
    // lines added at the end of their sections.
    static std::string Definition(const std::vector<std::string>& data,
                                  const std::vector<std::string>& global = {},
                                  const std::vector<std::string>& series = {},
                                  const std::vector<std::string>& markers = {}) {
        // This is the base definition: delimited, heading row 1, data from row 2, comma on and tab
        // off, chart type 1 and title "Base". Tests add their own lines to it.
        std::vector<std::string> lines{"# comment",
                                       "",
                                       "[DATA]",
                                       "IS_DELIMITED=True",
                                       "START_DATA_AT=002",
                                       "HEADINGS_START=001",
                                       "HEADINGS_END=001",
                                       "DELIMITER0=1",
                                       "DELIMITER2=0"};
        lines.insert(lines.end(), data.begin(), data.end());
        lines.insert(lines.end(), {"", "[GLOBAL]", "CHART_TYPE=1", "TITLE=Base"});
        lines.insert(lines.end(), global.begin(), global.end());
        lines.insert(lines.end(), {"", "[SERIES]"});
        lines.insert(lines.end(), series.begin(), series.end());
        lines.insert(lines.end(), {"", "[MARKERS]"});
        lines.insert(lines.end(), markers.begin(), markers.end());
        lines.insert(lines.end(), {"", "[END]", ""});
        return CrLf(lines);
    }

    ChartDefinition& def() { return p.def(); }

    Program p;
    std::string dataPath;
};

TEST_F(VrdReadTest, OnlyTheExactWordsSelectFixedWidthAndColumns) {
    struct Case {
        const char* isDelimited;
        const char* isColumnOriented;
        bool delimited;
        int orientation;
    };
    // Only the exact words "True" and "False" change anything. "False" selects fixed width and
    // "True" selects series in columns; "true", "FALSE", an empty value and "1" leave the defaults
    // of delimited and orientation 0.
    const Case cases[] = {
        {"true", "true", true, 0},
        {"False", "True", false, 1},
        {"FALSE", "TRUE", true, 0},
        {"", "1", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.isDelimited) + " / " + c.isColumnOriented);
        Program fresh;
        ASSERT_TRUE(fresh.Read(CrLf({"[DATA]", std::string("IS_DELIMITED=") + c.isDelimited,
                                     std::string("IS_COLUMN_ORIENTED=") + c.isColumnOriented})));
        EXPECT_EQ(fresh.def().import.Delimited(), c.delimited);
        EXPECT_EQ(fresh.def().ChartOrientation(), c.orientation);
    }
}

TEST_F(VrdReadTest, FixedMarksRestoreEveryStoredColumn) {
    struct Case {
        const char* value;
        std::vector<int> breaks;
    };
    // Unusable items are skipped: non-numbers, empty items, 0, negatives, duplicates and a number
    // too large to fit. "7.0" still reads as 7, and the rest are sorted, so "150,12,,12,0,-3,7.0"
    // gives {7, 12, 150}. 150 is kept although it lies past 101.
    const Case cases[] = {
        {"", {}},
        {"12,x,30", {12, 30}},
        {"150,12,,12,0,-3,7.0", {7, 12, 150}},
        {"99999999999999999999,40", {40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Program fresh;
        ASSERT_TRUE(fresh.Read(CrLf({"[DATA]", std::string("FIXED_MARKS=") + c.value})));
        EXPECT_EQ(fresh.def().import.columnBreaks, c.breaks);
    }
}

TEST_F(VrdReadTest, SeriesEntriesStopAtTheDatasSeries) {
    // A NAME line before any INDEX line belongs to no entry and is ignored.
    std::vector<std::string> series{"NAME=Before any entry"};
    for (int i = 1; i <= 5; ++i) {
        series.insert(series.end(), {"INDEX=" + std::to_string(i), "NAME=S" + std::to_string(i),
                                     "COLOR=" + std::to_string(i), "TRANSPARENCY=0.5"});
    }
    ASSERT_TRUE(p.Read(Definition({}, {}, series)));
    // Five entries are given, but the data has only three columns, so reading stops at three.
    ASSERT_EQ(def().SeriesEntryCount(), 3);
    EXPECT_EQ(p.EntryNames(), (std::vector<std::string>{"S1", "S2", "S3"}));
    // The keys left out take their defaults: an empty description and glow -1.
    EXPECT_EQ(def().SeriesEntry(3), (SeriesAttributes{"S3", "", 3, 0.5f, -1.0f}));
    // The entry names also rename the data's columns.
    EXPECT_EQ(p.ColumnName(1), "S1");
    EXPECT_EQ(p.ColumnName(3), "S3");
}

TEST_F(VrdReadTest, AnEntryWithoutKeysTakesThePaletteColour) {
    // Each INDEX line starts a new entry whatever number follows it, so "INDEX=7" begins entry 2.
    ASSERT_TRUE(p.Read(Definition({}, {}, {"INDEX=1", "INDEX=7", "NAME=Second"})));
    ASSERT_EQ(def().SeriesEntryCount(), 2);
    // An entry with no keys gets the palette colour for its position and -1 for transparency and
    // glow.
    EXPECT_EQ(def().SeriesEntry(1), (SeriesAttributes{"", "", DefaultSeriesColor(1), -1, -1}));
    EXPECT_EQ(def().SeriesEntry(2).name, "Second") << "the number after INDEX is not used";
    EXPECT_EQ(def().SeriesEntry(2).color, DefaultSeriesColor(2));
}

TEST_F(VrdReadTest, ManyIndexLinesAreCapped) {
    std::vector<std::string> series;
    std::vector<std::string> markers{"INDEX=1"};
    for (int i = 0; i < 100000; ++i) {
        series.push_back("INDEX=" + std::to_string(i));
        markers.push_back("NAME=m" + std::to_string(i));
    }
    ASSERT_TRUE(p.Read(Definition({}, {}, series, markers)));
    // 100000 INDEX lines still give only as many entries as there are data columns, three.
    EXPECT_EQ(def().SeriesEntryCount(), 3);
    // The marker names stop at the data's two rows.
    EXPECT_EQ(def().markers, (std::vector<std::string>{"m0", "m1"}));
}

TEST_F(VrdReadTest, MarkersRenameTheirRows) {
    ASSERT_TRUE(p.Read(Definition({}, {}, {},
                                  {"NAME=no number yet", "INDEX=2", "NAME=Feb", "INDEX=9",
                                   "NAME=beyond the data", "INDEX=x", "NAME=still row 9"})));
    // Only "Feb" is kept. The NAME line before any INDEX is ignored, row 9 lies past the two data
    // rows, and "INDEX=x" is not a number, so the name after it is also dropped.
    EXPECT_EQ(def().markers, (std::vector<std::string>{"Feb"}));
    // Row 1 keeps the name it has in the file.
    EXPECT_EQ(p.RowName(1), "r1");
    EXPECT_EQ(p.RowName(2), "Feb");

    // Series in rows: the markers name the data columns.
    Program rows;
    rows.def().dataFileName = dataPath;
    // With series in rows the roles swap: series entry 1 names row 1, and marker 3 names column 3.
    ASSERT_TRUE(rows.Read(Definition({"IS_COLUMN_ORIENTED=False"}, {}, {"INDEX=1", "NAME=Top"},
                                     {"INDEX=3", "NAME=Gamma"})));
    EXPECT_EQ(rows.ColumnName(3), "Gamma");
    EXPECT_EQ(rows.RowName(1), "Top");
}

TEST_F(VrdReadTest, WithoutAGlobalLineTheDataIsNeverRead) {
    // With no "[GLOBAL]" line the data is never read. The series lines then rename nothing and
    // create no entries, and a TITLE line inside "[DATA]" is not taken.
    ASSERT_TRUE(p.Read(CrLf({"[DATA]", "DELIMITER0=1", "TITLE=not a data key", "[SERIES]",
                             "INDEX=1", "NAME=S1", "[END]"})));
    EXPECT_EQ(p.primary().RowCount(), 0);
    EXPECT_EQ(def().SeriesEntryCount(), 0);
    EXPECT_EQ(def().ChartTitle(), "");
    EXPECT_TRUE(p.prompt.messages.empty());
}

TEST_F(VrdReadTest, DataIsReadAtTheGlobalLineWithTheKeysBeforeIt) {
    // The qualifier and split come before "[GLOBAL]"; the delimiter after it is no data key.
    ASSERT_TRUE(p.Read(Definition({"SPLIT_FILE=0"}, {"DELIMITER0=0"})));
    EXPECT_EQ(p.primary().ColumnCount(), 3);
    EXPECT_TRUE(def().import.delimiters.Has(Delimiter::Comma));
}

TEST_F(VrdReadTest, TheWorldFileKeepsAnExistingFolderOnly) {
    TempFolder output;
    // Relocated world files go into this output folder.
    p.context.options.SetChartOutputDirectory(output.Folder());
    struct Case {
        std::string value;
        std::string expected;
    };
    // A path in an existing folder is kept whole. Otherwise only the file name is kept and placed
    // in the output folder, whether the folder is missing or written with backslashes. The ".wrl"
    // test ignores case. A value that is not a .wrl file, a folder, or a bare ".wrl" leaves the
    // name unchanged.
    const Case cases[] = {
        {p.folder.Folder() + "chart.wrl", p.folder.Folder() + "chart.wrl"},
        {"/no/such/folder/chart.wrl", output.Folder() + "chart.wrl"},
        {"chart.WRL", output.Folder() + "chart.WRL"},
        {"C:\\Charts\\old.wrl", output.Folder() + "old.wrl"},
        // Not a world file: the definition may not aim the world at other files.
        {dataPath, "unchanged"},
        {p.folder.Folder(), "unchanged"},
        {".wrl", "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The name is reset before each read, so "unchanged" shows that the read kept its hands
        // off it.
        def().wrlFileName = "unchanged";
        ASSERT_TRUE(p.Read(Definition({}, {"WRL_FILE=" + c.value})));
        EXPECT_EQ(def().WRLFileName(), c.expected);
    }
}

TEST_F(VrdReadTest, UnusableValuesAreSkipped) {
    struct Case {
        std::vector<std::string> data;
        std::vector<std::string> global;
        std::vector<std::string> series;  // after "INDEX=1"
    };
    // Each case holds one value out of range, of the wrong type, or malformed: a start row past
    // 1000, a threshold of 900, a negative or too large colour, "True" where 1 is expected, a
    // lower-case key, a title of 1 MiB, non-finite floats. Reading must skip it as if it were
    // absent.
    const Case cases[] = {
        {{"START_DATA_AT=5000"}, {}, {}},
        {{"START_DATA_AT=two"}, {}, {}},
        {{"HEADINGS_END=-1"}, {}, {}},
        {{"SPLIT_FILE=yes"}, {}, {}},
        {{"DELIMITER1=True"}, {}, {}},
        {{"DELIMITER9=1"}, {}, {}},
        {{"TEXT_QUALIFIER=7"}, {}, {}},
        {{"CONSECUTIVE_DELIMITERS=0.5"}, {}, {}},
        {{"UNKNOWN_KEY=1", "no equals sign"}, {}, {}},
        {{}, {"CHART_TYPE=abc"}, {}},
        {{}, {"CHART_TYPE=12"}, {}},
        {{}, {"CHART_SUB_TYPE=99"}, {}},
        {{}, {"WIDTH=wide"}, {}},
        {{}, {"PRIM_SURF_TRANS=12"}, {}},
        {{}, {"SEC_SURF_GLOW=-2"}, {}},
        {{}, {"BACKGROUND_COLOR=red"}, {}},
        {{}, {"BACKGROUND_COLOR=-5"}, {}},
        {{}, {"GRID_LINE_COLOR=16777216"}, {}},
        {{}, {"SHOW_LEGEND=True"}, {}},
        {{}, {"Y_THRESHOLD=900"}, {}},
        {{}, {"Y_THRESHOLD=1e400"}, {}},
        {{}, {"title=lower-case key"}, {}},
        {{}, {"TITLE=" + std::string(1 << 20, 'x')}, {}},
        {{}, {}, {"COLOR=blue", "COLOR=1.5", "TRANSPARENCY=2", "GLOW=nan", "GLOW=inf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((::testing::PrintToString(c.data) + ::testing::PrintToString(c.global) +
                      ::testing::PrintToString(c.series))
                         .substr(0, 200));
        Program base;
        base.def().dataFileName = dataPath;
        // The base reading has no extra lines, and each tried reading must write back exactly the
        // same text.
        ASSERT_TRUE(base.Read(Definition({}, {}, {"INDEX=1"})));

        Program tried;
        tried.def().dataFileName = dataPath;
        std::vector<std::string> series{"INDEX=1"};
        series.insert(series.end(), c.series.begin(), c.series.end());
        ASSERT_TRUE(tried.Read(Definition(c.data, c.global, series)));
        EXPECT_EQ(tried.Written(), base.Written());
        // A skipped value must also show no message.
        EXPECT_TRUE(tried.prompt.messages.empty());
    }
}

TEST_F(VrdReadTest, ValuesAreTakenAsTheyStand) {
    ASSERT_TRUE(
        p.Read(Definition({"OTHER_DELIMITER=a=b", "TEXT_QUALIFIER=0"},
                          {"TITLE= Sales =  2024 ", "WIDTH=12", "HEIGHT=5", "FONT=sans",
                           "Y_THRESHOLD=500", "GRID_LINE_COLOR=255", "PRIM_SURF_TRANS_ON=1",
                           "PRIM_SURF_TRANS=-1", "SEC_SURF_GLOW_ON=1", "SEC_SURF_GLOW=3"})));
    // The value is everything after the first '=', so a later '=' stays part of it.
    EXPECT_EQ(def().import.otherDelimiter, "a=b");
    EXPECT_EQ(def().import.qualifier, TextQualifier::None);
    // Leading and trailing spaces, and the '=' inside the title, are kept.
    EXPECT_EQ(def().ChartTitle(), " Sales =  2024 ");
    // 12 is not in the width list and takes its closest entry, 10.0.
    EXPECT_EQ(def().ChartWidth(), 10.0) << "the closest list entry";
    EXPECT_EQ(def().ChartHeight(), 5.0);
    // The lower-case "sans" does not match, and the font reads as "SERIF".
    EXPECT_EQ(def().ChartFont(), "SERIF");
    EXPECT_EQ(def().sliderPosition, 500);
    EXPECT_EQ(def().ChartColorValue(ChartColor::GridLine), 255);
    // A single GRID_LINE_COLOR key sets both grid-line colours.
    EXPECT_EQ(def().ChartColorValue(ChartColor::TankFarmGridLine), 255);
    // A transparency of -1 is kept even though PRIM_SURF_TRANS_ON is 1.
    EXPECT_EQ(def().surfaces[0].transparencyIndex, -1);
    EXPECT_EQ(def().SecondarySurfaceGlow(), 0.4f);
}

TEST_F(VrdReadTest, TextEncodingsAndLineEnds) {
    struct Case {
        std::string bytes;
        std::string title;
    };
    // Files with LF or CR line ends, and a last line with no line end, are read like CRLF files.
    // In the first two cases different bytes before and inside the title are expected to give the
    // same title bytes.
    const Case cases[] = {
        {"[DATA]\r\nDELIMITER0=1\r\n[GLOBAL]\r\nTITLE=Ums\xE4tze\r\n", "Ums\xC3\xA4tze"},
        {"\xEF\xBB\xBF[DATA]\r\nDELIMITER0=1\r\n[GLOBAL]\r\nTITLE=Ums\xC3\xA4tze\r\n",
         "Ums\xC3\xA4tze"},
        {"[DATA]\nDELIMITER0=1\n[GLOBAL]\nTITLE=lf\n", "lf"},
        {"[DATA]\rDELIMITER0=1\r[GLOBAL]\rTITLE=cr", "cr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        Program fresh;
        fresh.def().dataFileName = dataPath;
        ASSERT_TRUE(fresh.Read(c.bytes));
        EXPECT_EQ(fresh.def().ChartTitle(), c.title);
        // No heading keys are given, so all three lines of the data file count as data rows.
        EXPECT_EQ(fresh.primary().RowCount(), 3) << "no heading rows given";
    }
}

TEST_F(VrdReadTest, AFailureInsideALineIsReportedAndReadingGoesOn) {
    // The input box fails while the data file is read at the "[GLOBAL]" line.
    struct FailingPrompt : ScriptedPrompt {
        // This prompt throws whenever text is asked for. With data handling 1, the bad field
        // "oops" leads the load to ask for text.
        std::optional<std::string> AskText(const std::string&, const std::string&,
                                           const std::string&) override {
            throw std::runtime_error("input box gone");
        }
    };
    MemorySettings settings;
    FailingPrompt prompt;
    TempFolder folder;
    ProgramContext context(settings, prompt, folder.Folder());
    // The option set here leads the bad field in bad.csv to go through the failing text prompt
    // during the load at "[GLOBAL]".
    context.options.SetDataHandling(1);
    ChartSession session;
    session.Definition().dataFileName = folder.Write("bad.csv", "r1,1,oops\r\nr2,2,3\r\n");
    std::istringstream in(CrLf({"[DATA]", "DELIMITER0=1", "[GLOBAL]", "TITLE=after"}));

    ASSERT_TRUE(ReadVRD(in, session, context));
    // The exception is caught and shown as one message with an empty title and an Ok button.
    ASSERT_EQ(prompt.Texts(), std::vector<std::string>{"Bad stuff!"});
    EXPECT_EQ(prompt.messages[0].title, "");
    EXPECT_EQ(prompt.messages[0].buttons, MsgButtons::Ok);
    // Reading carries on after the failure, so the title after "[GLOBAL]" is still taken.
    EXPECT_EQ(session.Definition().ChartTitle(), "after");
}

TEST_F(VrdReadTest, AFileThatCannotBeReadGivesFalse) {
    // The primary data is given rows, so the test can see that a failed import clears it.
    p.primary().SetRowCount(2);
    EXPECT_FALSE(ImportVRDFile(p.session(), p.context, p.folder.Folder() + "missing.vrd"));
    EXPECT_EQ(p.primary().RowCount(), 0);
    // A folder also makes the import fail.
    EXPECT_FALSE(ImportVRDFile(p.session(), p.context, p.folder.Folder()));

    const std::string path = p.folder.Write("good.vrd", Definition({}));
    EXPECT_TRUE(ImportVRDFile(p.session(), p.context, path));
    EXPECT_EQ(def().ChartTitle(), "Base");
}

TEST(VrdComment, NamesTheDataFile) {
    // The comment must come before "[DATA]" and must use " : " with its spaces. A late line or one
    // written "used:" gives an empty name, as does empty input. In the second case the name's
    // bytes are expected to change on reading, as with the titles.
    const std::pair<std::string, std::string> cases[] = {
        {CrLf({"# This file contains the property data for a VRML chart",
               "# Data file used : /data/sales 2024.csv", "[DATA]"}),
         "/data/sales 2024.csv"},
        {"# Data file used : /data/Ums\xE4tze.csv\n", "/data/Ums\xC3\xA4tze.csv"},
        {CrLf({"[DATA]", "# Data file used : /late.csv"}), ""},
        {CrLf({"# Data file used:/close.csv"}), ""},
        {"", ""},
    };
    for (const auto& [text, path] : cases) {
        std::istringstream in(text);
        EXPECT_EQ(DataFileNamedIn(in), path) << text;
    }
}

// ---- Names ----

TEST(VrdNames, ChecksForReadingAndWriting) {
    TempFolder folder;
    // The mixed-case ".Vrd" of this file shows that the extension check ignores case.
    const std::string existing = folder.Write("Chart.Vrd", "");
    struct Case {
        std::string path;
        bool isSave;
        std::vector<MsgAnswer> answers;
        bool valid;
        std::vector<std::string> messages;
    };
    // For saving, an existing file is accepted only if the answer to the overwrite question is
    // Yes, and a new file is accepted. For reading, the file must exist. Wildcards are refused,
    // and so is any name without a .vrd extension, including a bare "vrd".
    const Case cases[] = {
        {"  " + existing + " ", false, {}, true, {}},
        {existing,
         true,
         {MsgAnswer::Yes},
         true,
         {"The file " + existing + " already exists.  Do you want to overwrite it?"}},
        {existing,
         true,
         {MsgAnswer::No},
         false,
         {"The file " + existing + " already exists.  Do you want to overwrite it?"}},
        {folder.Folder() + "new.vrd", true, {}, true, {}},
        {folder.Folder() + "new.vrd",
         false,
         {},
         false,
         {"The file " + folder.Folder() + "new.vrd does not exist"}},
        {folder.Folder() + "*.vrd",
         true,
         {},
         false,
         {"Wildcards are not allowed in the vrd definition filename"}},
        {folder.Folder() + "chart.txt",
         false,
         {},
         false,
         {"The vrd definition file must have the *.vrd extension"}},
        {"vrd", true, {}, false, {"The vrd definition file must have the *.vrd extension"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        for (const bool show : {true, false}) {
            ScriptedPrompt prompt;
            // The scripted answers are used in order as the questions come.
            prompt.answers.assign(c.answers.begin(), c.answers.end());
            std::string path = c.path;
            // The path is passed by reference and comes back trimmed of spaces, whether the check
            // passes or fails.
            EXPECT_EQ(IsValidVRDFile(path, c.isSave, show, prompt), c.valid);
            EXPECT_EQ(path, TrimSpaces(c.path));
            // The overwrite question is asked even without messages.
            const bool question = !c.answers.empty();
            // With `show` false, every message is suppressed except the overwrite question, which
            // is asked either way.
            EXPECT_EQ(prompt.Texts(), show || question ? c.messages : std::vector<std::string>{});
            for (const auto& m : prompt.messages) {
                EXPECT_EQ(m.title, "Plotvane");
                EXPECT_EQ(m.buttons, question ? MsgButtons::YesNo : MsgButtons::Ok);
            }
        }
    }
}

}  // namespace
}  // namespace plotvane
