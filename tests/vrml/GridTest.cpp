/*
 * Checks the grid writer by exporting it into a VrmlWriter and reading back the lines split at CR
 * LF. The helpers cut out the coordinate list and the coordIndex list by their exact indented
 * brackets, and find a Text node's string line after a given comment, so a change in indentation
 * shows up as missing output. Each test shapes the data with SetData(points, series) and sets the
 * definition's grid, header and chart-type fields. It then checks point values, segment pairs or
 * label strings, or that the export failed. SetUp turns label auto-detection off with a spacing of
 * 1, so every X label is written unless a test changes it.
 */
#include "vrml/Grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "definition/ChartCatalog.h"
#include "tests/vrml/WorldFixture.h"

namespace plotvane::testing {
namespace {

class GridTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetSmallDefinition();
        options.SetLabelAutoDetect(false);
        options.SetXLabelSpacing(1);
    }

    void Write(VrmlWriter& out, const Grid& grid) {
        grid.Export(out, Definition(), primary, Preferences());
    }
    std::vector<std::string> Export(const Grid& grid) {
        VrmlWriter out;
        Write(out, grid);
        EXPECT_FALSE(out.Failed()) << out.Error();
        return SplitCrLf(out.Text());
    }
    std::vector<std::string> Export() { return Export(Grid()); }

    static std::vector<std::string> Points(const std::vector<std::string>& lines) {
        // The marker lines must match blank for blank, and the returned lines are the ones between
        // them.
        return Between(lines, "               point [", "               ]");
    }
    static std::vector<std::string> Indices(const std::vector<std::string>& lines) {
        return Between(lines, "            coordIndex [", "            ]");
    }
    // The labels line of the Text node after the comment `comment`.
    static std::string Labels(const std::vector<std::string>& lines, const std::string& comment) {
        // A missing comment leaves the iterator at the end, so the search below finds nothing and
        // the result is empty.
        auto it = std::find(lines.begin(), lines.end(), comment);
        it = std::find_if(it, lines.end(), [](const std::string& line) {
            // rfind at position 0 can only match at the start, so this is a prefix test.
            return line.rfind("                  string [", 0) == 0;
        });
        // Dropping the 18 blanks keeps the text from string [ onward, which is how the expected
        // labels are written.
        return it == lines.end() ? std::string() : it->substr(18);
    }
};

// Segment lines as written: "a, b, -1, ".
std::vector<std::string> Segments(const std::vector<std::pair<int, int>>& pairs) {
    std::vector<std::string> lines;
    for (const auto& [a, b] : pairs) {
        // The trailing blank after -1, is part of every segment line except the grid's very last
        // one.
        lines.push_back("               " + std::to_string(a) + ", " + std::to_string(b) +
                        ", -1, ");
    }
    return lines;
}

TEST_F(GridTest, PointsAndIndicesForTwoSeriesOfFourPoints) {
    SetData(4, 2);  // m = 4, n = 2
    Definition().showVerticalGrid = true;
    Definition().showHorizontalGrid = true;
    const auto lines = Export();

    const auto points = Points(lines);
    // 14 floor points (0 to 13), 8 top points (14 to 21) and three points for each of the four
    // inner heights (22 to 33).
    ASSERT_EQ(points.size(), 34u);
    // W = 10, m = 4: c = 10 / 3, X = 13.3333333333333; D = 7.5, dz = 3.75.
    EXPECT_EQ(points[0], "                  0 0 7.5,");  // F0, front-left floor
    EXPECT_EQ(points[2], "                  0 0 0,");    // back-left floor
    EXPECT_EQ(points[3], "                  1.66666666666667 0 0,");
    EXPECT_EQ(points[7], "                  13.3333333333333 0  0,");   // FB, two blanks
    EXPECT_EQ(points[9], "                  13.3333333333333 0 7.5,");  // FR
    EXPECT_EQ(points[13], "                  1.66666666666667 0 7.5,");
    EXPECT_EQ(points[14], "                  0 5 7.5,");                // T0
    EXPECT_EQ(points[16], "                  0 5 0,");                  // Tn
    EXPECT_EQ(points[21], "                  13.3333333333333 5  0,");  // TB
    // The heights come in threes, front-left, back-left and back-right: 22 is height 1 at the
    // front left, 33 is height 4 at the back right.
    EXPECT_EQ(points[22], "                  0 1 7.5,");
    EXPECT_EQ(points[33], "                  13.3333333333333 4 0,");

    const auto indices = Indices(lines);
    const auto expected = Segments({
        {0, 9},                                  // front floor edge
        {1, 8},                                  // between the series bands
        {2, 7},   {9, 7},                        // back and right floor edges
        {13, 3},  {12, 4},  {11, 5},  {10, 6},   // floor lines at the data points
        {0, 2},                                  // left floor edge
        {1, 15},                                 // left wall at the series border
        {3, 17},  {4, 18},  {5, 19},  {6, 20},   // back wall at the data points
        {22, 23}, {23, 24}, {25, 26}, {26, 27},  // the four interval heights
        {28, 29}, {29, 30}, {31, 32}, {32, 33},  //
        {0, 14},  {2, 16},  {7, 21},  {14, 16},  // upright edges and the left top edge
    });
    // One line more than the list: the last segment, the top back edge from 16 to 21, has no -1
    // terminator.
    ASSERT_EQ(indices.size(), expected.size() + 1);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), indices.begin()));
    EXPECT_EQ(indices.back(), "               16, 21");
}

