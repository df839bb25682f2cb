/*
 * Checks the ribbon chart in two ways. Single ribbon units are exported and their corner points,
 * face indices and outline indices are compared with expected lines. The chart is also rebuilt to
 * see which units survive. UnitLines takes its workspace at call time, so each test fills the
 * primary data and sets the definition first. Expected lines carry their exact indentation through
 * At.
 */
#include <gtest/gtest.h>

#include "charts/RibbonChart.h"
#include "definition/ChartCatalog.h"
#include "tests/charts/ChartFixture.h"
#include "tests/charts/WorldLines.h"
#include "tests/support/Golden.h"
#include "vrml/VrmlWriter.h"

namespace plotvane::testing {
namespace {

class RibbonChartTest : public ChartTest {
  protected:
    // The reference form of dynamic_cast throws std::bad_cast if SetDefinition made a chart of
    // another type.
    VRMLRibbonChart& Builder() { return dynamic_cast<VRMLRibbonChart&>(*builder); }

    // Exports one unit outside the builder. index picks the series and width becomes the ribbon's
    // z extent: width 1 gives points at z 0 and 1, width 0.5 at z 0 and 0.5.
    std::vector<std::string> UnitLines(int index, double width) {
        const ChartWorkspace workspace = Workspace();
        RibbonUnit unit(workspace);
        unit.SetIndex(index);
        unit.SetWidth(width);
        return ExportedLines(unit);
    }
};

// Two values: one box-like segment of 8 corners. The second value lies below the thickness, so
// the bottom edge goes below the floor there.
TEST_F(RibbonChartTest, TwoValueSegment) {
    // Series 2 is the second column, values 1 and 0.1, placed at x 0 and 10 across the width of
    // 10.
    Fill(primary, 2, 2, {5, 1, 6, 0.1});
    SetDefinition(kRibbonChart, 0, 10);
    const auto lines = UnitLines(2, 1);

    // Corners 0 to 3 are the top edge at the front and back, and 4 to 7 the same edge 0.15 lower:
    // 1 - 0.15 = 0.85 and 0.1 - 0.15 = -0.05.
    const std::vector<std::string> points = {
        At(18, "0 1 0,"),    At(18, "10 0.1 0,"),    // top, front
        At(18, "0 1 1,"),    At(18, "10 0.1 1,"),    // top, back
        At(18, "0 0.85 0,"), At(18, "10 -0.05 0,"),  // bottom, front
        At(18, "0 0.85 1,"), At(18, "10 -0.05 1,"),  // bottom, back
    };
    EXPECT_EQ(Block(lines, At(15, "point ["), At(15, "]")), points);

    const std::vector<std::string> faces = {
        At(15, "0, 1, 3, 2, -1, "),  // top
        At(15, "4, 5, 7, 6, -1, "),  // bottom
        At(15, "3, 2, 6, 7, -1, "),  // back
        At(15, "0, 1, 5, 4, -1, "),  // front
        At(15, "2, 0, 4, 6, -1, "),  // start cap
        At(15, "1, 3, 7, 5"),        // end cap
    };
    EXPECT_EQ(Block(lines, At(12, "coordIndex ["), At(12, "]")), faces);

    // Four lengthwise edges come first, then the front-to-back edges at the start and end; no
    // vertical edges are drawn.
    const std::vector<std::string> outline = {
        At(15, "0, 1, -1,"),  At(15, "2, 3, -1,"),  At(15, "4, 5, -1,"),  At(15, "6, 7, -1,"),
        At(15, "0, 2, -1, "), At(15, "1, 3, -1, "), At(15, "4, 6, -1, "), At(15, "5, 7, -1, "),
    };
    const auto lineSet = std::find(lines.begin(), lines.end(), At(9, "geometry IndexedLineSet {"));
    ASSERT_NE(lineSet, lines.end());
    // The search starts at the line set, because the face set above it has its own coordIndex
    // block.
    EXPECT_EQ(Block(lines, At(12, "coordIndex ["), At(12, "]"),
                    static_cast<std::size_t>(lineSet - lines.begin())),
              outline);
    // The line set reuses the face set's coordinates by name.
    EXPECT_EQ(CountContaining(lines, "coord USE Series2Coord"), 1);
}

// With series in rows, series 2 is the row 7, 8, 9. Three values give twelve corners: top front,
// top back, bottom front and bottom back, three each. They also give ten faces: the top, bottom,
// back and front faces of both segments, then the two caps.
TEST_F(RibbonChartTest, ThreeValuesInRows) {
    Fill(primary, 2, 3, {1, 2, 3, 7, 8, 9});
    SetDefinition(kRibbonChart, 0, 10);
    Definition().orientation = 0;
    const auto lines = UnitLines(2, 0.5);
    const auto points = Block(lines, At(15, "point ["), At(15, "]"));
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points[1], At(18, "5 8 0,"));
    EXPECT_EQ(points[5], At(18, "10 9 0.5,"));
    EXPECT_EQ(points[11], At(18, "10 8.85 0.5,"));
    const auto faces = Block(lines, At(12, "coordIndex ["), At(12, "]"));
    ASSERT_EQ(faces.size(), 10u);
    EXPECT_EQ(faces[2], At(15, "6, 7, 10, 9, -1, "));  // first bottom face
    EXPECT_EQ(faces[4], At(15, "4, 3, 9, 10, -1, "));  // first back face
    EXPECT_EQ(faces[9], At(15, "2, 5, 11, 8"));
}

// Ribbons are 0.15 thick; a rebuild keeps the units and what was set on them, and fewer series
// drop the rest.
TEST_F(RibbonChartTest, RebuildKeepsUnitsAndWhatWasSetOnThem) {
    // Five series of two values each; every unit comes out 0.15 thick.
    Fill(primary, 2, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    SetDefinition(kRibbonChart, 0, 10, 15);
    Builder().BuildChart();
    ASSERT_EQ(Builder().Units().size(), 5u);
    for (const auto& unit : Builder().Units()) {
        EXPECT_DOUBLE_EQ(unit->Thickness(), 0.15);
    }

    // The first unit is kept so that, after rebuilding with three series, its identity and its
    // hand-set thickness can be checked while its width is recomputed to 15 / 9.
    const auto first = Builder().Units()[0];
    first->SetThickness(0.4);
    Fill(primary, 2, 3, {1, 2, 3, 4, 5, 6});
    Builder().BuildChart();
    ASSERT_EQ(Builder().Units().size(), 3u);
    EXPECT_EQ(Builder().Units()[0], first);
    EXPECT_DOUBLE_EQ(first->Thickness(), 0.4);
    EXPECT_DOUBLE_EQ(first->Width(), 15.0 / 9);
}

}  // namespace
}  // namespace plotvane::testing
