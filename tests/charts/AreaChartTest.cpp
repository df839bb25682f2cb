#include <gtest/gtest.h>

#include <limits>

#include "charts/AreaChart.h"
#include "definition/ChartCatalog.h"
#include "tests/charts/ChartFixture.h"
#include "tests/charts/WorldLines.h"
#include "tests/support/Golden.h"
#include "vrml/PlaneSensor.h"
#include "vrml/Transform.h"
#include "vrml/VrmlWriter.h"

namespace plotvane::testing {
namespace {

class AreaChartTest : public ChartTest {
  protected:
    VRMLAreaChart& Builder() { return dynamic_cast<VRMLAreaChart&>(*builder); }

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
    Fill(primary, 3, 2, {1, -2, 2, 4, 3, 6});
    SetDefinition(kAreaChart, 0, 10);
    const auto lines = UnitLines(2, 0.5);

    const std::vector<std::string> points = {
        At(18, "0 -2 0,"),   At(18, "5 4 0,"),   At(18, "10 6 0,"),    // top, front
        At(18, "0 -2 0.5,"), At(18, "5 4 0.5,"), At(18, "10 6 0.5,"),  // top, back
        At(18, "0 0 0,"),    At(18, "5 0 0,"),   At(18, "10 0 0,"),    // floor, front
        At(18, "0 0 0.5,"),  At(18, "5 0 0.5,"), At(18, "10 0 0.5,"),  // floor, back
    };
    EXPECT_EQ(Block(lines, At(15, "point ["), At(15, "]")), points);

    const std::vector<std::string> faces = {
        At(15, "0, 1, 7, 6, -1, "),  At(15, "1, 2, 8, 7, -1, "),    // front
        At(15, "4, 3, 9, 10, -1, "), At(15, "5, 4, 10, 11, -1, "),  // back
        At(15, "0, 3, 4, 1, -1, "),  At(15, "1, 4, 5, 2, -1, "),    // top
        At(15, "0, 6, 9, 3, -1, "),  At(15, "5, 11, 8, 2, -1, "),   // ends
        At(15, "6, 8, 11, 9"),                                      // floor
    };
    EXPECT_EQ(Block(lines, At(12, "coordIndex ["), At(12, "]")), faces);

    const std::vector<std::string> outline = {
        At(15, "6, 8, 2, 1, 0, 6, -1, "),
        At(15, "11, 9, 3, 4, 5, 11, -1, "),
        At(15, "0, 3, -1, "),
        At(15, "1, 4, -1, "),
        At(15, "2, 5, -1, "),
        At(15, "6, 9, -1, "),
        At(15, "8, 11, -1, "),
    };
    const auto lineSet = std::find(lines.begin(), lines.end(), At(9, "geometry IndexedLineSet {"));
    ASSERT_NE(lineSet, lines.end());
    EXPECT_EQ(Block(lines, At(12, "coordIndex ["), At(12, "]"),
                    static_cast<std::size_t>(lineSet - lines.begin())),
              outline);
    EXPECT_EQ(CountContaining(lines, "coord USE Series2Coord"), 1);
}

// Series values follow the orientation: with series in rows, series 2 is row 2.
TEST_F(AreaChartTest, SeriesInRows) {
    Fill(primary, 2, 3, {1, 2, 3, 7, 8, 9});
    SetDefinition(kAreaChart, 0, 10);
    Definition().orientation = 0;
    const auto lines = UnitLines(2, 1);
    const auto points = Block(lines, At(15, "point ["), At(15, "]"));
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points[0], At(18, "0 7 0,"));
    EXPECT_EQ(points[2], At(18, "10 9 0,"));
    EXPECT_EQ(points[11], At(18, "10 0 1,"));
}

TEST_F(AreaChartTest, GlowAndTransparencyLines) {
    struct Case {
        float glow;
        float transparency;
        std::vector<std::string> expected;  // the material's lines after the diffuse colour
    };
    const Case cases[] = {
        {-1, -1, {}},
        {0, 0, {}},
        {0.3f, 0, {At(15, "emissiveColor 0.3 0.3 0.3")}},
        {0, 0.1f, {At(15, "transparency 0.1")}},
        {0.7f, 1, {At(15, "emissiveColor 0.7 0.7 0.7"), At(15, "transparency 1")}},
    };
    Fill(primary, 2, 1, {1, 2});
    SetDefinition(kAreaChart, 0);
    for (const Case& c : cases) {
        Definition().SeriesEntry(1).glow = c.glow;
        Definition().SeriesEntry(1).transparency = c.transparency;
        auto material =
            Block(UnitLines(1, 1), At(12, "material DEF Series1Material Material {"), At(12, "}"));
        ASSERT_FALSE(material.empty());
        EXPECT_EQ(material.front().rfind(At(15, "diffuseColor "), 0), 0u);
        material.erase(material.begin());
        EXPECT_EQ(material, c.expected) << "glow " << c.glow << ", transparency " << c.transparency;
    }
}

// Five series in a depth of 15: slabs 1 deep, 3 apart, series 1 at the front.
TEST_F(AreaChartTest, BuildLaysOutSeriesRows) {
    Fill(primary, 2, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    SetDefinition(kAreaChart, 0, 10, 15);
    Builder().BuildChart();

    const double zs[] = {13, 10, 7, 4, 1};
    ASSERT_EQ(Builder().Units().size(), 5u);
    ASSERT_EQ(Builder().Transforms().size(), 5u);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const auto k = static_cast<std::size_t>(i - 1);
        const auto& unit = Builder().Units()[k];
        EXPECT_EQ(unit->Index(), i);
        EXPECT_DOUBLE_EQ(unit->Width(), 1);
        ExpectSlidingRow(Builder(), i, unit, 5, zs[k], 5, 20);
    }

    // Every build makes new units.
    const auto first = Builder().Units()[0];
    Builder().BuildChart();
    EXPECT_NE(Builder().Units()[0], first);
}

TEST_F(AreaChartTest, ExportRefusals) {
    struct Case {
        const char* name;
        int rows;
        int columns;
        std::vector<double> values;
        bool changeAfterBuild;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"one point per series", 1, 3, {1, 2, 3}, false},
        {"data changed since the build", 3, 2, {1, 2, 3, 4, 5, 6}, true},
        {"a value that is not a number", 2, 2, {1, nan, 3, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(primary, c.rows, c.columns, c.values);
        SetDefinition(kAreaChart, 0);
        Builder().BuildChart();
        if (c.changeAfterBuild) {
            Fill(primary, 2, 3, std::vector<double>(6, 1.5));
        }
        EXPECT_NE(ExportError(Builder()), "");
    }
}

}  // namespace
}  // namespace plotvane::testing