TEST_F(GridTest, OnlyTheOutlineWithoutGridLines) {
    SetData(4, 2);
    Grid grid;
    // With bottom lines and both grid kinds off, only the eight outline edges of the first test
    // remain; the points keep their numbers, so FB is still 7 and TB is still 21.
    grid.SetShowBottomLines(false);
    Definition().showVerticalGrid = false;
    Definition().showHorizontalGrid = false;
    auto expected = Segments({{0, 9}, {2, 7}, {9, 7}, {0, 2}, {0, 14}, {2, 16}, {7, 21}, {14, 16}});
    expected.push_back("               16, 21");
    EXPECT_EQ(Indices(Export(grid)), expected);
}

TEST_F(GridTest, LabelStepThinsXLabelsAndLines) {
    // m = 10, one series: FB = 12, T0 = 24, Tn = 25, TB = 36.
    const struct {
        int step;
        const char* labels;
        std::vector<std::pair<int, int>> floorLines;
        std::vector<std::pair<int, int>> backLines;
    } cases[] = {
        {3,
         "string [\"R1\", \"R4\", \"R7\", \"R10\"]",
         {{23, 2}, {20, 5}, {17, 8}, {14, 11}},
         {{2, 26}, {5, 29}, {8, 32}, {11, 35}}},
        // The uneven step ends with one extra segment for the last data point.
        {4,
         "string [\"R1\", \"R5\", \"R9\", \"R10\"]",
         {{23, 2}, {19, 6}, {15, 10}, {11, 14}},
         {{2, 26}, {6, 30}, {10, 34}, {11, 35}}},
    };
    // For step 3 the labelled points are 1, 4, 7 and 10, with back-floor points 2, 5, 8 and 11 and
    // front ones 23, 20, 17 and 14; for step 4 the extra segment for point 10 runs back to front,
    // 11 to 14.
    for (const auto& c : cases) {
        SetData(10, 1);
        options.SetXLabelSpacing(c.step);
        Definition().showVerticalGrid = true;
        const auto lines = Export();
        EXPECT_EQ(Labels(lines, "      # The scale on the X axis"), c.labels) << c.step;
        const auto indices = Indices(lines);
        // With one series the outline starts with the front edge, the back edge and the right
        // floor edge.
        std::vector<std::string> expected = Segments({{0, 13}, {1, 12}, {13, 12}});
        for (const auto& s : Segments(c.floorLines)) {
            expected.push_back(s);
        }
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), indices.begin())) << c.step;
        const auto back = Segments(c.backLines);
        // The back-wall run is found by its first segment and must be followed at once by 0 to 24,
        // the left upright edge.
        const auto start = std::find(indices.begin(), indices.end(), back.front());
        ASSERT_NE(start, indices.end()) << c.step;
        EXPECT_TRUE(std::equal(back.begin(), back.end(), start)) << c.step;
        EXPECT_EQ(*(start + static_cast<long>(back.size())), Segments({{0, 24}}).front());
    }
}

