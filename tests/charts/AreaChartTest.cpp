/*
 * Tests the area chart's VRML output using the ChartTest fixture. A test fills the primary table,
 * picks a definition and exports a single AreaUnit for one series. It then compares the exported
 * point, face and outline index blocks line by line. The slab for a series has a top front row and
 * a top back row at the data values, plus front and back floor rows at y 0, separated in z by the
 * unit's width. A last test checks that each BuildChart call creates new units.
 */
#include <gtest/gtest.h>

#include <limits>

#include "charts/AreaChart.h"
#include "definition/ChartCatalog.h"
#include "tests/charts/ChartFixture.h"
#include "tests/charts/WorldLines.h"
#include "tests/support/Golden.h"
#include "vrml/VrmlWriter.h"

namespace plotvane::testing {
namespace {

class AreaChartTest : public ChartTest {
  protected:
    // dynamic_cast on a reference throws std::bad_cast if the fixture's builder is not an area
    // chart.
    VRMLAreaChart& Builder() { return dynamic_cast<VRMLAreaChart&>(*builder); }

    // Builds one unit outside the chart builder for the given series index, with its depth set by
    // the width.
    std::vector<std::string> UnitLines(int index, double width) {
        const ChartWorkspace workspace = Workspace();
        AreaUnit unit(workspace);
        unit.SetIndex(index);
        unit.SetWidth(width);
        return ExportedLines(unit);
    }
};

// Three points: 12 corners, faces front, back, top, both ends and the floor (the floor last and
// without an end marker), and the outline rounds. Series 2 dips below the floor at its first point.
TEST_F(AreaChartTest, ThreePointSlab) {
    // Three rows of two columns. With series in columns, series 2 is -2, 4 and 6, placed at x 0, 5
    // and 10.
    Fill(primary, 3, 2, {1, -2, 2, 4, 3, 6});
    SetDefinition(kAreaChart, 0, 10);
    const auto lines = UnitLines(2, 0.5);

    // Corners 0 to 2 are the top front, 3 to 5 the top back, 6 to 8 the floor front and 9 to 11
    // the floor back. The floor stays at y 0 even under the negative first value.
    const std::vector<std::string> points = {
        At(18, "0 -2 0,"),   At(18, "5 4 0,"),   At(18, "10 6 0,"),    // top, front
        At(18, "0 -2 0.5,"), At(18, "5 4 0.5,"), At(18, "10 6 0.5,"),  // top, back
        At(18, "0 0 0,"),    At(18, "5 0 0,"),   At(18, "10 0 0,"),    // floor, front
        At(18, "0 0 0.5,"),  At(18, "5 0 0.5,"), At(18, "10 0 0.5,"),  // floor, back
    };
    EXPECT_EQ(Block(lines, At(15, "point ["), At(15, "]")), points);

    // Each front and top quad joins consecutive points. The back quads list their corners in the
    // opposite turn to the front ones. The floor is one quad using only the end corners.
    const std::vector<std::string> faces = {
        At(15, "0, 1, 7, 6, -1, "),  At(15, "1, 2, 8, 7, -1, "),    // front
        At(15, "4, 3, 9, 10, -1, "), At(15, "5, 4, 10, 11, -1, "),  // back
        At(15, "0, 3, 4, 1, -1, "),  At(15, "1, 4, 5, 2, -1, "),    // top
        At(15, "0, 6, 9, 3, -1, "),  At(15, "5, 11, 8, 2, -1, "),   // ends
        At(15, "6, 8, 11, 9"),                                      // floor
    };
    EXPECT_EQ(Block(lines, At(12, "coordIndex ["), At(12, "]")), faces);

    // A closed front loop and a closed back loop, then one edge from front to back at each top
    // point and at each floor end.
    const std::vector<std::string> outline = {
        At(15, "6, 8, 2, 1, 0, 6, -1, "),
        At(15, "11, 9, 3, 4, 5, 11, -1, "),
        At(15, "0, 3, -1, "),
        At(15, "1, 4, -1, "),
        At(15, "2, 5, -1, "),
        At(15, "6, 9, -1, "),
        At(15, "8, 11, -1, "),
    };
    // The face block opens with the same line, so the outline's index block is searched only after
    // the IndexedLineSet line.
    const auto lineSet = std::find(lines.begin(), lines.end(), At(9, "geometry IndexedLineSet {"));
    ASSERT_NE(lineSet, lines.end());
    EXPECT_EQ(Block(lines, At(12, "coordIndex ["), At(12, "]"),
                    static_cast<std::size_t>(lineSet - lines.begin())),
              outline);
    // The outline reuses the slab's coordinates through a single USE rather than repeating them.
    EXPECT_EQ(CountContaining(lines, "coord USE Series2Coord"), 1);
}

// Series values follow the orientation: with series in rows, series 2 is row 2.
TEST_F(AreaChartTest, SeriesInRows) {
    // Two rows of three columns. Orientation 0 puts series in rows, so series 2 is 7, 8 and 9.
    Fill(primary, 2, 3, {1, 2, 3, 7, 8, 9});
    SetDefinition(kAreaChart, 0, 10);
    Definition().orientation = 0;
    const auto lines = UnitLines(2, 1);
    const auto points = Block(lines, At(15, "point ["), At(15, "]"));
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points[0], At(18, "0 7 0,"));
    EXPECT_EQ(points[2], At(18, "10 9 0,"));
    // The last corner is the back floor end, at z 1 because the width is 1.
    EXPECT_EQ(points[11], At(18, "10 0 1,"));
}

TEST_F(AreaChartTest, EveryBuildMakesNewUnits) {
    Fill(primary, 2, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    SetDefinition(kAreaChart, 0, 10, 15);
    Builder().BuildChart();
    const auto first = Builder().Units()[0];
    Builder().BuildChart();
    // The second build replaces the units instead of reusing those from the first.
    EXPECT_NE(Builder().Units()[0], first);
}

}  // namespace
}  // namespace plotvane::testing
