// The column chart: the builder, its units kept from build to build, the columns and their
// appearance, and naming.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/Helpers.h"
#include "charts/BarChart.h"
#include "definition/ChartCatalog.h"
#include "tests/charts/ChartFixture.h"
#include "vrml/Grid.h"
#include "vrml/PlaneSensor.h"
#include "vrml/Transform.h"

namespace plotvane::testing {
namespace {

// Column-chart fixture on top of ChartTest; each helper reads the exported world as the CR LF
// lines Lines gives and picks out a single column of one series by the name or comment line the
// builder writes for it.
class BarChartTest : public ChartTest {
  public:
    // A primary data set of rows x columns with `values` row by row (r * 10 + c when empty),
    // and a column chart definition of width W, height 5 and depth D.
    void Setup(int orientation, int rows, int columns, std::vector<double> values = {},
               int option = 0, double width = 10, double depth = 7.5,
               int chartType = kColumnChart) {
        // With no values given, cell (r, c) gets r * 10 + c, so a 3 x 2 table reads 11, 12, 21,
        // 22, 31, 32.
        if (values.empty()) {
            for (int r = 1; r <= rows; ++r) {
                for (int c = 1; c <= columns; ++c) {
                    values.push_back(r * 10 + c);
                }
            }
        }
        Fill(primary, rows, columns, values);
        // Orientation is set before SetDefinition, which ends by making a new builder from the
        // workspace.
        Definition().orientation = orientation;
        SetDefinition(chartType, option, width, depth);
    }

    // The world text of `chart`.
    std::string Export(ChartBuilder& chart) { return ExportText(chart); }

    // The trimmed lines of the appearance of column j of series i: from the line after
    // "Shape {" up to "geometry IndexedFaceSet {".
    static std::vector<std::string> AppearanceOf(const std::vector<std::string>& lines, int i,
                                                 int j) {
        // Every column of series i opens with this comment line, so its j-th occurrence marks
        // column j.
        const std::string unit = "# This is bar chart unit #" + std::to_string(i);
        int seen = 0;
        std::vector<std::string> block;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // The || short-circuits, so seen grows only on marker lines; when there is no j-th
            // marker the block comes back empty.
            if (Trim(lines[k]) != unit || ++seen != j) {
                continue;
            }
            // Starts two lines past the marker, skipping the line after it, and runs to the end of
            // the text if no geometry line follows.
            for (std::size_t p = k + 2; p < lines.size(); ++p) {
                if (Trim(lines[p]) == "geometry IndexedFaceSet {") {
                    break;
                }
                block.push_back(Trim(lines[p]));
            }
            break;
        }
        return block;
    }

    // The eight corner points of column j of series i as numbers.
    static std::vector<std::array<double, 3>> PointsOf(const std::vector<std::string>& lines, int i,
                                                       int j) {
        // Each column's corners are defined once under this name; its USE elsewhere carries no
        // points.
        const std::string name = "coord DEF Series" + std::to_string(i) + "DP" + std::to_string(j) +
                                 "Coord Coordinate {";
        std::vector<std::array<double, 3>> points;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (Trim(lines[k]) != name) {
                continue;
            }
            // At most eight point lines, starting one line past the DEF line; the scan does not
            // stop after a match, so a second DEF would append eight more.
            for (std::size_t p = k + 2; p < k + 10 && p < lines.size(); ++p) {
                // Commas go first, so "1.25 0 5," splits cleanly into three space-separated
                // numbers.
                std::string text = ReplaceAll(Trim(lines[p]), ",", "");
                std::array<double, 3> point{};
                std::size_t start = 0;
                for (double& value : point) {
                    const std::size_t end = text.find(' ', start);
                    EXPECT_TRUE(ParseNumber(text.substr(start, end - start), value)) << text;
                    // With no further space left, start moves to the end of the text.
                    start = end == std::string::npos ? text.size() : end + 1;
                }
                points.push_back(point);
            }
        }
        return points;
    }