TEST_F(GridTest, AutoDetectedLabelStep) {
    options.SetLabelAutoDetect(true);
    const struct {
        int points;
        std::size_t labels;
    } cases[] = {{7, 7}, {20, 11}, {2, 2}};  // k = 1, 2 (1, 3, ... 19, 20), 1
    for (const auto& c : cases) {
        SetData(c.points, 1);
        const std::string labels = Labels(Export(), "      # The scale on the X axis");
        // Each label brings two quote characters, so half the count is the label number; this
        // holds only while the labels carry no escaped quotes.
        EXPECT_EQ(static_cast<std::size_t>(std::count(labels.begin(), labels.end(), '"')),
                  2 * c.labels)
            << c.points;
    }
}

TEST_F(GridTest, YLabelsFromTopDownWithoutTheBottomValue) {
    SetData(4, 2);  // values 1 ... 8
    const auto lines = Export();
    // The top is 8 and the bottom 1, giving five intervals of 1.4, and the bottom value 1.0 is
    // left out; the Z labels run from the last series to the first.
    EXPECT_EQ(Labels(lines, "      # The labels for the Y axis"),
              "string [\"8.0\", \"6.6\", \"5.2\", \"3.8\", \"2.4\"]");
    EXPECT_EQ(Labels(lines, "      # The labels for the Z axis"), "string [\"C2\", \"C1\"]");

    // Grouped thousands, one or two decimals.
    primary.AbsoluteScaleData(0, 5002.5, 0, 5, 0, 0);
    // Five steps of 1000.5 from 5002.5 down, with the bottom 0 left out.
    EXPECT_EQ(Labels(Export(), "      # The labels for the Y axis"),
              "string [\"5,002.5\", \"4,002.0\", \"3,001.5\", \"2,001.0\", \"1,000.5\"]");
}

TEST_F(GridTest, HeadersOnlyWhenGivenAndTitleAlways) {
    SetData(4, 2);
    auto lines = Export();
    // The title is written once even when none is set, as the empty string checked below.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "         # the title"), 1);
    for (const char* comment :
         {"      # The headers on the Y axis", "      # The headers on the Z axis",
          "   # The header on the X axis"}) {
        // With no header text, none of the three header blocks is written.
        EXPECT_EQ(std::find(lines.begin(), lines.end(), comment), lines.end()) << comment;
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "                  string \"\""), lines.end());

    Definition().xHeader = "Month";
    Definition().title = "Sales \"2024\"";
    lines = Export();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "   # The header on the X axis"), lines.end());
    // Setting only the X header writes only that header block.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "      # The headers on the Y axis"),
              lines.end());
    // The title's quotes come out escaped with backslashes.
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "                  string \"Sales \\\"2024\\\"\""),
        lines.end());
}

TEST_F(GridTest, TankFarmHasNoScalesOrHeaders) {
    SetData(4, 2);
    Definition().yHeader = "Litres";
    // A tank farm drops the Y labels and headers even with a Y header set, but keeps the title.
    Definition().chartType = kTankFarmChart;
    const auto lines = Export();
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "      # The labels for the Y axis"),
              lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "      # The headers on the Y axis"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "         # the title"), lines.end());
}

TEST_F(GridTest, ShapesThatCannotBeDrawnFailTheExport) {
    const struct {
        int rows;
        int columns;
        int intervals;
    } cases[] = {{1, 3, 5}, {4, 2, 0}};
    for (const auto& c : cases) {
        SetData(c.rows, c.columns);
        Grid grid;
        grid.SetYIntervalCount(c.intervals);
        VrmlWriter out;
        Write(out, grid);
        EXPECT_TRUE(out.Failed()) << c.rows << " " << c.intervals;
        // Whatever made it fail, no infinite value reached the text.
        EXPECT_EQ(out.Text().find("inf"), std::string::npos);
    }
    // With the data cleared, the default grid fails too.
    primary.Reset();
    VrmlWriter out;
    Write(out, Grid());
    EXPECT_TRUE(out.Failed());
}

}  // namespace
}  // namespace plotvane::testing
