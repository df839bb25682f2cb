// The wizard's panel state over a chart session: a new chart's defaults, the chart type and
// option rules, the series and rows editors, the attributes and the Y threshold.
#include "wizard/WizardFlow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "definition/ChartCatalog.h"
#include "tests/support/DataTable.h"
#include "tests/support/ScriptedPrompt.h"
#include "wizard/ProgramContext.h"

namespace plotvane {
namespace {

using testing::FillTable;
using testing::MemorySettings;
using testing::ScriptedPrompt;

// Packs red into the low byte, green into the next and blue into the third, so Rgb(0, 255, 0) is
// 255 << 8 = 65280; the palette checks below compare against colours built this way.
constexpr std::int32_t Rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

// Each test gets its own in-memory settings, scripted prompt, program context and wizard flow. The
// members are built in declaration order, so the settings and prompt exist before the context that
// takes them, and the context exists before the flow that takes it.
class WizardPanelsTest : public ::testing::Test {
  protected:
    // A primary data set of `rows` x `columns` with rows "R1".. and columns "C1"..
    void LoadTable(int rows, int columns) {
        // Cell (r, c) holds r * 10 + c, so row 4, column 1 holds 41. That value lets a test tell
        // after a split which original row ended up in the second data set.
        FillTable(primary(), rows, columns, [](int r, int c) { return r * 10 + c; });
    }

    // Rename tests read the data's own row and column names through these to check that an edit in
    // the series panel reached the data.
    std::string RowNameOf(int row) { return primary().RowNameAt(row); }
    std::string ColumnNameOf(int column) { return primary().ColumnNameAt(column); }

    // Data scaled so that the threshold bounds read `lo` and `hi`.
    void ScaleBetween(double lo, double hi) {
        // A 2 x 2 table has to exist before it can be scaled. AssignBounds runs last so that the
        // threshold panel reads the bounds of the new scale, not those of the previous one.
        LoadTable(2, 2);
        primary().AbsoluteScaleData(lo, hi, 0, 10, 0, 0);
        threshold().AssignBounds();
    }

    // The threshold the grid draws: the value label's number, else the raw minimum.
    double YThreshold() { return def().YThresholdValue().value_or(primary().RawMinValue()); }

    // Each accessor goes through flow.Session() or the flow on every call, so after InitWizard a
    // test reaches the objects the flow now holds rather than a reference kept from before.
    ChartDefinition& def() { return flow.Session().Definition(); }
    DataCollection& primary() { return flow.Session().Primary(); }
    DataCollection& second() { return flow.Session().Second(); }
    ChartTypePanel& chartType() { return flow.ChartType(); }
    SeriesPanel& series() { return flow.Series(); }
    AttributesPanel& attributes() { return flow.Attributes(); }
    ThresholdPanel& threshold() { return flow.Threshold(); }