    VRMLBarChart& Chart() {
        // Records a failure when the current builder is not the column builder.
        auto* chart = dynamic_cast<VRMLBarChart*>(builder.get());
        EXPECT_NE(chart, nullptr);
        return *chart;
    }
};

TEST_F(BarChartTest, ChoosingColumnCreatesTheColumnBuilder) {
    Setup(1, 3, 2);
    EXPECT_NE(dynamic_cast<VRMLBarChart*>(builder.get()), nullptr);
    EXPECT_EQ(builder->ChartType(), kColumnChart);
}

// Runs from -1 up to kChartTypeCount inclusive, so both ends fall outside the valid range and must
// give no builder; a valid type may give none, but any builder it does give reports that type.
TEST_F(BarChartTest, RegistryGivesEachTypeItsOwnBuilderOrNone) {
    for (int type = -1; type <= kChartTypeCount; ++type) {
        SCOPED_TRACE(type);
        const auto made = CreateBuilder(type, Workspace());
        if (type < 0 || type >= kChartTypeCount) {
            EXPECT_EQ(made, nullptr);
        } else if (made) {
            EXPECT_EQ(made->ChartType(), type);
        }
    }
    EXPECT_NE(dynamic_cast<VRMLBarChart*>(CreateBuilder(kColumnChart, Workspace()).get()), nullptr);
}

