// The pie chart: slice angles and segments, where the slices turn to, labels with and without
// percent, thin slices, the title, the legend transform, appearance and height by option, and
// data that total zero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Helpers.h"
#include "charts/PieChart.h"
#include "definition/ChartCatalog.h"
#include "tests/charts/ChartFixture.h"
#include "tests/support/Golden.h"
#include "vrml/Format.h"
#include "vrml/PlaneSensor.h"
#include "vrml/SFRotation.h"
#include "vrml/Transform.h"

namespace plotvane::testing {
namespace {

class PieChartTest : public ChartTest {
  public:
    // A primary data set of rows x columns with `values` row by row and a pie chart definition
    // of width 10, height 5, depth 7.5 with the given option.
    void Setup(int rows, int columns, const std::vector<double>& values, int option = 0,
               int orientation = 1) {
        Fill(primary, rows, columns, values);
        Definition().orientation = orientation;
        SetDefinition(kPieChart, option);
    }

    VRMLPieChart& Chart() {
        auto* chart = dynamic_cast<VRMLPieChart*>(builder.get());
        EXPECT_NE(chart, nullptr);
        return *chart;
    }

    // Builds and exports; the lines of the world.
    std::vector<std::string> BuildAndExport() {
        Chart().BuildChart();
        return Lines(ExportText(Chart()));
    }

    // The trimmed lines of the switch of slice i.
    static std::vector<std::string> SliceBlock(const std::vector<std::string>& lines, int i) {
        const std::string begin = "DEF ShapeSwitch" + std::to_string(i) + " Switch {";
        std::vector<std::string> block;
        bool inside = false;
        for (const auto& line : lines) {
            const std::string trimmed = Trim(line);
            if (trimmed == begin) {
                inside = true;
            } else if (inside && line == "   }") {
                break;
            }
            if (inside) {
                block.push_back(trimmed);
            }
        }
        return block;
    }

    // The number of point lines of slice i.
    static int PointCount(const std::vector<std::string>& block) {
        int count = 0;
        bool inside = false;
        for (const auto& line : block) {
            if (line == "point [") {
                inside = true;
            } else if (inside && line == "]") {
                break;
            } else if (inside) {
                ++count;
            }
        }
        return count;
    }

    // The numbers of the first line in `block` that starts with `key`.
    static std::vector<double> NumbersAfter(const std::vector<std::string>& block,
                                            const std::string& key) {
        std::vector<double> numbers;
        for (const auto& line : block) {
            if (line.rfind(key, 0) != 0) {
                continue;
            }
            std::string rest = line.substr(key.size());
            std::size_t start = 0;
            while (start < rest.size()) {
                const std::size_t end = std::min(rest.find(' ', start), rest.size());
                double value = 0;
                EXPECT_TRUE(ParseNumber(rest.substr(start, end - start), value)) << line;
                numbers.push_back(value);
                start = end + 1;
            }
            break;
        }
        return numbers;
    }