    MemorySettings settings;
    ScriptedPrompt prompt;
    ProgramContext program{settings, prompt, "/tmp/"};
    WizardFlow flow{program};
};

// A fresh definition uses -1 for "no chart type or option chosen" and for "no list row selected",
// and orientation 1. The wizard only counts as active once InitWizard has run.
TEST_F(WizardPanelsTest, NewDefinitionHasNothingChosen) {
    EXPECT_EQ(def().CurChartType(), -1);
    EXPECT_EQ(def().CurSubChartType(), -1);
    EXPECT_EQ(def().ChartOrientation(), 1);
    EXPECT_EQ(def().SeriesEntryCount(), 0);
    EXPECT_EQ(series().CurListSeries(), -1);
    EXPECT_EQ(series().CurListMarker(), -1);
    EXPECT_EQ(def().VRDFileName(), "");
    EXPECT_FALSE(flow.IsWizardActive());
    flow.InitWizard(true);
    EXPECT_TRUE(flow.IsWizardActive());
}

// The width, height, depth and font preferences are stored as list positions; the expectations
// below show the values that reset turns them into, for example width position 3 becoming 15.0.
TEST_F(WizardPanelsTest, ResetTakesThePreferenceDefaults) {
    ProgOptions& o = program.options;
    o.SetDefaultChartWidth(3);
    o.SetDefaultChartHeight(7);
    o.SetDefaultChartDepth(1);
    o.SetDefaultFont(2);
    o.SetHeaderColor(11);
    o.SetScaleColor(12);
    o.SetTitleColor(13);
    o.SetBackgroundColor(14);
    o.SetGridLineColor(15);
    o.SetPrimarySurfaceColor(16);
    o.SetSecondarySurfaceColor(17);
    o.SetShowLegend(false);
    o.SetShowVerticalGridLines(false);
    o.SetShowHorizontalGridLines(true);
    o.SetDefaultChart(kColumnChart);

    // Leftovers of an earlier chart are all dropped.
    def().title = "old";
    def().xHeader = "x";
    def().dataFileName = "/data/old.csv";
    def().import.splitData = true;
    def().orientation = 0;
    attributes().SetSurfaceTransparencyOn(0, true);

    // Passing true resets the definition from the preferences set above.
    flow.InitWizard(true);

    EXPECT_EQ(def().ChartWidth(), 15.0);
    EXPECT_EQ(def().ChartHeight(), 50.0);
    EXPECT_EQ(def().ChartDepth(), 7.5);
    EXPECT_EQ(def().ChartFont(), "TYPEWRITER");
    EXPECT_EQ(def().ChartHeaderFontColor(), 11);
    EXPECT_EQ(def().ChartScaleFontColor(), 12);
    EXPECT_EQ(def().ChartTitleFontColor(), 13);
    EXPECT_EQ(def().ChartBackgroundColor(), 14);
    EXPECT_EQ(def().ChartGridLineColor(), 15);
    // The tank-farm grid line colour is not a preference of its own; reset copies the grid line
    // colour into it.
    EXPECT_EQ(def().ChartColorValue(ChartColor::TankFarmGridLine), 15);
    EXPECT_EQ(def().PrimarySurfaceColor(), 16);
    EXPECT_EQ(def().SecondarySurfaceColor(), 17);
    // -1.0 means "not used" for surface transparency and glow, so the transparency ticked before
    // the reset is gone.
    EXPECT_EQ(def().PrimarySurfaceTransparency(), -1.0f);
    EXPECT_EQ(def().SecondarySurfaceGlow(), -1.0f);
    EXPECT_FALSE(def().ChartShowLegend());
    EXPECT_FALSE(def().ShowVerticalGridLines());
    EXPECT_TRUE(def().ShowHorizontalGridLines());
    EXPECT_TRUE(def().UseYThreshold());
    // The Y threshold starts switched on, with its slider at the low end.
    EXPECT_EQ(threshold().SliderPosition(), 0);
    EXPECT_EQ(def().ChartTitle(), "");
    EXPECT_EQ(def().ChartXHeader(), "");
    EXPECT_EQ(def().DataFileName(), "");
    EXPECT_EQ(def().ChartOrientation(), 1);
    // The whole import block goes back to its defaults, which also drops the splitData set above;
    // the next three lines spell out the fields a later test depends on.
    EXPECT_EQ(def().import, ImportSettings{});
    EXPECT_EQ(def().import.headingFirst, 0);
    EXPECT_EQ(def().import.startRow, 1);
    EXPECT_EQ(def().import.qualifier, TextQualifier::DoubleQuote);
    EXPECT_EQ(def().CurChartType(), kColumnChart);
    EXPECT_EQ(def().CurSubChartType(), 0);
    // Choosing the default column chart during reset asks nothing.
    EXPECT_TRUE(prompt.messages.empty());
}

// These values are written straight into the settings store, bypassing the option setters, so they
// can lie outside the lists. The width at -1 falls back to the first width (5.0) and font position
// 7 falls back to "SERIF".
TEST_F(WizardPanelsTest, ResetWithOutOfRangePreferencesFallsBackToFirstEntries) {
    settings.Set(kAppName, "Options", "DefaultChartWidth", "-1");
    settings.Set(kAppName, "Options", "DefaultFont", "7");
    flow.InitWizard(true);
    EXPECT_EQ(def().ChartWidth(), 5.0);
    EXPECT_EQ(def().ChartFont(), "SERIF");
}

// A dual surface default would need the data split, so reset leaves the type unchosen (-1) rather
// than raising the split question.
TEST_F(WizardPanelsTest, DefaultDualSurfaceIsNotAskedForBeforeDataIsSplit) {
    program.options.SetDefaultChart(kDualSurfaceChart);
    flow.InitWizard(true);
    EXPECT_EQ(def().CurChartType(), -1);
    EXPECT_TRUE(prompt.messages.empty());
}

// Colour n and colour n + 13 are the same, so series 14 repeats series 1 and series 13 is the last
// distinct colour.
TEST_F(WizardPanelsTest, PaletteRepeatsEveryThirteenSeries) {
    EXPECT_EQ(DefaultSeriesColor(1), Rgb(0, 255, 0));
    EXPECT_EQ(DefaultSeriesColor(12), Rgb(128, 128, 0));
    EXPECT_EQ(DefaultSeriesColor(13), Rgb(0, 0, 255));
    EXPECT_EQ(DefaultSeriesColor(14), Rgb(0, 255, 0));

    // With the default orientation 1 the 14 columns become 14 series entries, enough to reach the
    // wrap-around.
    LoadTable(3, 14);
    series().InitSeriesList();
    EXPECT_EQ(def().SeriesColor(1), Rgb(0, 255, 0));
    EXPECT_EQ(def().SeriesColor(13), Rgb(0, 0, 255));
    EXPECT_EQ(def().SeriesColor(14), Rgb(0, 255, 0));
}

// Option 5 is valid for a pie chart. Choosing the surface type afterwards resets the option to 0
// rather than carrying 5 over.
TEST_F(WizardPanelsTest, ChoosingATypeSelectsItsFirstOption) {
    EXPECT_TRUE(chartType().Choose(kPieChart));
    chartType().ChooseOption(5);
    EXPECT_TRUE(chartType().Choose(kSurfaceChart));
    EXPECT_EQ(def().CurSubChartType(), 0);
    EXPECT_EQ(chartType().TypeDescription(),
              "Displays the data in a three dimensional surface layout");
    EXPECT_EQ(chartType().OptionDescription(), "Wireframe surface");

    // An out-of-range option is ignored, so the option index stays 0.
    chartType().ChooseOption(7);  // Surface has options 0-6
    EXPECT_EQ(def().CurSubChartType(), 0);
    // kChartTypeCount lies one past the last type; Choose returns false and the surface type stays
    // chosen.
    EXPECT_FALSE(chartType().Choose(kChartTypeCount));
    EXPECT_EQ(def().CurChartType(), kSurfaceChart);
    EXPECT_TRUE(prompt.messages.empty());
}

// Three rows cannot be halved into two usable sets. The refusal shows a single message, keeps the
// column chart and splits nothing.
TEST_F(WizardPanelsTest, DualSurfaceNeedsFourRowsToSplit) {
    LoadTable(3, 2);
    chartType().Choose(kColumnChart);
    EXPECT_FALSE(chartType().Choose(kDualSurfaceChart));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{
                                  "Your data must contain at least four rows to choose this chart "
                                  "type."});
    EXPECT_EQ(def().CurChartType(), kColumnChart);
    EXPECT_EQ(primary().RowCount(), 3);
    EXPECT_FALSE(def().import.splitData);
}

// Six rows split into 3 + 3. Row 4 becomes row 1 of the second set, so second().DataAt(1, 1) is 4
// * 10 + 1 = 41.
TEST_F(WizardPanelsTest, DualSurfaceSplitsTheDataWhenTheUserAgrees) {
    LoadTable(6, 2);
    chartType().Choose(kColumnChart);
    prompt.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(chartType().Choose(kDualSurfaceChart));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text,
              "The data must be split to choose this chart.\r\nWould you like to split the data "
              "now?");
    EXPECT_EQ(prompt.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(def().CurChartType(), kDualSurfaceChart);
    EXPECT_EQ(primary().RowCount(), 3);
    EXPECT_EQ(second().RowCount(), 3);
    EXPECT_EQ(second().DataAt(1, 1), 41.0);
    EXPECT_TRUE(def().import.splitData);

    // Already split: no question the next time.
    chartType().Choose(kAreaChart);
    EXPECT_TRUE(chartType().Choose(kDualSurfaceChart));
    EXPECT_EQ(prompt.messages.size(), 1u);
}

// The split moves half the rows away: entries and labels that followed the whole data must
// shrink with it, whichever way the series run.
TEST_F(WizardPanelsTest, DualSurfaceSplitTrimsSeriesAndLabelsToTheData) {
    // Four rows split into two sets of two rows. With orientation 0 the series are rows, so the
    // entries drop to 2 and the labels stay the three columns. With orientation 1 the series are
    // the 3 columns and the labels drop to R1 and R2.
    struct Case {
        int orientation;
        int entries;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {0, 2, {"C1", "C2", "C3"}},
        {1, 3, {"R1", "R2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        // Resetting at the start of each case clears the split flag and the entries that the
        // previous case left behind.
        flow.InitWizard(true);
        LoadTable(4, 3);
        def().orientation = c.orientation;
        chartType().Choose(kColumnChart);
        // Synchronising before the split gives named entries sized to the whole data, so the split
        // has something to trim.
        flow.Session().SynchroniseSeries();
        prompt.answers = {MsgAnswer::Yes};
        ASSERT_TRUE(chartType().Choose(kDualSurfaceChart));
        EXPECT_EQ(def().SeriesEntryCount(), c.entries);
        EXPECT_EQ(def().SeriesName(1), c.orientation == 0 ? "R1" : "C1");
        EXPECT_EQ(series().MarkerList(), c.labels);
    }
}

// Answering No leaves the type, the six rows and the split flag as they were.
TEST_F(WizardPanelsTest, DualSurfaceRefusedKeepsTheDataWhole) {
    LoadTable(6, 2);
    chartType().Choose(kColumnChart);
    prompt.answers = {MsgAnswer::No};
    EXPECT_FALSE(chartType().Choose(kDualSurfaceChart));
    EXPECT_EQ(def().CurChartType(), kColumnChart);
    EXPECT_EQ(primary().RowCount(), 6);
    EXPECT_FALSE(def().import.splitData);
}

// The warning needs three things at once: the option step is active, splitData is set and the
// chosen option does not read the second data set.
TEST_F(WizardPanelsTest, SplitDataWarningOnlyForOptionsWithoutSecondData) {
    const std::string warning =
        "Warning : You have chosen the split data format, however, this\r\nchart option does "
        "not require that the data be split.";
    chartType().Choose(kColumnChart);
    def().import.splitData = true;

    // Before SetOnOptionStep(true) option changes raise no warning at all.
    chartType().ChooseOption(0);  // not on the option step yet
    EXPECT_TRUE(prompt.messages.empty());

    chartType().SetOnOptionStep(true);
    chartType().ChooseOption(2);  // "Glow" reads the second data set
    EXPECT_TRUE(prompt.messages.empty());
    chartType().ChooseOption(0);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{warning});
    EXPECT_EQ(def().CurSubChartType(), 0);

    // With splitData cleared the same option adds no message, so the count stays at the one
    // earlier warning.
    def().import.splitData = false;
    chartType().ChooseOption(0);
    EXPECT_EQ(prompt.messages.size(), 1u);
}

// A pie chart's limit is 5000 records. The first call gets No and returns false; the second gets
// Yes and returns true. Both show the same Yes/No question.
TEST_F(WizardPanelsTest, TooManyRecordsAsksWithTheTypeAndLimit) {
    LoadTable(6000, 1);
    chartType().Choose(kPieChart);
    prompt.answers = {MsgAnswer::No, MsgAnswer::Yes};
    EXPECT_FALSE(chartType().AcceptTooManyRows());
    EXPECT_TRUE(chartType().AcceptTooManyRows());
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].text,
              "Warning : Pie charts are usually best when created with 5000 or fewer data "
              "records.\r\nYou have 6000 records.  Do you want to continue?");
    EXPECT_EQ(prompt.messages[0].buttons, MsgButtons::YesNo);

