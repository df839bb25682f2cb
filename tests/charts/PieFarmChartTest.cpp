// The tank farm: the grid of tanks, tank heights by option, slices and labels, data sets of
// different shape, tanks that total zero and the frame without sensors or floor lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Helpers.h"
#include "charts/PieFarmChart.h"
#include "definition/ChartCatalog.h"
#include "tests/charts/ChartFixture.h"
#include "tests/support/Golden.h"
#include "vrml/Format.h"
#include "vrml/Grid.h"
#include "vrml/Transform.h"

namespace plotvane::testing {
namespace {

class PieFarmChartTest : public ChartTest {
  public:
    // A primary data set of `tanks` rows (the tanks) and `series` columns with `values` row by
    // row, and a tank farm definition of width 10, height 5, depth 7.5.
    void Setup(int tanks, int series, const std::vector<double>& values, int option = 0) {
        Fill(primary, tanks, series, values);
        Definition().orientation = 1;
        SetDefinition(kTankFarmChart, option);
    }

    // `tanks` tanks of two series each with the values t and t + 1.
    void SetupTanks(int tanks, int option = 0) {
        std::vector<double> values;
        for (int t = 1; t <= tanks; ++t) {
            values.push_back(t);
            values.push_back(t + 1);
        }
        Setup(tanks, 2, values, option);
    }

    VRMLPieFarmChart& Chart() {
        auto* chart = dynamic_cast<VRMLPieFarmChart*>(builder.get());
        EXPECT_NE(chart, nullptr);
        return *chart;
    }

    std::vector<double> Heights() {
        std::vector<double> heights;
        for (const auto& unit : Chart().Units()) {
            heights.push_back(unit->Width());
        }
        return heights;
    }

    std::string BuildAndExport() {
        Chart().BuildChart();
        return ExportText(Chart());
    }