TEST_F(BarChartTest, RebuildKeepsUnitsAndRenewsSensorsTransformsAndGrid) {
    Setup(1, 3, 2);
    VRMLBarChart& chart = Chart();
    chart.BuildChart();
    const auto units = chart.Units();
    const auto sensors = chart.Sensors();
    const auto transforms = chart.Transforms();
    const Grid* grid = chart.ChartGrid();
    ASSERT_NE(grid, nullptr);

    chart.BuildChart();
    // Units are compared by pointer, so the same unit objects must survive a rebuild, while
    // sensors, transforms and grid are made anew.
    EXPECT_EQ(chart.Units(), units);
    EXPECT_NE(chart.Sensors()[0], sensors[0]);
    EXPECT_NE(chart.Transforms()[0], transforms[0]);
    EXPECT_NE(chart.ChartGrid(), grid);

    // A third series adds a unit; the first two stay.
    Fill(primary, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    chart.BuildChart();
    ASSERT_EQ(chart.Units().size(), 3u);
    EXPECT_EQ(chart.Units()[0], units[0]);
    EXPECT_EQ(chart.Units()[1], units[1]);
    EXPECT_EQ(chart.Units()[2]->Index(), 3);
    // A kept unit still takes the new row depth D / 3n: 7.5 / (3 * 3) with three series.
    EXPECT_DOUBLE_EQ(chart.Units()[0]->Width(), 7.5 / 9);
}

TEST_F(BarChartTest, PrescaleMapsPrimaryToChartHeightAndSecondToThreeQuarters) {
    Setup(1, 3, 1, {2, 4, 12});
    Fill(second, 3, 1, {-1, 0, 3});
    // The data sets are scaled in place.
    Chart().PreScaleData();
    // Top buffer 10%: the span 2 ... 12 widens to 2 ... 13.
    EXPECT_DOUBLE_EQ(primary.DataAt(1, 1), 0);
    // (12 - 2) / (13 - 2) * 5 = 50 / 11, about 4.545.
    EXPECT_DOUBLE_EQ(primary.DataAt(3, 1), 5 * 10 / 11.0);
    EXPECT_DOUBLE_EQ(second.DataAt(1, 1), 0);
    // The second set gets no buffer: -1 ... 3 maps onto 0 ... 0.75, so 0 lands at 0.75 * 1 / 4 =
    // 0.1875.
    EXPECT_DOUBLE_EQ(second.DataAt(2, 1), 0.75 / 4);
    EXPECT_DOUBLE_EQ(second.DataAt(3, 1), 0.75);
}

// m = 5, W = 10: columns centred at 1.25 + (j - 1) * 2.5 in world space, s wide and deep,
// standing on the floor and as tall as the scaled value.
TEST_F(BarChartTest, ColumnsStandOnTheirDataPoints) {
    // Orientation 1 makes the two columns the series, each with five points, so n = 2 and s = D /
    // 3n = 1.25.
    Setup(1, 5, 2);
    Chart().BuildChart();
    const auto lines = Lines(Export(Chart()));
    // The world holds 15 significant digits.
    const double s = 7.5 / 6;
    for (int i = 1; i <= 2; ++i) {
        // Column points are local to the series' transform, which stands at x = c / 2 = 1.25;
        // adding it gives world x.
        const double x0 = Chart().Transforms()[static_cast<std::size_t>(i - 1)]->Translation()->X();
        for (int j = 1; j <= 5; ++j) {
            SCOPED_TRACE(::testing::Message() << "series " << i << " point " << j);
            const auto p = PointsOf(lines, i, j);
            ASSERT_EQ(p.size(), 8u);
            // Read after the build, so this is the scaled value the column was drawn from.
            const double v = primary.DataAt(j, i);
            EXPECT_NEAR(x0 + (p[0][0] + p[1][0]) / 2, 1.25 + (j - 1) * 2.5, 1e-12);
            EXPECT_NEAR(p[1][0] - p[0][0], s, 1e-12);
            // Bottom four corners first, then the top four; x alternates left and right, and z
            // alternates front (0) and back (s). Only y and z are compared here, since x was
            // checked through the centre and width.
            const std::array<double, 3> expected[] = {
                {p[0][0], 0, 0}, {p[1][0], 0, 0}, {p[0][0], 0, s}, {p[1][0], 0, s},
                {p[0][0], v, 0}, {p[1][0], v, 0}, {p[0][0], v, s}, {p[1][0], v, s}};
            for (std::size_t k = 0; k < 8; ++k) {
                EXPECT_NEAR(p[k][1], expected[k][1], 1e-12) << "corner " << k;
                EXPECT_NEAR(p[k][2], expected[k][2], 1e-12) << "corner " << k;
            }
        }
    }
}

TEST_F(BarChartTest, NegativeValueHangsBelowTheFloor) {
    Setup(1, 3, 1, {1, 2, 3});
    Chart().BuildChart();
    // Set after the build, yet the export shows it, so the export reads the data as it stands at
    // export time; the bottom stays on the floor.
    primary.SetDataAt(2, 1, -1.5);  // a scaled value
    const auto p = PointsOf(Lines(Export(Chart())), 1, 2);
    ASSERT_EQ(p.size(), 8u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(p[k][1], 0);
        EXPECT_EQ(p[k + 4][1], -1.5);
    }
}

TEST_F(BarChartTest, AppearanceByOption) {
    const std::vector<std::string> shared = {"appearance DEF Series1Appearance Appearance {",
                                             "material DEF Series1Material Material {",
                                             "diffuseColor 0 1 0", "}", "}"};
    const std::vector<std::string> used = {"appearance USE Series1Appearance"};
    // Appearance options 1 to 3 give each column its own unnamed appearance, and the series' own
    // glow and transparency (0.3, 0.6) do not show.
    const auto mapped = [](std::vector<std::string> extra) {
        std::vector<std::string> block = {"appearance Appearance {", "material Material {",
                                          "diffuseColor 0 1 0"};
        block.insert(block.end(), extra.begin(), extra.end());
        block.insert(block.end(), {"}", "}"});
        return block;
    };
    // Inserts the glow and transparency lines right after the diffuse colour, the third line of
    // the shared block.
    const auto withLines = [&](std::vector<std::string> extra) {
        std::vector<std::string> block = shared;
        block.insert(block.begin() + 3, extra.begin(), extra.end());
        return block;
    };

    struct Case {
        const char* name;
        int chartType;
        int option;
        float glow;
        float transparency;
        // Series 1, points 1 ... 3; the second data set's values are 0, 0.375 and (set after
        // the build) -0.25.
        std::vector<std::vector<std::string>> columns;
    };
    const Case cases[] = {
        {"Simple, glow and transparency 0", kColumnChart, 0, 0, 0, {shared, used, used}},
        {"Simple, nothing set", kColumnChart, 0, -1, -1, {shared, used, used}},
        {"Simple with glow and transparency",
         kColumnChart,
         0,
         0.3f,
         0.6f,
         {withLines({"emissiveColor 0.3 0.3 0.3", "transparency 0.6"}), used, used}},
        {"Transparency",
         kColumnChart,
         1,
         0.3f,
         0.6f,
         {mapped({}), mapped({"transparency 0.375"}), mapped({})}},
        {"Glow",
         kColumnChart,
         2,
         0.3f,
         0.6f,
         {mapped({}), mapped({"emissiveColor 0.375 0.375 0.375"}), mapped({})}},
        {"Both",
         kColumnChart,
         3,
         0.3f,
         0.6f,
         {mapped({}), mapped({"emissiveColor 0.375 0.375 0.375", "transparency 0.375"}),
          mapped({})}},
        // Another chart type drawing columns never maps the second data set.
        {"Fog city", kFogCityChart, 1, 0, 0, {shared, used, used}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Setup(1, 3, 2, {}, c.option, 10, 7.5, c.chartType);
        // Column 1 of the second set holds 0, 5 and 10; scaled onto 0 ... 0.75 these become 0,
        // 0.375 and 0.75, and only values above 0 write a line.
        Fill(second, 3, 2, {0, 9, 5, 9, 10, 9});
        Definition().SeriesEntry(1).glow = c.glow;
        Definition().SeriesEntry(1).transparency = c.transparency;
        // A column builder made directly, so the fog city case still draws columns while the
        // definition names another chart type.
        VRMLBarChart chart(Workspace());
        chart.BuildChart();
        // Point 3 becomes -0.25, which is not above 0, so its column writes no extra line.
        second.SetDataAt(3, 1, -0.25);
        const auto lines = Lines(Export(chart));
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(AppearanceOf(lines, 1, j), c.columns[static_cast<std::size_t>(j - 1)])
                << "point " << j;
        }
    }
}

TEST_F(BarChartTest, NamesDefinedOnceAndReused) {
    Setup(1, 3, 2);
    Chart().BuildChart();
    const auto lines = Lines(Export(Chart()));
    // The outline appearance is defined again at the first column of every series.
    EXPECT_EQ(Count(lines, "appearance DEF OutlineAppearance Appearance {"), 2);
    EXPECT_EQ(Count(lines, "appearance USE OutlineAppearance"), 4);
    for (int i = 1; i <= 2; ++i) {
        const std::string series = "Series" + std::to_string(i);
        EXPECT_EQ(Count(lines, "DEF ShapeSwitch" + std::to_string(i) + " Switch {"), 1);
        EXPECT_EQ(Count(lines, "appearance DEF " + series + "Appearance Appearance {"), 1);
        EXPECT_EQ(Count(lines, "appearance USE " + series + "Appearance"), 2);
        for (int j = 1; j <= 3; ++j) {
            const std::string coord = series + "DP" + std::to_string(j) + "Coord";
            const auto def = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
                return Trim(l) == "coord DEF " + coord + " Coordinate {";
            });
            const auto use = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
                return Trim(l) == "coord USE " + coord;
            });
            EXPECT_EQ(Count(lines, "coord DEF " + coord + " Coordinate {"), 1) << coord;
            EXPECT_EQ(Count(lines, "coord USE " + coord), 1) << coord;
            // The iterators compare positions, so each corner set is defined before its single
            // reuse.
            EXPECT_LT(def, use) << coord;
        }
    }
    ASSERT_GE(lines.size(), 3u);
    // The text ends with one route per sensor, then an empty line; the trailing "" appears only
    // when an extra CR LF follows the last route.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{
                  "ROUTE PlaneSensor1.translation_changed TO Transform1.set_translation",
                  "ROUTE PlaneSensor2.translation_changed TO Transform2.set_translation", ""}));
}

}  // namespace
}  // namespace plotvane::testing