    // At the limit, and with the series along the rows (one point each), nothing is asked.
    LoadTable(5000, 1);
    EXPECT_TRUE(chartType().AcceptTooManyRows());
    LoadTable(6000, 1);
    def().orientation = 0;
    EXPECT_TRUE(chartType().AcceptTooManyRows());
    EXPECT_EQ(prompt.messages.size(), 2u);
}

// One row by three columns gives, with orientation 1, three series of one point each, which fails
// with the message. With orientation 0 it gives one series of three points, which passes silently,
// so only one message is recorded.
TEST_F(WizardPanelsTest, EachSeriesNeedsTwoPoints) {
    const std::string message =
        "You must have at least two data points for each series in the data.";
    LoadTable(1, 3);
    EXPECT_FALSE(chartType().CheckRowColumnCountCorrectness());
    def().orientation = 0;  // three points per row
    EXPECT_TRUE(chartType().CheckRowColumnCountCorrectness());
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{message});
}

// Entries are numbered from 1. Index 0, an index past the count (3 with two entries) and -1 all
// read as empty text, colour 0 or -1.0.
TEST_F(WizardPanelsTest, GettersBeyondTheListsAnswerEmpty) {
    LoadTable(2, 2);
    series().InitSeriesList();
    series().InitMarkerList();
    for (int i : {0, 3, -1}) {
        EXPECT_EQ(def().SeriesName(i), "");
        EXPECT_EQ(def().SeriesDescription(i), "");
        EXPECT_EQ(def().SeriesColor(i), 0);
        EXPECT_EQ(def().SeriesTransparency(i), -1.0f);
        EXPECT_EQ(def().SeriesGlow(i), -1.0f);
        EXPECT_EQ(def().markerName(i), "");
    }
    // With orientation 1 the markers are the rows, so marker 2 is R2.
    EXPECT_EQ(def().markerName(2), "R2");
}

