// From a data file to a world: the column chart's worlds for each option, compared byte for byte
// with tests/golden/charts/, and the failures on the way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "charts/ChartBuilder.h"
#include "definition/ChartCatalog.h"
#include "tests/charts/ChartFixture.h"
#include "tests/support/ChartColors.h"
#include "tests/support/Golden.h"
#include "wizard/ChartPipeline.h"
#include "wizard/VrdLoad.h"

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
        WizardDriver& d = Definition();
        ImportSettings& import = d.Import();
        import.layout = FileLayout::Delimited;
        import.delimiters = {Delimiter::Comma};
        import.headingFirst = 1;
        import.headingLast = 1;
        import.startRow = 2;
        import.splitData = split;
        ASSERT_TRUE(d.SetCurChartType(kColumnChart));
        d.SetCurSubChartType(option);
        d.SetChartWidthIndex(IndexOf(10));
        d.SetChartHeightIndex(IndexOf(5));
        d.SetChartDepthIndex(IndexOf(7.5));
        d.SetChartFont("SANS");
        SetDistinctChartColors(d);
        d.SetChartShowLegend(true);
        d.SetChartTitle("Sales");
        d.SetChartXHeader("Month");
        d.SetChartYHeader("Units");
        d.SetDataFileName("sales.csv");
        d.SetVRDFileName("sales.vrd");
        d.SetSeriesEntryCount(2);
        d.SeriesEntry(1).name = "North";
        d.SeriesEntry(1).description = "North region";
        d.SeriesEntry(1).color = 255;
        d.SeriesEntry(2).name = "South";
        d.SeriesEntry(2).color = 16711680;
        d.SeriesEntry(2).glow = 0.2f;
        d.SeriesEntry(2).transparency = 0.5f;
        context.options.SetLabelAutoDetect(true);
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
        context.definition = std::make_unique<WizardDriver>(context);
        context.builder.reset();
        DescribeSales(c.option, c.split);
        const auto world = folder / "sales.wrl";
        std::string error;
        ASSERT_TRUE(MakeChartWorld(context, world.string(), error)) << error;
        EXPECT_EQ(error, "");
        EXPECT_TRUE(MatchesGolden(ReadAll(world), c.golden));
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"sales.wrl"});
    }
}

TEST_F(ChartPipelineTest, DefinitionFileGivesTheSameWorld) {
    DescribeSales(3, true);
    const std::string vrd = (folder / "sales.vrd").string();
    Definition().SetVRDFileName(vrd);
    std::string error;
    ASSERT_TRUE(MakeChartWorld(context, (folder / "direct.wrl").string(), error)) << error;
    ASSERT_TRUE(ExportVRDFile(context, vrd));

    // Another run for the same user: the data file is the one recorded with the definition.
    ScriptedPrompt otherPrompt;
    ProgramContext other{settings, otherPrompt, "/opt/plotvane/"};
    other.options.SetLabelAutoDetect(true);
    ASSERT_TRUE(MakeChartWorldFromVRD(other, vrd, (folder / "again.wrl").string(), error)) << error;
    EXPECT_EQ(otherPrompt.Texts(), std::vector<std::string>{});
    EXPECT_EQ(ReadAll(folder / "again.wrl"), ReadAll(folder / "direct.wrl"));
}

TEST_F(ChartPipelineTest, FailuresNameTheCauseAndKeepThePreviousWorld) {
    const auto world = folder / "sales.wrl";
    { std::ofstream(world, std::ios::binary) << "previous"; }
    std::string error;

    // No chart type chosen yet.
    EXPECT_FALSE(BuildChartWorld(context, world.string(), error));
    EXPECT_EQ(error, "No chart type has been chosen.");

    // The data file cannot be read: the parser has told the user why.
    DescribeSales(0, false);
    Definition().SetDataFileName("missing.csv");
    EXPECT_FALSE(MakeChartWorld(context, world.string(), error));
    EXPECT_EQ(error, "Could not read the data file missing.csv");
    EXPECT_FALSE(prompt.messages.empty());

    // One data point per series.
    Definition().Import().startRow = 7;
    Definition().SetDataFileName("sales.csv");
    EXPECT_FALSE(MakeChartWorld(context, world.string(), error));
    EXPECT_EQ(error, "Every series of the chart needs at least two data points.");

    // A definition file that is not there.
    EXPECT_FALSE(MakeChartWorldFromVRD(context, "missing.vrd", world.string(), error));
    EXPECT_EQ(error, "Could not read the chart definition file missing.vrd");

    EXPECT_EQ(ReadAll(world), "previous");
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"sales.wrl"});
}

TEST_F(ChartPipelineTest, BuilderIsCreatedWhenMissing) {
    DescribeSales(0, false);
    context.builder.reset();
    std::string error;
    ASSERT_TRUE(MakeChartWorld(context, (folder / "sales.wrl").string(), error)) << error;
    ASSERT_NE(context.builder, nullptr);
    EXPECT_EQ(context.builder->ChartType(), kColumnChart);
}

}  // namespace
}  // namespace plotvane::testing
