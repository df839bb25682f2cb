// The fog city and lobster buoy charts: rows of columns or buoys under one sheet, where the rows
// and the sheet lie, which data set the sheet shows and on which scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/FogCityChart.h"
#include "charts/LobsterBayChart.h"
#include "definition/ChartCatalog.h"
#include "tests/charts/SurfaceFixture.h"
#include "tests/support/Golden.h"
#include "vrml/VRMLDef.h"

namespace plotvane::testing {
namespace {

class OverlaidSheetChartTest : public SheetChartTest {
  protected:
    // The translations of the transforms, in world order.
    static std::vector<std::string> Translations(const std::vector<std::string>& lines) {
        std::vector<std::string> found;
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
            if (TrimSpaces(lines[k]) == "DEF Transform1 Transform {") {
                found.push_back(TrimSpaces(lines[k + 1]));
            }
        }
        return found;
    }
};

TEST_F(OverlaidSheetChartTest, RowsAndSheetShareTheSeriesBands) {
    struct Case {
        int chartType;
        int series;
        double depth;
        std::vector<std::string> translations;  // rows 1 ... S, then the sheet
    };
    const Case cases[] = {
        // e = 15 / 15 = 1: rows at 15 - (3i - 1); the fog's rows 1.5 + 3r.
        {kFogCityChart,
         5,
         15,
         {"translation 2.5 0 13", "translation 2.5 0 10", "translation 2.5 0 7",
          "translation 2.5 0 4", "translation 2.5 0 1", "translation 2.5 0 1.5"}},
        // b = 10 / 4 = 2.5: rows at 7.5 and 2.5; the water's rows 2.5 + 5r.
        {kLobsterBuoyChart,
         2,
         10,
         {"translation 2.5 0 7.5", "translation 2.5 0 2.5", "translation 2.5 0 2.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chartType);
        std::vector<double> values;
        for (int k = 0; k < 3 * c.series; ++k) {
            values.push_back(k % 7);
        }
        Setup(c.chartType, 0, 3, c.series, values, 1, 10, c.depth);
        const std::string world = BuildWorld();
        const auto lines = Lines(world);
        // Every transform, the sheet's too, is named Transform1.
        EXPECT_EQ(Translations(lines), c.translations);
        EXPECT_EQ(Count(lines, "DEF Transform"), c.series + 1);
        EXPECT_EQ(world.find("PlaneSensor"), std::string::npos);
        EXPECT_EQ(world.find("ROUTE"), std::string::npos);
        EXPECT_EQ(world.substr(world.size() - 11), "   ]\r\n}\r\n\r\n");
        // The series are listed in the header.
        EXPECT_EQ(world.find("#BEGINSERIES\r\n#ENDSERIES"), std::string::npos);

        // The sheet's rows: the last series first, one band apart.
        const auto sheet = List(lines, "geometry IndexedFaceSet {", "point [",
                                c.chartType == kFogCityChart ? 3 * c.series : 0);
        ASSERT_EQ(sheet.size(), static_cast<std::size_t>(3 * c.series));
        const double band = c.depth / c.series;
        for (int r = 0; r < c.series; ++r) {
            const int i = c.series - r;
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(sheet[static_cast<std::size_t>(r * 3 + k - 1)],
                          Point(5.0 * (k - 1), primary.DataAt(k, i), band * r));
            }
        }
    }
}

TEST_F(OverlaidSheetChartTest, SheetLiesOnTheColumnTopsAndBuoyCentres) {
    // Fog city: each column's top at the fog's height at the same place.
    Setup(kFogCityChart, 0, 3, 2, {1, 4, 2, 6, 3, 5});
    auto lines = Lines(BuildWorld());
    for (int i = 1; i <= 2; ++i) {
        for (int k = 1; k <= 3; ++k) {
            const auto corners = List(lines,
                                      "coord DEF Series" + std::to_string(i) + "DP" +
                                          std::to_string(k) + "Coord Coordinate {",
                                      "point [");
            ASSERT_EQ(corners.size(), 8u);
            const double top = primary.DataAt(k, i);
            EXPECT_EQ(corners[4],
                      FormatReal(5.0 * (k - 1) - 0.625) + " " + FormatReal(top) + " 0,");
        }
    }
    const auto fog = List(lines, "geometry IndexedFaceSet {", "point [", 6);
    EXPECT_EQ(fog.at(0), Point(0, primary.DataAt(1, 2), 0));

    // Lobster buoy: each buoy's centre at the water's height.
    Setup(kLobsterBuoyChart, 0, 3, 2, {1, 4, 2, 6, 3, 5});
    lines = Lines(BuildWorld());
    std::vector<std::string> centres;
    for (const auto& line : lines) {
        if (TrimSpaces(line).rfind("translation ", 0) == 0) {
            centres.push_back(TrimSpaces(line));
        }
    }
    const auto water = List(lines, "geometry IndexedFaceSet {", "point [");
    ASSERT_EQ(water.size(), 6u);
    for (int i = 1; i <= 2; ++i) {
        for (int k = 1; k <= 3; ++k) {
            const double y = primary.DataAt(k, i);
            EXPECT_EQ(water[static_cast<std::size_t>((2 - i) * 3 + k - 1)],
                      Point(5.0 * (k - 1), y, 3.75 * (2 - i)));
            EXPECT_NE(
                std::find(centres.begin(), centres.end(),
                          "translation " + FormatReal(5.0 * (k - 1)) + " " + FormatReal(y) + " 0"),
                centres.end());
        }
    }
    // Anchor lines, two points per buoy, and no connecting line.
    EXPECT_EQ(List(lines, "geometry IndexedLineSet {", "coordIndex ["),
              (std::vector<std::string>{"0 1 -1,", "2 3 -1,", "4 5 -1,"}));
}

TEST_F(OverlaidSheetChartTest, SecondDataSheetSharesTheColumnsScale) {
    for (const int chartType : {kFogCityChart, kLobsterBuoyChart}) {
        SCOPED_TRACE(chartType);
        // The second data set lies wholly above the primary: its sheet floats over every row.
        Setup(chartType, 1, 3, 2, {1, 4, 2, 6, 3, 5});
        Fill(second, 3, 2, {20, 30, 25, 35, 22, 40});
        const std::string world = BuildWorld();
        const auto lines = Lines(world);
        double top = 0;
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 2; ++c) {
                top = std::max(top, primary.DataAt(r, c));
            }
        }
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 2; ++c) {
                EXPECT_GT(second.DataAt(r, c), top);
            }
        }
        EXPECT_DOUBLE_EQ(primary.ScaleValue(30), second.ScaleValue(30));
        const auto sheet =
            List(lines, "geometry IndexedFaceSet {", "point [", chartType == kFogCityChart ? 6 : 0);
        EXPECT_EQ(sheet.at(0), Point(0, second.DataAt(1, 2), 0));
        // The sheet keeps the primary surface look.
        EXPECT_NE(world.find("diffuseColor " +
                             [] {
                                 const RGBTriple c = ColorToRGB(0x0080FF);
                                 return FormatReal(c.Red) + " " + FormatReal(c.Green) + " " +
                                        FormatReal(c.Blue);
                             }()),
                  std::string::npos);
        // Building again gives the same world.
        EXPECT_EQ(BuildWorld(), world);

        // Without the second data set there is nothing to show.
        second.Reset();
        builder->BuildChart();
        EXPECT_EQ(ExportError(*builder), "The chart needs the second data set, which is empty.");
    }
}

}  // namespace
}  // namespace plotvane::testing