// The getter trims surrounding spaces, while the stored field keeps them.
TEST_F(WizardPanelsTest, TextGettersAndSetters) {
    def().xHeader = "  Sales  ";
    EXPECT_EQ(def().ChartXHeader(), "Sales");
    EXPECT_EQ(def().xHeader, "  Sales  ");

    const std::pair<std::string, std::string> fonts[] = {
        {"SANS", "SANS"}, {"TYPEWRITER", "TYPEWRITER"}, {"sans", "SERIF"}, {"", "SERIF"}};
    // Only the exact upper-case font names are accepted; lower case or empty text falls back to
    // "SERIF".
    for (const auto& [given, shown] : fonts) {
        attributes().SetChartFont(given);
        EXPECT_EQ(def().ChartFont(), shown) << given;
    }
}

// The transparency and glow values follow the list entry chosen: entry 0 reads 0.1, entry 6 reads
// 0.7 and entry 9 reads 1.0.
TEST_F(WizardPanelsTest, SurfaceValuesOnlyWhileTheirCheckIsOn) {
    attributes().SetSurfaceTransparencyOn(0, true);  // selects "0.1"
    EXPECT_FLOAT_EQ(def().PrimarySurfaceTransparency(), 0.1f);
    attributes().SetSurfaceTransparencyIndex(0, 6);
    EXPECT_FLOAT_EQ(def().PrimarySurfaceTransparency(), 0.7f);
    // Unticking also clears the stored index to -1, not only the value.
    attributes().SetSurfaceTransparencyOn(0, false);
    EXPECT_EQ(def().PrimarySurfaceTransparency(), -1.0f);
    EXPECT_EQ(def().surfaces[0].transparencyIndex, -1);

    // The index is stored while the check is off, but the value still reads -1.0 until the check
    // is ticked; ticking keeps entry 9.
    attributes().SetSurfaceGlowIndex(1, 9);
    EXPECT_EQ(def().SecondarySurfaceGlow(), -1.0f);
    attributes().SetSurfaceGlowOn(1, true);  // keeps the chosen entry
    EXPECT_FLOAT_EQ(def().SecondarySurfaceGlow(), 1.0f);
}