    static bool Has(const std::vector<std::string>& lines, const std::string& trimmed) {
        return Count(lines, trimmed) > 0;
    }
};

TEST_F(PieChartTest, ChoosingPieCreatesThePieBuilder) {
    Setup(2, 2, {1, 2, 3, 4});
    EXPECT_EQ(Chart().ChartType(), kPieChart);
}

// Each slice gets the series' share of 6.28, is turned to the sum of the angles before it, and
// is drawn with Resolution * share segments, at least 2; a ring has segments + 2 points.
TEST_F(PieChartTest, SliceAnglesRotationsAndSegments) {
    struct Case {
        const char* name;
        int orientation;
        int rows;
        int columns;
        std::vector<double> values;
        std::vector<double> degrees;
        std::vector<int> segments;
    };
    const std::vector<Case> cases = {
        {"one series", 1, 2, 1, {3, 5}, {6.28}, {100}},
        {"four equal",
         1,
         2,
         4,
         {1, 1, 1, 1, 1, 1, 1, 1},
         {1.57, 1.57, 1.57, 1.57},
         {25, 25, 25, 25}},
        {"thin slice still has two", 1, 2, 2, {1, 99, 0, 0}, {0.0628, 6.2172}, {2, 99}},
        {"halves round to even", 1, 2, 3, {3, 1, 4, 0, 0, 0}, {2.355, 0.785, 3.14}, {38, 12, 50}},
        {"negative values count by size", 1, 2, 2, {-1, 1, -1, 1}, {3.14, 3.14}, {50, 50}},
        {"series in rows", 0, 2, 2, {1, 2, 3, 4}, {1.884, 4.396}, {30, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Setup(c.rows, c.columns, c.values, 0, c.orientation);
        const auto lines = BuildAndExport();
        const auto& units = Chart().Units();
        ASSERT_EQ(units.size(), c.degrees.size());
        double start = 0;
        for (std::size_t k = 0; k < units.size(); ++k) {
            const int i = static_cast<int>(k) + 1;
            SCOPED_TRACE(i);
            EXPECT_NEAR(units[k]->Degrees(), c.degrees[k], 1e-12);
            const auto& rotation = *Chart().Transforms()[k]->Rotation();
            EXPECT_EQ(rotation.Y(), 1);
            EXPECT_NEAR(rotation.Angle(), start, 1e-12);
            start += c.degrees[k];
            EXPECT_EQ(PointCount(SliceBlock(lines, i)), 2 * (c.segments[k] + 2));
        }
    }
}

// The one-series pie leaves a sliver open: its end face stands at 6.28, not at 2 pi.
TEST_F(PieChartTest, FullPieEndsAtSixPointTwoEight) {
    Setup(2, 1, {3, 5});
    const auto block = SliceBlock(BuildAndExport(), 1);
    // Bottom ring: 100 arc points, the end point (index 100) and the centre.
    std::vector<std::string> points;
    for (std::size_t k = 0; k < block.size() && points.size() < 102; ++k) {
        if (block[k] == "point [") {
            points.assign(block.begin() + static_cast<long>(k) + 1,
                          block.begin() + static_cast<long>(k) + 1 + 102);
        }
    }
    ASSERT_EQ(points.size(), 102u);
    EXPECT_EQ(points[0], "5 0 0,");
    EXPECT_EQ(points[100],
              FormatReal(5 * std::cos(6.28)) + " 0 " + FormatReal(-5 * std::sin(6.28)) + ",");
    EXPECT_EQ(points[101], "0 0 0,");
    EXPECT_TRUE(Has(block,
                    "101, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, "
                    "19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, "
                    "37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, "
                    "55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, "
                    "73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, "
                    "91, 92, 93, 94, 95, 96, 97, 98, 99, 100, -1, "));
    EXPECT_TRUE(Has(block, "0, 101, 203, 102, -1, "));    // start face
    EXPECT_TRUE(Has(block, "101, 100, 202, 203, -1, "));  // end face
    EXPECT_TRUE(Has(block, "101, 203"));                  // the axis, last outline line
}

TEST_F(PieChartTest, LabelTextsByOption) {
    struct Case {
        const char* name;
        int option;
        int columns;
        std::vector<double> values;
        const char* text;
        const char* justify;
    };
    const std::vector<Case> cases = {
        {"standard",
         kPieStandard,
         4,
         {1, 1, 1, 1, 1, 1, 1, 1},
         "string \"C1\"",
         "justify \"MIDDLE\""},
        {"quarter",
         kPieWithPercent,
         4,
         {1, 1, 1, 1, 1, 1, 1, 1},
         "string [ \"C1\", \"%25\" ]",
         "justify [ \"MIDDLE\", \"END\" ]"},
        {"twentieth",
         kPieWithPercent,
         2,
         {1, 19, 0, 0},
         "string [ \"C1\", \"%05\" ]",
         "justify [ \"MIDDLE\", \"END\" ]"},
        {"eighth rounds half up",
         kPieWithPercent,
         2,
         {1, 7, 0, 0},
         "string [ \"C1\", \"%13\" ]",
         "justify [ \"MIDDLE\", \"END\" ]"},
        {"whole",
         kPieWithPercent,
         1,
         {1, 1},
         "string [ \"C1\", \"%100\" ]",
         "justify [ \"MIDDLE\", \"END\" ]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Setup(2, c.columns, c.values, c.option);
        const auto block = SliceBlock(BuildAndExport(), 1);
        EXPECT_TRUE(Has(block, c.text));
        EXPECT_TRUE(Has(block, c.justify));
    }
}

// Four equal slices of 1.57 with 25 segments: the label stands at half the slice angle on the
// rim, 0.2 above the wedge, and is 0.75 big ((5 + 10 + 7.5) / 3 * 0.1).
TEST_F(PieChartTest, LabelAtTheMiddleOfTheRim) {
    Setup(2, 4, {1, 1, 1, 1, 1, 1, 1, 1}, kPieWithPercent);
    const auto block = SliceBlock(BuildAndExport(), 2);
    const auto at = NumbersAfter(block, "translation ");
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 5 * std::cos(0.785), 1e-12);
    EXPECT_NEAR(at[1], 5 * 0.3 + 0.2, 1e-12);
    EXPECT_NEAR(at[2], -5 * std::sin(0.785), 1e-12);
    EXPECT_TRUE(Has(block, "size 0.75"));
    EXPECT_TRUE(Has(block, "string [ \"C2\", \"%25\" ]"));
}

TEST_F(PieChartTest, SliceUnderFiveThousandthsIsLeftOutButKeepsItsSensor) {
    Setup(2, 2, {1, 9999, 0, 0});
    const auto lines = BuildAndExport();
    EXPECT_TRUE(SliceBlock(lines, 1).empty());
    EXPECT_FALSE(Has(lines, "# This is pie chart unit #1"));
    EXPECT_FALSE(Has(lines, "string \"C1\""));
    EXPECT_TRUE(Has(lines, "DEF Transform1 Transform {"));
    EXPECT_TRUE(Has(lines, "DEF PlaneSensor1 PlaneSensor {"));
    EXPECT_TRUE(Has(lines, "ROUTE PlaneSensor1.translation_changed TO Transform1.set_translation"));
    EXPECT_FALSE(SliceBlock(lines, 2).empty());
}

// Sensors lift a slice by up to H / 3.5; slices sit in the chart transform n + 1 on the pie's
// axis at (W / 2, 0, W / 2); the legend, when shown, in transform n + 2.
TEST_F(PieChartTest, SensorsChartTransformAndLegendTransform) {
    for (const bool legend : {true, false}) {
        SCOPED_TRACE(legend);
        Setup(2, 3, {1, 2, 3, 4, 5, 6});
        Definition().showLegend = legend;
        const auto lines = BuildAndExport();

        const PlaneSensor& sensor = *Chart().Sensors()[2];
        EXPECT_EQ(sensor.MinY(), 0);
        EXPECT_NEAR(sensor.MaxY(), 5 / 3.5, 1e-15);
        EXPECT_EQ(sensor.MaxX(), 0);
        EXPECT_EQ(sensor.DestinationRoute(), "Transform3");
        EXPECT_EQ(Chart().ChartTransform()->Index(), 4);
        EXPECT_EQ(Chart().ChartTransform()->Children().size(), 3u);
        EXPECT_TRUE(Has(lines, "DEF Transform4 Transform {"));
        EXPECT_TRUE(Has(lines, "translation 5 0 5"));
        EXPECT_EQ(Has(lines, "DEF Transform5 Transform {"), legend);
        EXPECT_EQ(Has(lines, "# This is the legend for the chart"), legend);
        EXPECT_EQ(Chart().LegendTransform() != nullptr, legend);
        EXPECT_EQ(Count(lines, "translation 0 0 5"), legend ? 1 : 0);
        EXPECT_FALSE(Has(lines, "DEF Transform6 Transform {"));
    }
}

// Title size (5 + 10 + 7.5) / 3 * 0.8 / 5 = 1.2, so its height estimate is 0.72; the title
// stands at twice the tallest wedge plus that plus 0.2. A slice too thin to draw keeps the
// build's height of 5 * 0.3 = 1.5 under "Wedge Height" too.
TEST_F(PieChartTest, TitleAboveTheTallestWedge) {
    struct Case {
        const char* title;
        int option;
        std::vector<double> primary;  // two rows of the series
        std::vector<double> second;
        const char* translation;  // null: no title block
    };
    const std::vector<Case> cases = {
        {"Sales", kPieStandard, {1, 2, 3, 4}, {0, 1, 1, 2}, "translation 5 3.92 5"},
        {"", kPieStandard, {1, 2, 3, 4}, {0, 1, 1, 2}, nullptr},
        {"   ", kPieStandard, {1, 2, 3, 4}, {0, 1, 1, 2}, nullptr},
        // Second data shares 1/4 and 3/4: wedges 1.25 and 3.75 high.
        {" Sales ", kPieWedgeHeight, {1, 2, 3, 4}, {0, 1, 1, 2}, "translation 5 8.42 5"},
        // Series 2 is a sliver of the whole but holds nearly all the second data set: it is not
        // drawn, and the wedges drawn are flat, so the title stands over its 1.5.
        {"Dominant",
         kPieWedgeHeight,
         {5000, 0.5, 5000, 5000, 0.5, 5000},
         {1, 1e7, 1, 1, 1e7, 1},
         "translation 5 3.92 5"},
        // A wedge drawn taller than the sliver's 1.5 lifts the title.
        {"Tallest drawn",
         kPieWedgeHeight,
         {5000, 0.5, 5000, 5000, 0.5, 5000},
         {1, 0, 3, 1, 0, 3},
         "translation 5 8.42 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const int columns = static_cast<int>(c.primary.size()) / 2;
        Setup(2, columns, c.primary, c.option);
        Fill(second, 2, columns, c.second);
        Definition().title = c.title;
        const auto lines = BuildAndExport();
        EXPECT_EQ(Has(lines, "# the title"), c.translation != nullptr);
        if (c.translation != nullptr) {
            EXPECT_TRUE(Has(lines, c.translation));
            EXPECT_TRUE(Has(lines, "string \"" + std::string(c.title) + "\""));
        }
    }
}

// Options 3 to 5 take glow and/or transparency from the series' share of the second data set;
// the others from the series' attributes. A share of 0 writes no line.
TEST_F(PieChartTest, AppearanceByOption) {
    using Block = std::vector<std::string>;
    struct Case {
        int option;
        std::vector<Block> slices;
    };
    // Series 1 glows 0.5 and is 0.4 transparent, series 2 and 3 have neither. Second data
    // shares: 0.25, 0.75 and 0.
    const Block own = {"emissiveColor 0.5 0.5 0.5", "transparency 0.4"};
    const std::vector<Case> cases = {
        {kPieStandard, {own, {}, {}}},
        {kPieWithPercent, {own, {}, {}}},
        {kPieTransparency,
         {{"emissiveColor 0.5 0.5 0.5", "transparency 0.25"}, {"transparency 0.75"}, {}}},
        {kPieGlow,
         {{"emissiveColor 0.25 0.25 0.25", "transparency 0.4"},
          {"emissiveColor 0.75 0.75 0.75"},
          {}}},
        {kPieGlowAndTransparency,
         {{"emissiveColor 0.25 0.25 0.25", "transparency 0.25"},
          {"emissiveColor 0.75 0.75 0.75", "transparency 0.75"},
          {}}},
        {kPieWedgeHeight, {own, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Setup(2, 3, {1, 2, 3, 4, 5, 6}, c.option);
        Fill(second, 2, 3, {1, 3, 0, 0, 0, 0});
        Definition().SeriesEntry(1).glow = 0.5f;
        Definition().SeriesEntry(1).transparency = 0.4f;
        const auto lines = BuildAndExport();
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            const auto block = SliceBlock(lines, i);
            // The slice's material: from "diffuseColor" up to the geometry.
            Block found;
            bool inside = false;
            for (const auto& line : block) {
                if (line.rfind("diffuseColor", 0) == 0) {
                    inside = true;
                } else if (line == "geometry IndexedFaceSet {") {
                    break;
                } else if (inside && line != "}") {
                    found.push_back(line);
                }
            }
            EXPECT_EQ(found, c.slices[static_cast<std::size_t>(i - 1)]);
        }
    }
}

// Under "Wedge Height" a wedge is ChartHeight times the series' share of the second data set;
// a series missing there is flat and its label floats 0.2 above the floor.
TEST_F(PieChartTest, WedgeHeightFromTheSecondDataSet) {
    Setup(2, 3, {1, 2, 3, 4, 5, 6}, kPieWedgeHeight);
    Fill(second, 2, 2, {1, 1, 1, 1});
    const auto lines = BuildAndExport();
    const std::vector<double> heights = {2.5, 2.5, 0};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto block = SliceBlock(lines, i);
        EXPECT_EQ(Chart().Units()[static_cast<std::size_t>(i - 1)]->ExportHeight(), heights[i - 1]);
        EXPECT_TRUE(Has(block, "0 " + FormatReal(heights[i - 1]) + " 0,"));  // top centre
        const auto at = NumbersAfter(block, "translation ");
        ASSERT_EQ(at.size(), 3u);
        EXPECT_NEAR(at[1], heights[i - 1] + 0.2, 1e-12);
    }
    // The build's own height is kept; exporting does not change the unit.
    EXPECT_EQ(Chart().Units()[0]->Width(), 1.5);
}

TEST_F(PieChartTest, TotalsOfZeroFailTheExport) {
    const std::string primaryZero =
        "The values of the chart add up to zero, so there is nothing to share out among the "
        "slices.";
    const std::string secondZero =
        "The second set of data adds up to zero, so it cannot be shared out among the slices.";
    struct Case {
        int option;
        std::vector<double> primary;
        std::vector<double> second;  // empty: no second data set
        std::string error;           // empty: the export succeeds
    };
    const std::vector<Case> cases = {
        {kPieStandard, {0, 0, 0, 0}, {}, primaryZero},
        {kPieGlow, {0, 0, 0, 0}, {1, 1, 1, 1}, primaryZero},
        {kPieStandard, {1, 2, 3, 4}, {0, 0, 0, 0}, ""},
        {kPieWithPercent, {1, 2, 3, 4}, {}, ""},
        {kPieTransparency, {1, 2, 3, 4}, {0, 0, 0, 0}, secondZero},
        {kPieGlow, {1, 2, 3, 4}, {}, secondZero},
        {kPieGlowAndTransparency, {1, 2, 3, 4}, {0, 0, 0, 0}, secondZero},
        {kPieWedgeHeight, {1, 2, 3, 4}, {0, 0, 0, 0}, secondZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Setup(2, 2, c.primary, c.option);
        if (c.second.empty()) {
            second.Reset();
        } else {
            Fill(second, 2, 2, c.second);
        }
        Chart().BuildChart();
        for (const auto& unit : Chart().Units()) {
            EXPECT_TRUE(std::isfinite(unit->Degrees()));
        }
        EXPECT_EQ(ExportError(Chart()), c.error);
    }
}

// The pie itself needs no second data point; the legend beside it does.
TEST_F(PieChartTest, OneDataPointDrawsOnlyWithoutALegend) {
    for (const bool legend : {false, true}) {
        SCOPED_TRACE(legend);
        Setup(1, 3, {1, 2, 3});
        Definition().showLegend = legend;
        Chart().BuildChart();
        EXPECT_EQ(ExportError(Chart()),
                  legend ? "Every series of the chart needs at least two data points." : "");
    }
}

// Whole worlds for every option: three series of two points with the legend shown.
}  // namespace
}  // namespace plotvane::testing
