/*
 * Checks the chart window geometry helpers against worked numbers. It covers the frame a new chart
 * window gets from its cascade position and the sizes of the main window and workspace. It also
 * covers the legend's slide arrows and drag limits, and where the viewer, legend panel and series
 * list sit in a given window.
 */
#include "app/ChartWindowGeometry.h"

#include <gtest/gtest.h>

namespace plotvane::chartgeometry {
namespace {

struct FrameCase {
    int position;
    int mainWidth;
    int mainHeight;
    int workWidth;
    int workHeight;
    Rect frame;
};

class ChartWindowFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ChartWindowFrameTest, WidensOnlyBeyondTheDesignedWidthAndCascadesInsideTheWorkspace) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(ChartWindowFrame(c.position, c.mainWidth, c.mainHeight, c.workWidth, c.workHeight),
              c.frame);
}

// 0.95 × 11006 = 10455.7 rounds to 10456, the first width that widens; 11005 gives 10455.
constexpr int kRoomy = 20000;
// The first rows bracket the width threshold. With a main width of 11130 the frame is 0.95 × 11130
// = 10573.5, rounded to 10574, and the height is 0.8 × 8295 = 6636. At a main width of 11005 the
// frame keeps 10365. In a roomy workspace, position 3 sits 400 right and down, 200 for each step
// after position 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ChartWindowFrameTest,
    ::testing::Values(FrameCase{1, 11130, 8295, kRoomy, kRoomy, {0, 0, 10574, 6636}},
                      FrameCase{1, 11006, 8000, kRoomy, kRoomy, {0, 0, 10456, 6400}},
                      FrameCase{1, 11005, 8000, kRoomy, kRoomy, {0, 0, 10365, 6400}},
                      FrameCase{3, 9000, 6000, kRoomy, kRoomy, {400, 400, 10365, 4800}},
                      // The designed main window: its workspace (less menus, tool bar and
                      // status bar) is too low for the 0.8 high window and its cascade; the
                      // window leaves two steps free, and the fourth starts at the top again.
                      FrameCase{3, 11130, 8295, 11130, 6900, {400, 400, 10574, 6500}},
                      FrameCase{4, 11130, 8295, 11130, 6900, {0, 0, 10574, 6500}},
                      // A workspace narrower than the designed width.
                      FrameCase{2, 9000, 6000, 8970, 4900, {200, 200, 8570, 4500}},
                      // A tiny one: half of it.
                      FrameCase{2, 9000, 6000, 600, 300, {0, 0, 300, 150}}));

// The legend starts at its first layout. Two steps right bring it to the strip 200 from the right
// edge; a further step stays put and leaves the list with no width. Two steps left then bring it
// to 3500 from the edge, where it stops.
TEST(LegendSlide, ArrowSequenceFromTheFirstLayout) {
    const int form = 10365;
    int left = form - kLegendInitialWidth - 120;
    left = SlideLegendRight(left, form);
    EXPECT_EQ(left, form - 2000);
    left = SlideLegendRight(left, form);
    EXPECT_EQ(left, form - 200);
    EXPECT_EQ(SlideLegendRight(left, form), form - 200);
    EXPECT_EQ(WidthsAfterSlide(left, form).panel, 80);
    EXPECT_FALSE(WidthsAfterSlide(left, form).list.has_value());
    left = SlideLegendLeft(left, form);
    EXPECT_EQ(left, form - 2000);
    left = SlideLegendLeft(left, form);
    EXPECT_EQ(left, form - 3500);
    EXPECT_EQ(SlideLegendLeft(left, form), form - 3500);
    EXPECT_EQ(WidthsAfterSlide(left, form).panel, 3380);
    EXPECT_EQ(WidthsAfterSlide(left, form).list, 3330);
}

// Drags are clamped to between 3500 and 200 from the form's right edge. With a form of 10000, 9900
// becomes 9800 and 6000 becomes 6500.
TEST(LegendDrag, ClampsBetweenTheStripAndTheWidestPanel) {
    const int form = 10000;
    EXPECT_EQ(ClampLegendDrag(9900, form), 9800);
    EXPECT_EQ(ClampLegendDrag(9800, form), 9800);
    EXPECT_EQ(ClampLegendDrag(6000, form), 6500);
    EXPECT_EQ(ClampLegendDrag(6500, form), 6500);
    EXPECT_EQ(ClampLegendDrag(8000, form), 8000);
    EXPECT_EQ(WidthsAfterDrag(9800, form).list, kLegendListMinimum);
    EXPECT_EQ(WidthsAfterDrag(8000, form).panel, 1880);
    EXPECT_EQ(WidthsAfterDrag(8000, form).list, 1830);
}

TEST(ChartLayout, ViewerLegendAndSeriesListFollowTheWindow) {
    const Layout layout = LayOut(10365, 6870, 600, 1900, 1900, 500);
    EXPECT_EQ(layout.viewer, (Rect{0, 615, 10250, 5815}));
    EXPECT_EQ(layout.legendPanel, (Rect{8345, 615, 1900, 5845}));
    EXPECT_EQ(layout.legendListHeight, 5815);
    EXPECT_EQ(layout.seriesListLeft, 8305);
    EXPECT_EQ(layout.slideLeftArrowLeft, 8320);
    EXPECT_EQ(layout.slideRightArrowLeft, 9690);
}

}  // namespace
}  // namespace plotvane::chartgeometry