// Picking either grid line swatch writes both, so the tank-farm and ordinary grid colours cannot
// drift apart. A tank-farm chart then reports 43.
TEST_F(WizardPanelsTest, GridLineSwatchesStayEqual) {
    attributes().PickAttributeColor(ChartColor::TankFarmGridLine, [](std::int32_t) { return 42; });
    EXPECT_EQ(def().ChartColorValue(ChartColor::GridLine), 42);
    attributes().PickAttributeColor(ChartColor::GridLine, [](std::int32_t) { return 43; });
    EXPECT_EQ(def().ChartColorValue(ChartColor::TankFarmGridLine), 43);
    chartType().Choose(kTankFarmChart);
    EXPECT_EQ(def().ChartGridLineColor(), 43);

    // Cancelling the dialog keeps the colour; the dialog starts from the current one.
    std::int32_t shown = -1;
    attributes().PickAttributeColor(ChartColor::Title, [&](std::int32_t current) {
        shown = current;
        return std::nullopt;
    });
    EXPECT_EQ(shown, def().ChartTitleFontColor());
    // Surface index 1 is the secondary surface.
    attributes().PickSurfaceColor(1, [](std::int32_t) { return 7; });
    EXPECT_EQ(def().SecondarySurfaceColor(), 7);
}

// With orientation 1 the series list holds the column names. The first row is selected and the
// editor is loaded from C1, while the definition entry itself stays unnamed.
TEST_F(WizardPanelsTest, SeriesListTakesTheDataNamesByOrientation) {
    LoadTable(3, 2);
    series().InitSeriesList();
    EXPECT_EQ(series().SeriesList(), (std::vector<std::string>{"C1", "C2"}));
    EXPECT_EQ(series().CurListSeries(), 1);
    EXPECT_EQ(series().Editor().name, "C1");
    // Entries made here have no name until their attributes are stored.
    EXPECT_EQ(def().SeriesName(1), "");

    // Switching to orientation 0 rebuilds the list from the rows, giving three entries, and the
    // markers become the columns.
    def().orientation = 0;
    series().InitSeriesList();
    EXPECT_EQ(series().SeriesList(), (std::vector<std::string>{"R1", "R2", "R3"}));
    EXPECT_EQ(def().SeriesEntryCount(), 3);
    series().InitMarkerList();
    EXPECT_EQ(series().MarkerList(), (std::vector<std::string>{"C1", "C2"}));
    EXPECT_EQ(series().CurListMarker(), 1);
    EXPECT_EQ(series().MarkerNameText(), "C1");
}