    // The trimmed lines of the switch of tank t: up to the next tank or the grid.
    static std::vector<std::string> TankBlock(const std::vector<std::string>& lines, int t) {
        const std::string begin = "DEF ShapeSwitch" + std::to_string(t) + " Switch {";
        std::vector<std::string> block;
        bool inside = false;
        for (const auto& line : lines) {
            const std::string trimmed = Trim(line);
            if (trimmed == begin) {
                inside = true;
            } else if (inside && (trimmed == "DEF Transform1 Transform {" ||
                                  (trimmed.starts_with("# ") &&
                                   trimmed != "# This is a slice of the pie farm chart unit"))) {
                break;
            }
            if (inside) {
                block.push_back(Trim(line));
            }
        }
        return block;
    }
};

TEST_F(PieFarmChartTest, CellRowsAndColumnsForTheTankCount) {
    struct Case {
        int tanks;
        int rows;
        int columns;
    };
    const Case cases[] = {{1, 1, 1}, {2, 2, 1}, {3, 2, 2}, {4, 2, 2},  {5, 3, 2},
                          {6, 3, 2}, {7, 3, 3}, {9, 3, 3}, {10, 4, 3}, {13, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tanks);
        const TankGrid grid = TankGridFor(c.tanks);
        EXPECT_EQ(grid.rows, c.rows);
        EXPECT_EQ(grid.columns, c.columns);
    }
}

// Tanks are centred in their cells, filled left to right and from the back row (z near 0) to
// the front; the radius is the smaller cell side over 2.3.
TEST_F(PieFarmChartTest, TanksFillTheCellsFromTheBackLeft) {
    struct Case {
        int tanks;
        double radius;
        std::vector<std::pair<double, double>> centres;  // x, z of tanks 1 ... T
    };
    const std::vector<Case> cases = {
        {4, 3.75 / 2.3, {{2.5, 1.875}, {7.5, 1.875}, {2.5, 5.625}, {7.5, 5.625}}},
        {5, 2.5 / 2.3, {{2.5, 1.25}, {7.5, 1.25}, {2.5, 3.75}, {7.5, 3.75}, {2.5, 6.25}}},
        {7,
         2.5 / 2.3,
         {{10.0 / 6, 1.25},
          {5, 1.25},
          {50.0 / 6, 1.25},
          {10.0 / 6, 3.75},
          {5, 3.75},
          {50.0 / 6, 3.75},
          {10.0 / 6, 6.25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tanks);
        SetupTanks(c.tanks);
        Chart().BuildChart();
        const auto& transforms = Chart().Transforms();
        ASSERT_EQ(transforms.size(), c.centres.size());
        for (std::size_t k = 0; k < transforms.size(); ++k) {
            SCOPED_TRACE(k + 1);
            const SFVec3f& at = *transforms[k]->Translation();
            EXPECT_NEAR(at.X(), c.centres[k].first, 1e-12);
            EXPECT_EQ(at.Y(), 0);
            EXPECT_NEAR(at.Z(), c.centres[k].second, 1e-12);
            EXPECT_EQ(transforms[k]->Index(), 1);
            ASSERT_EQ(transforms[k]->Children().size(), 1u);
            EXPECT_EQ(transforms[k]->Children()[0], Chart().Units()[k]);
            EXPECT_EQ(Chart().Units()[k]->Index(), static_cast<int>(k) + 1);
            EXPECT_NEAR(Chart().Units()[k]->Radius(), c.radius, 1e-12);
        }
    }
}

// Primary {0, 1}, {1, 1}, {2, 2} scales to totals 0.5, 1 and 2: the lowest tank is 0.1 / 1.2
// and the tallest 1.1 / 1.2 of the chart height.
TEST_F(PieFarmChartTest, HeightsByOption) {
    const double h = 5;
    struct Case {
        const char* name;
        int option;
        std::vector<double> second;
        std::vector<double> heights;
    };
    const std::vector<Case> cases = {
        {"standard", kTankStandard, {}, {h / 3, h / 3, h / 3}},
        {"primary totals", kTankHeightPercent, {}, {h * 0.1 / 1.2, h * 0.65 / 1.8, h * 1.1 / 1.2}},
        // Second totals after scaling: 2, 0.5 and 1.
        {"second totals",
         kTankHeightSecondData,
         {4, 4, 0, 2, 1, 3},
         {h * 1.1 / 1.2, h * 0.1 / 1.2, h * 0.65 / 1.8}},
        {"equal totals are flat", kTankHeightSecondData, {1, 2, 2, 1, 0, 3}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Setup(3, 2, {0, 1, 1, 1, 2, 2}, c.option);
        if (!c.second.empty()) {
            Fill(second, 3, 2, c.second);
        }
        Chart().BuildChart();
        const auto heights = Heights();
        ASSERT_EQ(heights.size(), c.heights.size());
        for (std::size_t k = 0; k < heights.size(); ++k) {
            EXPECT_NEAR(heights[k], c.heights[k], 1e-12) << k;
        }
    }
}

// Slices are the tank's values over its total times 6.28, turned to the sum of the angles
// before them, with 100 * angle / 6.28 segments and no minimum: a slice of 0 is left out, a very
// thin one has no arc segment at all (its ring is the end point and the centre).
TEST_F(PieFarmChartTest, SlicesOfATank) {
    // Scaled by 1 / 1000: tank 1 {0.001, 1}, tank 2 {0, 1}.
    Setup(2, 2, {1, 1000, 0, 1000});
    const auto lines = Lines(BuildAndExport());
    const auto tank1 = TankBlock(lines, 1);
    const auto tank2 = TankBlock(lines, 2);
    const double thin = 0.001 / 1.001 * 6.28;
    EXPECT_EQ(Count(tank1, "rotation 0 1 0 0"), 1);
    EXPECT_EQ(Count(tank1, "rotation 0 1 0 " + FormatReal(thin)), 1);
    EXPECT_EQ(Count(tank1, "# This is a slice of the pie farm chart unit"), 2);
    EXPECT_EQ(Count(tank2, "# This is a slice of the pie farm chart unit"), 1);
    EXPECT_EQ(Count(tank2, "rotation 0 1 0 0"), 2);  // the empty slice turns nothing on

    // The thin slice: end point and centre on each ring, faces without sides.
    const std::vector<std::string> expected = {
        "coord DEF Series1Slice1Coord Coordinate {",
        "point [",
        FormatReal(3.75 / 2.3 * std::cos(thin)) + " 0 " + FormatReal(-3.75 / 2.3 * std::sin(thin)) +
            ",",
        "0 0 0,",
    };
    const auto at = std::find(tank1.begin(), tank1.end(), expected[0]);
    ASSERT_NE(at, tank1.end());
    EXPECT_EQ(std::vector<std::string>(at, at + 4), expected);
    EXPECT_EQ(*(at + 5), "0 " + FormatReal(5.0 / 3) + " 0,");
    EXPECT_EQ(*(at + 6), "]");
    EXPECT_TRUE(Count(tank1, "1, 0, -1, ") == 1 && Count(tank1, "3, 2, -1, ") == 1);
    EXPECT_EQ(Count(tank1, "coord DEF Series1Slice2Coord Coordinate {"), 1);
    EXPECT_EQ(Count(tank2, "coord DEF Series2Slice1Coord Coordinate {"), 0);
    EXPECT_EQ(Count(tank2, "coord USE Series2Slice2Coord"), 1);
}

TEST_F(PieFarmChartTest, LabelNamesTheTankAboveItsFrontRim) {
    SetupTanks(4);
    const auto block = TankBlock(Lines(BuildAndExport()), 3);
    const double radius = 3.75 / 2.3;
    EXPECT_EQ(Count(block, "translation 0 " + FormatReal(5.0 / 3) + " " + FormatReal(-radius)), 1);
    EXPECT_EQ(Count(block, "string \"R3\""), 1);
    EXPECT_EQ(Count(block, "justify \"MIDDLE\""), 1);
    EXPECT_EQ(Count(block, "size 0.75"), 1);
}

// With series in rows every data column is a tank: its slices run down the column.
TEST_F(PieFarmChartTest, SeriesInRows) {
    // Two series (rows) over four tanks (columns); scaled by 1 / 4.
    Fill(primary, 2, 4, {1, 2, 3, 4, 3, 2, 1, 0});
    Definition().orientation = 0;
    SetDefinition(kTankFarmChart, kTankHeightPercent);
    const auto lines = Lines(BuildAndExport());
    ASSERT_EQ(Chart().Units().size(), 4u);
    EXPECT_EQ(Chart().Layout().rows, 2);
    EXPECT_EQ(Chart().Layout().columns, 2);
    // Totals 1, 1, 1 and 1: all tanks flat.
    for (const double height : Heights()) {
        EXPECT_EQ(height, 0);
    }
    const auto tank3 = TankBlock(lines, 3);
    EXPECT_EQ(Count(tank3, "string \"C3\""), 1);
    EXPECT_EQ(Count(tank3, "rotation 0 1 0 " + FormatReal(0.75 * 6.28)), 1);
    const auto tank4 = TankBlock(lines, 4);
    EXPECT_EQ(Count(tank4, "# This is a slice of the pie farm chart unit"), 1);
    EXPECT_EQ(Count(tank4, "coord DEF Series4Slice1Coord Coordinate {"), 1);
    const auto begin = std::find(lines.begin(), lines.end(), "#BEGINSERIES");
    ASSERT_NE(begin, lines.end());
    EXPECT_EQ(*(begin + 1), "#R1");
    EXPECT_EQ(*(begin + 3), "#ENDSERIES");
}

// The header lists the series, not the tanks; no sensors, no routes, no floor lines.
TEST_F(PieFarmChartTest, FrameWithoutSensorsRoutesOrFloorLines) {
    SetupTanks(5);
    const std::string world = BuildAndExport();
    const auto lines = Lines(world);
    const auto begin = std::find(lines.begin(), lines.end(), "#BEGINSERIES");
    ASSERT_NE(begin, lines.end());
    EXPECT_EQ(*(begin + 1), "#C1");
    EXPECT_EQ(*(begin + 2), "#C2");
    EXPECT_EQ(*(begin + 3), "#ENDSERIES");
    EXPECT_EQ(Count(lines, "DEF Transform1 Transform {"), 5);
    EXPECT_EQ(world.find("PlaneSensor"), std::string::npos);
    EXPECT_EQ(world.find("ROUTE"), std::string::npos);
    ASSERT_TRUE(Chart().ChartGrid());
    EXPECT_FALSE(Chart().ChartGrid()->ShowBottomLines());
    EXPECT_TRUE(world.ends_with("      }\r\n\r\n\r\n   ]\r\n}\r\n\r\n"))
        << world.substr(world.size() - 40);
}

// Heights from a second data set of another shape: the tanks both have, and the user is told.
TEST_F(PieFarmChartTest, SecondDataOfAnotherShape) {
    struct Case {
        int secondTanks;
        int tanks;
        std::string message;  // empty: none
    };
    const std::vector<Case> cases = {
        {4, 4, ""},
        {3, 3, "The second set of data has 3 positions and the first 4; the chart shows 3 tanks."},
        {6, 4, "The second set of data has 6 positions and the first 4; the chart shows 4 tanks."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondTanks);
        SetupTanks(4, kTankHeightSecondData);
        std::vector<double> values;
        for (int t = 1; t <= c.secondTanks; ++t) {
            values.insert(values.end(), {1.0 * t, 1, 2});
        }
        Fill(second, c.secondTanks, 3, values);
        const auto lines = Lines(BuildAndExport());
        EXPECT_EQ(static_cast<int>(Chart().Units().size()), c.tanks);
        EXPECT_EQ(Count(lines, "DEF Transform1 Transform {"), c.tanks);
        const std::vector<std::string> told =
            c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
        EXPECT_EQ(Chart().Notices(), told);
        EXPECT_TRUE(prompt.messages.empty()) << "the builder tells the user nothing itself";
    }
}

TEST_F(PieFarmChartTest, ExportFailures) {
    struct Case {
        const char* name;
        int option;
        std::vector<double> primary;
        bool second;
        std::string error;
    };
    const std::vector<Case> cases = {
        // Row 2 holds only the data's smallest value, which scales to 0.
        {"tank at the minimum",
         kTankStandard,
         {1, 2, 1, 1, 3, 4},
         false,
         "The values of tank 2 (R2) add up to zero, so it cannot be divided into slices."},
        {"all equal", kTankStandard, {2, 2, 2, 2, 2, 2}, false, ""},
        {"no second data",
         kTankHeightSecondData,
         {1, 2, 3, 4, 5, 6},
         false,
         "The tank heights come from the second set of data, which is empty."},
        {"one tank",
         kTankStandard,
         {1, 2},
         false,
         "Every series of the chart needs at least two data points."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Setup(static_cast<int>(c.primary.size()) / 2, 2, c.primary, c.option);
        second.Reset();
        Chart().BuildChart();
        EXPECT_EQ(ExportError(Chart()), c.error);
    }
}

// Whole worlds for every option: five tanks of three series with the legend shown.
}  // namespace
}  // namespace plotvane::testing
