// From a chart session to its world: the column chart's worlds for each option, compared byte for
// byte with tests/golden/charts/, what FinishChart writes and leaves when something fails, and
// a definition file opened again.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "base/Helpers.h"
#include "definition/ChartCatalog.h"
#include "definition/VrdFile.h"
#include "tests/charts/ChartFixture.h"
#include "tests/support/ChartColors.h"
#include "tests/support/Golden.h"
#include "wizard/AttributesPanel.h"
#include "wizard/ChartPipeline.h"

namespace plotvane::testing {
namespace {

class ChartPipelineTest : public ChartTest {
  public:
    // The data file is named relative to its folder, so that the worlds name it the same on
    // every machine.
    void SetUp() override {
        ChartTest::SetUp();
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(std::filesystem::path(PLOTVANE_SOURCE_DIR) / "tests" /
                                      "charts" / "data");
    }
    void TearDown() override {
        std::filesystem::current_path(previousFolder);
        ChartTest::TearDown();
    }

    // sales.csv: a heading line, then six months of two regions; comma-delimited.
    void DescribeSales(int option, bool split) {
        ChartDefinition& d = Definition();
        ImportSettings& import = d.import;
        import.layout = FileLayout::Delimited;
        import.delimiters = {Delimiter::Comma};
        import.headingFirst = 1;
        import.headingLast = 1;
        import.startRow = 2;
        import.splitData = split;
        d.chartType = kColumnChart;
        d.subChartType = option;
        AttributesPanel attributes(session);
        attributes.SetChartWidthIndex(IndexOf(10));
        attributes.SetChartHeightIndex(IndexOf(5));
        attributes.SetChartDepthIndex(IndexOf(7.5));
        attributes.SetChartFont("SANS");
        SetDistinctChartColors(d);
        d.showLegend = true;
        d.title = "Sales";
        d.xHeader = "Month";
        d.yHeader = "Units";
        d.dataFileName = "sales.csv";
        d.vrdFileName = "sales.vrd";
        d.SetSeriesEntryCount(2);
        d.SeriesEntry(1).name = "North";
        d.SeriesEntry(1).description = "North region";
        d.SeriesEntry(1).color = 255;
        d.SeriesEntry(2).name = "South";
        d.SeriesEntry(2).color = 16711680;
        d.SeriesEntry(2).glow = 0.2f;
        d.SeriesEntry(2).transparency = 0.5f;
        program.options.SetLabelAutoDetect(true);
    }

    // The sales data read and prepared as the chart-attribute step does.
    void LoadSales() {
        ASSERT_TRUE(session.LoadData(program, false));
        PrepareChart(session);
    }

    FinishRequest Request(const std::filesystem::path& definition,
                          const std::filesystem::path& world) {
        return {definition.empty() ? std::string() : definition.string(),
                world.empty() ? std::string() : world.string(), program.GridPreferencesNow()};
    }