// For each orientation a series rename reaches the data axis that holds the series, and a marker
// rename reaches the other axis.
TEST_F(WizardPanelsTest, RenamingReachesTheDataByOrientation) {
    struct Case {
        int orientation;
        bool seriesAreColumns;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.orientation);
        LoadTable(3, 3);
        def().orientation = c.orientation;
        series().InitSeriesList();
        series().InitMarkerList();
        series().SelectSeries(2);
        // The list shows the typed quote, but the name written into the data has it removed, so
        // the data name reads "Sales".
        series().SetSeriesName("Sa\"les");
        series().SetCurListMarker(3);
        series().SetMarkerName("March");

        EXPECT_EQ(series().SeriesList()[1], "Sa\"les");
        EXPECT_EQ(def().markerName(3), "March");
        EXPECT_EQ(c.seriesAreColumns ? ColumnNameOf(2) : RowNameOf(2), "Sales");
        EXPECT_EQ(c.seriesAreColumns ? RowNameOf(3) : ColumnNameOf(3), "March");
        // Row or column 2 of the marker axis keeps its own name; only marker 3 was renamed.
        EXPECT_EQ(c.seriesAreColumns ? RowNameOf(2) : ColumnNameOf(2),
                  c.seriesAreColumns ? "R2" : "C2");
    }
}

TEST_F(WizardPanelsTest, SeriesEditorStoresAndShowsAnEntry) {
    LoadTable(3, 3);
    // The editor controls are enabled for the area chart before any editing is done.
    chartType().Choose(kAreaChart);
    attributes().DisableControlsByChartType();
    series().InitSeriesList();

    series().SelectSeries(2);
    series().SetSeriesName("North");
    series().SetSeriesDescription("Northern sales");
    // Ticking transparency starts at entry 0; entry 4 then reads 0.5, and ticked glow at entry 0
    // reads 0.1.
    series().TickSeriesTransparency(true);
    EXPECT_EQ(series().Editor().transparencyIndex, 0);
    series().SetSeriesTransparencyIndex(4);
    series().TickSeriesGlow(true);
    series().PickSeriesColor([](std::int32_t) { return 99; });
    // Selecting another series is what stores the edits made to the one that was selected.
    series().SelectSeries(1);  // stores series 2

    EXPECT_EQ(def().SeriesName(2), "North");
    EXPECT_EQ(def().SeriesDescription(2), "Northern sales");
    EXPECT_FLOAT_EQ(def().SeriesTransparency(2), 0.5f);
    EXPECT_FLOAT_EQ(def().SeriesGlow(2), 0.1f);
    EXPECT_EQ(def().SeriesColor(2), 99);
    EXPECT_EQ(series().Editor().name, "C1");
    EXPECT_FALSE(series().Editor().transparencyOn);

    // Reselecting series 2 loads the stored values back into the editor.
    series().SelectSeries(2);
    SeriesEditor shown;
    shown.name = "North";
    shown.description = "Northern sales";
    shown.transparencyOn = true;
    shown.transparencyIndex = 4;
    shown.glowOn = true;
    shown.glowIndex = 0;
    shown.color = 99;
    EXPECT_EQ(series().Editor(), shown);
    // SeriesSwatches takes a scroll offset from 0, and swatch j shows series offset + 1 + j, so
    // offset 1 puts series 2 first.
    EXPECT_EQ(series().SeriesSwatches(1)[0], 99);  // list scrolled to show series 2 on top
}

// Option 1 hides the series transparency control. Showing and then storing the attributes leaves
// the hidden 0.3 untouched instead of writing the unticked editor's -1.
TEST_F(WizardPanelsTest, HiddenSeriesEditorsLeaveTheirValues) {
    LoadTable(3, 2);
    chartType().Choose(kColumnChart);
    series().InitSeriesList();
    def().SeriesEntry(1).transparency = 0.3f;
    chartType().ChooseOption(1);  // "Transparency": the series transparency is hidden
    attributes().DisableControlsByChartType();
    series().ShowSeriesAttributes();
    EXPECT_FALSE(series().Editor().transparencyOn);
    series().SetSeriesAttributes();
    EXPECT_FLOAT_EQ(def().SeriesTransparency(1), 0.3f);
}

// The series list was never filled, so nothing is selected. All three edits are refused with the
// same message, and the colour dialog never opens.
TEST_F(WizardPanelsTest, SeriesEditsNeedASelectedSeries) {
    const std::string message = "You must first select a series from the list";
    bool dialogShown = false;
    series().PickSeriesColor([&](std::int32_t) {
        dialogShown = true;
        return 5;
    });
    series().TickSeriesTransparency(true);
    series().TickSeriesGlow(true);
    EXPECT_FALSE(dialogShown);
    EXPECT_FALSE(series().Editor().transparencyOn);
    EXPECT_FALSE(series().Editor().glowOn);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>(3, message));
}

// Offset 10 shows series 11 onwards. At offset 20, swatch 9 is series 30, the last one, and swatch
// 10 would be series 31, so it is empty.
TEST_F(WizardPanelsTest, SwatchesFollowTheScrolledList) {
    LoadTable(2, 30);
    series().InitSeriesList();
    const auto swatches = series().SeriesSwatches(10);
    for (int j = 0; j < kSeriesSwatchCount; ++j) {
        EXPECT_EQ(swatches[static_cast<std::size_t>(j)], DefaultSeriesColor(11 + j));
    }
    const auto last = series().SeriesSwatches(20);
    EXPECT_TRUE(last[9].has_value());  // series 30
    EXPECT_FALSE(last[10].has_value());
}

