/*
 * Checks the legend writer by exporting it and filtering the lines by prefix, which keeps their
 * order, so each test compares a sequence of string, appearance, emissive or translation lines.
 * The fixture loads the small definition. Each test sets the points and series with SetData and
 * changes the series entries' description, glow and transparency. The frame test checks the fixed
 * opening and closing lines, and a single data point must make the export fail.
 */
#include "vrml/Legend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/vrml/WorldFixture.h"

namespace plotvane::testing {
namespace {

class LegendTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetSmallDefinition();
    }

    std::vector<std::string> Export() {
        VrmlWriter out;
        Legend(Definition(), primary).Export(out);
        EXPECT_FALSE(out.Failed()) << out.Error();
        return SplitCrLf(out.Text());
    }

    static std::vector<std::string> Matching(const std::vector<std::string>& lines,
                                             const std::string& start) {
        std::vector<std::string> found;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                     [&](const std::string& line) { return line.rfind(start, 0) == 0; });
        return found;
    }
};

TEST_F(LegendTest, SkipsNamelessSeriesAndDefinesAppearanceOnFirstWrittenEntry) {
    SetData(3, 3);
    // Series 1 has neither a description nor a data name; series 2 has a blank description.
    primary.SetColumn(1);
    primary.SetColumnName("");
    Definition().SeriesEntry(1).description = "";
    Definition().SeriesEntry(2).description = "  ";
    Definition().SeriesEntry(3).description = "Back \"row\"";
    const auto lines = Export();

    // Series 1 is left out, while the blank description of series 2 is written as it is; a blank
    // name is not treated as missing.
    EXPECT_EQ(Matching(lines, "                        string "),
              (std::vector<std::string>{"                        string \"  \"",
                                        "                        string \"Back \\\"row\\\"\""}));
    // Each written entry has two appearance lines: the shared LegendAppearance, defined on the
    // first entry written rather than on series 1 and used again by the later one, and a plain
    // Appearance of its own.
    EXPECT_EQ(Matching(lines, "                     appearance "),
              (std::vector<std::string>{
                  "                     appearance DEF LegendAppearance Appearance {",
                  "                     appearance Appearance {",
                  "                     appearance USE LegendAppearance",
                  "                     appearance Appearance {",
              }));
    // The entry counter, not the series number, sets the heights: pitch = 7.5 * 0.6 / 5.
    EXPECT_EQ(Matching(lines, "               translation 1.6 "),
              (std::vector<std::string>{"               translation 1.6 0 0",
                                        "               translation 1.6 0.9 0"}));
    // Text size 0.6, box 0.48: (0.36 - 0.48) / 2 + (e - 1) * 0.9 + 0.24.
    EXPECT_EQ(Matching(lines, "               translation 1.1 "),
              (std::vector<std::string>{"               translation 1.1 0.18 0",
                                        "               translation 1.1 1.08 0"}));
}

TEST_F(LegendTest, GlowAndTransparencyLinesOnlyWhenSet) {
    SetData(3, 3);
    Definition().SeriesEntry(1).glow = 0;
    Definition().SeriesEntry(1).transparency = 0;
    Definition().SeriesEntry(2).glow = 0.3f;
    const auto lines = Export();
    // The header's emissive line comes first; across the three series only two more emissive lines
    // and a single transparency line follow.
    EXPECT_EQ(Matching(lines, "                           emissiveColor "),
              (std::vector<std::string>{
                  "                           emissiveColor 1 0 0",  // the header colour
                  "                           emissiveColor 0 0 0",
                  "                           emissiveColor 0.3 0.3 0.3",
              }));
    EXPECT_EQ(Matching(lines, "                           transparency "),
              (std::vector<std::string>{"                           transparency 0"}));
}

TEST_F(LegendTest, FrameAroundTheEntries) {
    SetData(5, 1);  // W = 10, m = 5: beside the chart at 12.5
    const auto lines = Export();
    ASSERT_GE(lines.size(), 11u);
    // As in the grid, the point spacing is 10 / (5 - 1) = 2.5 and the right edge is 5 * 2.5 =
    // 12.5; the Billboard turns the legend about the vertical axis to face the viewer.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
              (std::vector<std::string>{
                  "      # This is the legend for the chart",
                  "      Transform {",
                  "         translation 12.5 0.5 0",
                  "         children [",
                  "         Billboard {",
                  "         axisOfRotation 0 1 0",
                  "         children [",
              }));
    // The last four lines close the Billboard's children and node, then the Transform's children
    // and node.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"         ]", "         }", "         ]", "      }"}));
}

TEST_F(LegendTest, OneDataPointFailsTheExport) {
    SetData(1, 3);
    VrmlWriter out;
    Legend(Definition(), primary).Export(out);
    // With a single point the export reports failure, as the grid's does.
    EXPECT_TRUE(out.Failed());
}

}  // namespace
}  // namespace plotvane::testing
