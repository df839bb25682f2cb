/*
 * Checks scatter chart units exported one at a time. Each series gets a marker shape by its
 * number, defines that shape and its appearance once and reuses them for its later markers. The
 * material follows the series' colour, glow and transparency. What joins the markers depends on
 * the chart type. UnitLines reads the workspace when it is called, so each test fills the data and
 * sets the definition before asking for lines.
 */
#include <gtest/gtest.h>

#include "charts/ScatterChart.h"
#include "definition/ChartCatalog.h"
#include "tests/charts/ChartFixture.h"
#include "tests/charts/WorldLines.h"
#include "tests/support/Golden.h"
#include "vrml/VrmlWriter.h"

namespace plotvane::testing {
namespace {

class ScatterChartTest : public ChartTest {
  protected:
    VRMLScatterChart& Builder() { return dynamic_cast<VRMLScatterChart&>(*builder); }

    // Builds a standalone unit for series index from the current data and definition, and returns
    // its exported lines.
    std::vector<std::string> UnitLines(int index) {
        const ChartWorkspace workspace = Workspace();
        ScatterUnit unit(workspace);
        unit.SetIndex(index);
        return ExportedLines(unit);
    }
};

// W 10, H 5, D 7.5: a = 0.5, b = 0.25, c = 0.375. Every series defines its shape once and uses it
// for its other values.
TEST_F(ScatterChartTest, MarkerShapeBySeriesNumber) {
    // Shapes repeat every four series, so series 5 is a sphere again. From the header's values:
    // the sphere radius 0.1875 is c / 2, the cone and cylinder radius 0.21875 is (a + c) / 4,
    // their heights are b, and the box is a by b by c.
    const std::vector<std::vector<std::string>> shapes = {
        {At(24, "geometry DEF ScatterShape1 Sphere {"), At(27, "radius 0.1875")},
        {At(24, "geometry DEF ScatterShape2 Cone {"), At(27, "bottomRadius 0.21875"),
         At(27, "height 0.25")},
        {At(24, "geometry DEF ScatterShape3 Cylinder {"), At(27, "radius 0.21875"),
         At(27, "height 0.25")},
        {At(24, "geometry DEF ScatterShape4 Box {"), At(27, "size 0.5 0.25 0.375")},
        {At(24, "geometry DEF ScatterShape5 Sphere {"), At(27, "radius 0.1875")},
    };
    // Three rows by five series give each unit three markers: the first defines the shape and the
    // appearance, and the other two use them.
    Fill(primary, 3, 5, std::vector<double>(15, 1));
    SetDefinition(kScatterChart, 0, 10, 7.5);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const auto lines = UnitLines(i);
        const auto& shape = shapes[static_cast<std::size_t>(i - 1)];
        const auto def = std::find(lines.begin(), lines.end(), shape.front());
        ASSERT_NE(def, lines.end());
        EXPECT_EQ(std::vector<std::string>(def, def + static_cast<std::ptrdiff_t>(shape.size())),
                  shape);
        // The shape's field lines must be followed directly by its closing brace, so no extra
        // field can slip in.
        EXPECT_EQ(def[static_cast<std::ptrdiff_t>(shape.size())], At(24, "}"));
        EXPECT_EQ(CountContaining(lines, "geometry DEF ScatterShape"), 1);
        EXPECT_EQ(CountContaining(lines, At(24, "geometry USE ScatterShape" + std::to_string(i))),
                  2);
        EXPECT_EQ(CountContaining(lines, "appearance DEF Series"), 1);
        EXPECT_EQ(CountContaining(
                      lines, At(27, "appearance USE Series" + std::to_string(i) + "Appearance")),
                  2);
    }
}

// Markers and the connecting line of series 2 (values 4, -1, 6 at x 0, 5, 10); glow and
// transparency as set, the transparency as the widened single-precision value.
TEST_F(ScatterChartTest, MarkersAndConnectingLine) {
    // Series 2 is the second column, 4, -1 and 6; three values across a width of 10 give x steps
    // of 5.
    Fill(primary, 3, 2, {9, 4, 9, -1, 9, 6});
    SetDefinition(kScatterChart, 0, 10);
    // The expected diffuseColor 1 0 0 shows that 255 lands in the red channel.
    Definition().SeriesEntry(2).color = 255;
    Definition().SeriesEntry(2).glow = 0.3f;
    // 0.1f is not exactly 0.1; widened to double it is written as 0.100000001490116.
    Definition().SeriesEntry(2).transparency = 0.1f;
    const auto lines = UnitLines(2);

    // Only the first marker carries the appearance definition, and its lines keep their own
    // indentation, shallower than the shape around them.
    const std::vector<std::string> firstMarker = {
        At(6, "# This is scatter chart unit #2"),
        At(18, "Transform {"),
        At(21, "translation 0 4 0"),
        At(21, "children ["),
        At(24, "Shape {"),
        At(9, "appearance DEF Series2Appearance Appearance {"),
        At(12, "material DEF Series2Material Material {"),
        At(15, "diffuseColor 1 0 0"),
        At(15, "emissiveColor 0.3 0.3 0.3"),
        At(15, "transparency 0.100000001490116"),
        At(12, "}"),
        At(9, "}"),
        At(24, "geometry DEF ScatterShape2 Cone {"),
    };
    const auto start = std::find(lines.begin(), lines.end(), firstMarker.front());
    // Checks that enough lines follow the match before slicing; a missing marker leaves start at
    // the end, and the test fails here.
    ASSERT_LE(firstMarker.size(), static_cast<std::size_t>(lines.end() - start));
    EXPECT_EQ(
        std::vector<std::string>(start, start + static_cast<std::ptrdiff_t>(firstMarker.size())),
        firstMarker);
    EXPECT_EQ(CountContaining(lines, At(21, "translation 5 -1 0")), 1);
    EXPECT_EQ(CountContaining(lines, At(21, "translation 10 6 0")), 1);

    // The connecting line has its own unnamed appearance, with the series colour as its emissive
    // colour and full ambient intensity, and one polyline through all three markers.
    const std::vector<std::string> line = {
        At(6, "Shape {"),
        At(9, "appearance Appearance {"),
        At(12, "material DEF Series2Material Material {"),
        At(15, "diffuseColor 1 0 0"),
        At(15, "emissiveColor 1 0 0"),
        At(15, "ambientIntensity 1"),
        At(12, "}"),
        At(9, "}"),
        At(9, "geometry IndexedLineSet {"),
        At(12, "coord Coordinate {"),
        At(15, "point ["),
        At(18, "0 4 0,"),
        At(18, "5 -1 0,"),
        At(18, "10 6 0,"),
        At(15, "]"),
        At(12, "}"),
        At(12, "coordIndex ["),
        At(18, "0 1 2  -1"),
        At(12, "]"),
        At(9, "}"),
        At(6, "}"),
        At(12, "]"),
    };
    const auto shape = std::find(lines.begin(), lines.end(), line.front());
    // The line shape must run up to the last three exported lines, which makes it the unit's final
    // content.
    EXPECT_EQ(std::vector<std::string>(shape, lines.end() - 3), line);
}

// Without glow and transparency the markers' material has the colour alone; the line keeps its
// emissive colour.
TEST_F(ScatterChartTest, NoGlowNoTransparency) {
    // One series of two values. With glow and transparency at 0, only the connecting line writes
    // an emissiveColor, which for this colour is expected as 0 0 1.
    Fill(primary, 2, 1, {1, 2});
    SetDefinition(kScatterChart, 0);
    Definition().SeriesEntry(1).color = 16711680;
    Definition().SeriesEntry(1).glow = 0;
    Definition().SeriesEntry(1).transparency = 0;
    const auto lines = UnitLines(1);
    EXPECT_EQ(CountContaining(lines, "transparency"), 0);
    EXPECT_EQ(CountContaining(lines, "emissiveColor"), 1);
    EXPECT_EQ(CountContaining(lines, At(15, "emissiveColor 0 0 1")), 1);
}

// The chart type decides what joins the markers: a line through them (scatter), a line from each
// down to the floor (lobster buoy), or nothing.
TEST_F(ScatterChartTest, LinesByChartType) {
    struct Case {
        int chartType;
        std::vector<std::string> lineSet;  // the lines from "point [" on, or none
    };
    // The lobster buoy pairs each marker with the floor point beneath it at y 0 and draws separate
    // two-point segments; the column chart draws none.
    const Case cases[] = {
        {kScatterChart,
         {At(15, "point ["), At(18, "0 3 0,"), At(18, "10 -2 0,"), At(15, "]"), At(12, "}"),
          At(12, "coordIndex ["), At(18, "0 1  -1"), At(12, "]")}},
        {kLobsterBuoyChart,
         {At(15, "point ["), At(18, "0 3 0,"), At(18, "0 0 0,"), At(18, "10 -2 0,"),
          At(18, "10 0 0,"), At(15, "]"), At(12, "}"), At(12, "coordIndex ["), At(18, "0 1 -1,"),
          At(18, "2 3 -1,"), At(12, "]")}},
        {kColumnChart, {}},
    };
    // The data stay the same across cases and only the chart type changes; UnitLines picks up the
    // new definition in each case.
    Fill(primary, 2, 1, {3, -2});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chartType);
        SetDefinition(c.chartType, 0, 10);
        const auto lines = UnitLines(1);
        const auto set = std::find(lines.begin(), lines.end(), At(9, "geometry IndexedLineSet {"));
        if (c.lineSet.empty()) {
            EXPECT_EQ(set, lines.end());
            continue;
        }
        ASSERT_NE(set, lines.end());
        // The line set writes its own coordinates rather than reusing the markers'.
        EXPECT_EQ(set[1], At(12, "coord Coordinate {"));
        EXPECT_EQ(std::vector<std::string>(set + 2,
                                           set + 2 + static_cast<std::ptrdiff_t>(c.lineSet.size())),
                  c.lineSet);
    }
}

// Two values per series: the step is the whole width, so the markers stand at x 0 and 10 of
// their row (which the row's transform shifts by half a step).
TEST_F(ScatterChartTest, MarkersStandAtTheirValues) {
    // Five series of two values: unit 3 holds 3 and 8, so the x prefix of the translation finds
    // exactly one marker at each end.
    Fill(primary, 2, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    SetDefinition(kScatterChart, 0, 10, 10);
    const auto lines = UnitLines(3);
    EXPECT_EQ(CountContaining(lines, At(21, "translation 0 ")), 1);
    EXPECT_EQ(CountContaining(lines, At(21, "translation 10 ")), 1);
}

}  // namespace
}  // namespace plotvane::testing