// Synchronising names the entries from the data and gives each the palette colour of its position.
TEST_F(WizardPanelsTest, ReloadKeepsTheUserNames) {
    LoadTable(3, 2);
    flow.Session().SynchroniseSeries();
    EXPECT_TRUE(flow.Session().SeriesSynchronised());
    EXPECT_EQ(def().SeriesName(1), "C1");
    EXPECT_EQ(def().SeriesColor(2), DefaultSeriesColor(2));
    EXPECT_EQ(series().MarkerList(), (std::vector<std::string>{"R1", "R2", "R3"}));

    series().InitSeriesList();
    series().SetSeriesName("Sales");
    // The rename is stored into the entry itself, which is what lets it survive the reload below.
    series().SetSeriesAttributes();
    series().SetCurListMarker(2);
    series().SetMarkerName("Feb");

    // The file is read again (say with another delimiter) and now has a third column and row.
    LoadTable(4, 3);
    flow.Session().SynchroniseSeries();
    EXPECT_EQ(ColumnNameOf(1), "Sales");
    EXPECT_EQ(ColumnNameOf(2), "C2");
    EXPECT_EQ(def().SeriesName(1), "Sales");
    EXPECT_EQ(def().SeriesName(3), "C3");
    EXPECT_EQ(def().SeriesColor(3), DefaultSeriesColor(3));
    EXPECT_EQ(def().SeriesTransparency(3), -1.0f);
    EXPECT_EQ(RowNameOf(2), "Feb");
    EXPECT_EQ(series().MarkerList(), (std::vector<std::string>{"R1", "Feb", "R3", "R4"}));

    // Fewer series: the extra entries go.
    LoadTable(4, 1);
    flow.Session().SynchroniseSeries();
    EXPECT_EQ(def().SeriesEntryCount(), 1);
    EXPECT_EQ(def().SeriesName(1), "Sales");
}

// Entries that were never stored have empty names, and synchronising does not let those blanks
// overwrite the data's names.
TEST_F(WizardPanelsTest, SynchronisingKeepsDataNamesForUnstoredEntries) {
    LoadTable(2, 2);
    series().InitSeriesList();  // entries without names
    flow.Session().SynchroniseSeries();
    EXPECT_EQ(ColumnNameOf(1), "C1");
    EXPECT_EQ(ColumnNameOf(2), "C2");
}