    std::filesystem::path previousFolder;
};

TEST_F(ChartPipelineTest, ColumnWorldForEachOption) {
    struct Case {
        int option;
        bool split;
        const char* golden;
    };
    const Case cases[] = {
        {0, false, "charts/column_simple.wrl"},
        {1, true, "charts/column_transparency.wrl"},
        {2, true, "charts/column_glow.wrl"},
        {3, true, "charts/column_both.wrl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        session = ChartSession();
        DescribeSales(c.option, c.split);
        LoadSales();
        const auto world = folder / "sales.wrl";
        const FinishResult result = FinishChart(session, Request({}, world));
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_FALSE(result.definitionWritten);
        EXPECT_TRUE(MatchesGolden(ReadAll(world), c.golden));
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"sales.wrl"});
    }
}

// Both files as Finish writes them, then the definition file opened in another run for the same
// user, which finds its data file and makes the same world.
TEST_F(ChartPipelineTest, DefinitionFileGivesTheSameWorld) {
    DescribeSales(3, true);
    LoadSales();
    const std::string vrd = (folder / "sales.vrd").string();
    Definition().vrdFileName = vrd;
    const FinishResult result = FinishChart(session, Request(vrd, folder / "direct.wrl"));
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(result.definitionWritten);
    RecordDataFile(settings, vrd, Definition().dataFileName);

    ScriptedPrompt otherPrompt;
    ProgramContext other{settings, otherPrompt, "/opt/plotvane/"};
    other.options.SetLabelAutoDetect(true);
    ChartSession again;
    ASSERT_EQ(OpenChartFile(again, other, vrd), "");
    ASSERT_TRUE(
        FinishChart(again, {{}, (folder / "again.wrl").string(), other.GridPreferencesNow()}).Ok());
    EXPECT_EQ(otherPrompt.Texts(), std::vector<std::string>{});
    EXPECT_EQ(ReadAll(folder / "again.wrl"), ReadAll(folder / "direct.wrl"));
}

TEST_F(ChartPipelineTest, OpeningADefinitionFileNamesWhatIsMissing) {
    DescribeSales(0, false);
    const std::string vrd = (folder / "sales.vrd").string();
    std::string error;
    ASSERT_TRUE(WriteVRDFile(Definition(), vrd, error)) << error;
    // A definition whose comment block names no data file.
    const std::string bare = (folder / "bare.vrd").string();
    { std::ofstream(bare, std::ios::binary) << "[DATA]\r\n[END]\r\n"; }

    struct Case {
        const char* name;
        std::string dataFile;  // preset in the session; "" to look it up
        std::string vrd;
        std::string error;
    };
    const Case cases[] = {
        {"no data file known", "", bare,
         "No data file is recorded for the chart definition file " + bare},
        {"the data file its comment block names", "", vrd, ""},
        {"no definition file", "sales.csv", "missing.vrd",
         "Could not read the chart definition file missing.vrd"},
        {"the data file cannot be read", "missing.csv", vrd,
         "Could not read the data file missing.csv"},
        {"both there", "sales.csv", vrd, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartSession opened;
        opened.Definition().dataFileName = c.dataFile;
        EXPECT_EQ(OpenChartFile(opened, program, c.vrd), c.error);
    }
}

// What FinishChart leaves when something fails: the files at the targets as they were, nothing
// else beside them, and the cause.
TEST_F(ChartPipelineTest, FailuresNameTheCauseAndKeepThePreviousFiles) {
    const std::string previous = "#VRML V2.0 utf8\r\n# the previous chart\r\n";
    struct Case {
        const char* name;
        std::function<void(ChartPipelineTest&)> spoil;  // after the data is prepared
        std::string definition;                         // targets in the scratch folder
        std::string world;
        FinishFailure failed;
        const char* error;  // part of the reason
    };
    const Case cases[] = {
        {"no chart type", [](ChartPipelineTest& t) { t.Definition().chartType = -1; }, "",
         "world.wrl", FinishFailure::Chart, "No chart type has been chosen."},
        {"value not finite",
         [](ChartPipelineTest& t) {
             t.primary.SetDataAt(2, 1, std::numeric_limits<double>::infinity());
         },
         "chart.vrd", "world.wrl", FinishFailure::Chart, "cannot be written"},
        {"one data point",
         [](ChartPipelineTest& t) {
             Fill(t.primary, 1, 2, {1, 2});
         },
         "chart.vrd", "world.wrl", FinishFailure::Chart, "at least two data points"},
        {"world folder missing",
         {},
         "",
         "missing/world.wrl",
         FinishFailure::World,
         "No such file or directory"},
        {"world target is a folder",
         [](ChartPipelineTest& t) { std::filesystem::create_directory(t.folder / "chart.wrl"); },
         "", "chart.wrl", FinishFailure::World, "is a folder"},
        {"world's parent is a file",
         {},
         "",
         "world.wrl/chart.wrl",
         FinishFailure::World,
         "Not a directory"},
        {"definition folder missing",
         {},
         "missing/chart.vrd",
         "new.wrl",
         FinishFailure::Definition,
         "No such file or directory"},
        // Both files or neither: a world that cannot be written takes its definition along.
        {"world folder missing beside a definition",
         {},
         "chart.vrd",
         "missing/world.wrl",
         FinishFailure::World,
         "No such file or directory"},
        {"world target a folder beside a definition",
         [](ChartPipelineTest& t) { std::filesystem::create_directory(t.folder / "chart.wrl"); },
         "world.vrd", "chart.wrl", FinishFailure::World, "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        { std::ofstream(folder / "world.wrl", std::ios::binary) << previous; }
        session = ChartSession();
        DescribeSales(0, false);
        LoadSales();
        if (c.spoil) {
            c.spoil(*this);
        }
        const auto before = FolderContents();

        const FinishResult result = FinishChart(
            session, Request(c.definition.empty() ? std::filesystem::path() : folder / c.definition,
                             folder / c.world));
        EXPECT_EQ(result.failed, c.failed);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_FALSE(result.definitionWritten);
        EXPECT_EQ(ReadAll(folder / "world.wrl"), previous);
        EXPECT_EQ(FolderContents(), before);
    }
}

// A world written over an existing one keeps that file's permissions; the definition file is
// written before the world and stays when the world fails.
TEST_F(ChartPipelineTest, FinishReplacesFilesInPlace) {
    DescribeSales(0, false);
    LoadSales();
    const auto world = folder / "chart.wrl";
    { std::ofstream(world, std::ios::binary) << "old"; }
    ::chmod(world.c_str(), 0640);
    FinishResult result = FinishChart(session, Request({}, world));
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(ReadAll(world).substr(0, 17), "#VRML V2.0 utf8\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(world.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    result = FinishChart(session, Request(folder / "chart.vrd", folder / "none/chart.wrl"));
    EXPECT_EQ(result.failed, FinishFailure::World);
    EXPECT_FALSE(result.definitionWritten);
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"chart.wrl"}));
}

}  // namespace
}  // namespace plotvane::testing