// Each case resets to preferences with both grid kinds and the legend on, then shows which checks
// the type and option force and which they leave alone.
TEST_F(WizardPanelsTest, ForcedGridChecksAndLegend) {
    struct Case {
        int type;
        int option;
        bool vertical;
        bool horizontal;
        bool legend;
    };
    // Preferences: both grid kinds and the legend on.
    const Case cases[] = {
        {kAreaChart, 2, false, true, true},       // "Horizontal Grid"
        {kScatterChart, 1, true, false, true},    // "Vertical Grid"
        {kTankFarmChart, 0, false, false, true},  // grids cleared
        {kSurfaceChart, 1, true, true, false},    // legend cleared, grids left alone
        {kColumnChart, 0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        flow.InitWizard(true);
        chartType().Choose(c.type);
        chartType().ChooseOption(c.option);
        attributes().DisableControlsByChartType();
        EXPECT_EQ(def().ShowVerticalGridLines(), c.vertical);
        EXPECT_EQ(def().ShowHorizontalGridLines(), c.horizontal);
        EXPECT_EQ(def().ChartShowLegend(), c.legend);
    }

    // Unlocked checks keep what the user (or a definition file) set.
    flow.InitWizard(true);
    chartType().Choose(kPieChart);
    def().showVerticalGrid = false;
    attributes().DisableControlsByChartType();
    EXPECT_FALSE(def().ShowVerticalGridLines());
    EXPECT_TRUE(def().ShowHorizontalGridLines());
}

TEST_F(WizardPanelsTest, ThresholdFormats) {
    const std::pair<double, std::string> cases[] = {
        {2500000, "2.50E+06"}, {0.000001, "1.00E-06"},    {0, "0.00"},
        {0.00001, "1.00E-05"}, {-0.00001, "-1.00E-05"},   {0.000011, "0.00"},
        {2.675, "2.68"},       {-0.001, "0.00"},          {999999.99, "999999.99"},
        {1000000, "1.00E+06"}, {-2000000, "-2000000.00"}, {25, "25.00"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatThresholdNumber(value), text) << value;
    }
}

// With bounds 0 to 100, position 125 of 500 gives 25. Typing 60 moves the slider to 300 and keeps
// the text as typed, without forcing two decimals.
TEST_F(WizardPanelsTest, ThresholdFollowsTheSlider) {
    ScaleBetween(0, 100);
    EXPECT_EQ(threshold().LowerText(), "0.00");
    EXPECT_EQ(threshold().UpperText(), "100.00");
    threshold().SetSliderPosition(125);
    EXPECT_EQ(threshold().ValueText(), "25.00");
    EXPECT_EQ(YThreshold(), 25.0);

    threshold().SetValue(60);
    EXPECT_EQ(threshold().SliderPosition(), 300);
    EXPECT_EQ(threshold().ValueText(), "60");
    EXPECT_EQ(YThreshold(), 60.0);

    // Position 1000 is clamped to kThresholdSliderMax, and the text shows the formatted upper
    // bound.
    threshold().SetSliderPosition(1000);
    EXPECT_EQ(threshold().SliderPosition(), kThresholdSliderMax);
    EXPECT_EQ(threshold().ValueText(), "100.00");
}

// Data near the largest double: the slider still moves the threshold across the whole range.
TEST_F(WizardPanelsTest, ThresholdOfHugeDataStaysWhereTheSliderIs) {
    struct Case {
        double lo;
        double hi;
        int position;
        double value;
    };
    const Case cases[] = {
        {0, 1.7e308, 500, 1.7e308},
        {0, 1.7e308, 250, 8.5e307},
        {1e307, 1.7e308, 100, 4.2e307},
    };
    for (const Case& c : cases) {
        ScaleBetween(c.lo, c.hi);
        threshold().SetSliderPosition(c.position);
        EXPECT_DOUBLE_EQ(YThreshold(), c.value) << c.lo << " " << c.hi << " " << c.position;
    }
}

// Over bounds 10 to 110, a value of 60 sits at (60 - 10) / 100 * 500 = 250. Values outside the
// bounds are clamped and shown as the formatted bound. 10.5 gives 2.5, which ends at position 3,
// and an in-range value keeps its typed text.
TEST_F(WizardPanelsTest, ThresholdValueIsClampedToTheBounds) {
    ScaleBetween(10, 110);
    struct Case {
        double value;
        int position;
        std::string text;
    };
    const Case cases[] = {
        {60, 250, "60"}, {5, 0, "10.00"}, {200, 500, "110.00"}, {10.5, 3, "10.5"}};
    for (const Case& c : cases) {
        threshold().SetValue(c.value);
        EXPECT_EQ(threshold().SliderPosition(), c.position) << c.value;
        EXPECT_EQ(threshold().ValueText(), c.text) << c.value;
    }
}

// Scaled bounds of 0.004 and 99.996 show as 0.00 and 100.00, and position 250 gives exactly 50
// between those shown bounds.
TEST_F(WizardPanelsTest, ThresholdReadsTheRoundedBounds) {
    // The labels round the scale; the slider works between the rounded numbers.
    ScaleBetween(0.004, 99.996);
    EXPECT_EQ(threshold().LowerText(), "0.00");
    EXPECT_EQ(threshold().UpperText(), "100.00");
    threshold().SetSliderPosition(250);
    EXPECT_EQ(YThreshold(), 50.0);
}

// Both bounds print as the same text, and a value there puts the slider at 0.
TEST_F(WizardPanelsTest, ThresholdWithBoundsThatReadTheSame) {
    LoadTable(2, 1);
    primary().AbsoluteScaleData(0.999, 0.9995, 0, 10, 0, 0);  // 0.999 ... 1.004
    threshold().AssignBounds();
    EXPECT_EQ(threshold().LowerText(), threshold().UpperText());
    threshold().SetValue(1.0);
    EXPECT_EQ(threshold().SliderPosition(), 0);
}

// No bounds were assigned after scaling, so the value text is empty and the grid falls back to the
// raw minimum, cell (1, 1) = 11.
TEST_F(WizardPanelsTest, ThresholdWithoutANumberFallsBackToTheRawMinimum) {
    LoadTable(2, 2);  // values 11 ... 22
    primary().ScaleData(0, 10, 0.1, 0.1);
    EXPECT_EQ(threshold().ValueText(), "");
    EXPECT_EQ(YThreshold(), 11.0);

    // Entering the chart-attribute step keeps the slider position against the new scale.
    threshold().SetSliderPosition(500);
    threshold().Refresh();
    EXPECT_EQ(threshold().SliderPosition(), 500);
    EXPECT_EQ(threshold().ValueText(), FormatThresholdNumber(primary().MaxScale()));
}

}  // namespace
}  // namespace plotvane
