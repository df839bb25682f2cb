/*
 * Checks ReadWorldHeader, which reads the comment block at the top of a VRML world: a series list,
 * then a colour list, then title and axis header lines. It pairs the series with the colours to
 * form the legend. With the legend preference off, it keeps the series, hides the legend and reads
 * nothing after the series list. Broken or short input keeps whatever came before the problem.
 */
#include "app/WorldHeader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace plotvane {
namespace {

// Wraps the text in a stream so each case can be written as a literal. The legend preference
// defaults to on.
WorldHeader Read(const std::string& text, bool displayLegend = true) {
    std::istringstream in(text);
    return ReadWorldHeader(in, displayLegend);
}

std::vector<std::string> LegendNames(const WorldHeader& header) {
    std::vector<std::string> names;
    for (const auto& entry : header.legend) {
        // Colours are written in decimal, so a legend entry reads like "North=255".
        names.push_back(entry.name + "=" + std::to_string(entry.colour));
    }
    return names;
}

const char* const kColumnWorld =
    "#VRML V2.0 utf8\r\n#BEGINSERIES\r\n#North\r\n#South\r\n#ENDSERIES\r\n"
    "#BEGINCOLORS\r\n#255\r\n#16711680\r\n#ENDCOLORS\r\n"
    "#TITLE=Sales\r\n#XHEADER=Month\r\n#YHEADER=Units\r\n#ZHEADER=Region\r\n\r\nGroup {\r\n";

TEST(WorldHeader, ReadsSeriesColoursTitleAndHeaders) {
    const WorldHeader header = Read(kColumnWorld);
    EXPECT_EQ(header.series, (std::vector<std::string>{"North", "South"}));
    EXPECT_FALSE(header.hideLegend);
    EXPECT_EQ(LegendNames(header), (std::vector<std::string>{"North=255", "South=16711680"}));
    EXPECT_EQ(header.title, "Sales");
    EXPECT_EQ(header.xHeader, "Month");
    EXPECT_EQ(header.yHeader, "Units");
    EXPECT_EQ(header.zHeader, "Region");
}

TEST(WorldHeader, PreferenceOffHidesTheLegendAndReadsNoFurther) {
    const WorldHeader header = Read(kColumnWorld, false);
    EXPECT_EQ(header.series.size(), 2u);
    EXPECT_TRUE(header.hideLegend);
    EXPECT_TRUE(header.legend.empty());
    EXPECT_FALSE(header.title.has_value());
}

// A label line with nothing after "=" leaves its optional unset rather than holding an empty
// string. YHEADER shows a filled label beside the empty ones.
TEST(WorldHeader, EmptyLabelsLeaveTheirTextUnset) {
    const WorldHeader header = Read(
        "#VRML V2.0 utf8\n#BEGINSERIES\n#ENDSERIES\n#BEGINCOLORS\n#ENDCOLORS\n"
        "#TITLE=\n#XHEADER=\n#YHEADER=Y\n#ZHEADER=");
    EXPECT_TRUE(header.series.empty());
    EXPECT_FALSE(header.hideLegend);
    EXPECT_FALSE(header.title.has_value());
    EXPECT_FALSE(header.xHeader.has_value());
    EXPECT_EQ(header.yHeader, "Y");
    EXPECT_FALSE(header.zHeader.has_value());
}

// Worlds that end or go wrong part way: what was read until then counts, nothing after it.
struct BrokenCase {
    const char* name;
    const char* text;
    std::size_t series;
    bool hideLegend;
    // Legend entries are written as LegendNames formats them: series name, "=", then the colour in
    // decimal.
    std::vector<std::string> legend;
    bool hasTitle;
};

class BrokenHeader : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenHeader, KeepsWhatWasReadBeforeTheProblem) {
    const BrokenCase& c = GetParam();
    const WorldHeader header = Read(c.text);
    EXPECT_EQ(header.series.size(), c.series);
    EXPECT_EQ(header.hideLegend, c.hideLegend);
    EXPECT_EQ(LegendNames(header), c.legend);
    EXPECT_EQ(header.title.has_value(), c.hasTitle);
}

// Without a series block, or without a colour block after one, the legend is hidden and the title
// that follows is not read. A colour that is not a number drops out of the legend on its own: in
// ColourThatIsNoNumber, "#7" still goes to the second series, B, and the title is read. A colour
// beyond the last series stops reading before the title. A last line without a newline still
// counts.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenHeader,
    ::testing::Values(
        BrokenCase{"Empty", "", 0, false, {}, false},
        BrokenCase{"NoBlock", "#VRML V2.0 utf8\n\nGroup {\n}\n", 0, true, {}, false},
        BrokenCase{"EndsInSeries", "#VRML V2.0 utf8\n#BEGINSERIES\n#A\n#B", 2, false, {}, false},
        BrokenCase{"NoColourBlock",
                   "#VRML V2.0 utf8\n#BEGINSERIES\n#A\n#ENDSERIES\n#TITLE=T\n",
                   1,
                   true,
                   {},
                   false},
        BrokenCase{"MoreColoursThanSeries",
                   "#VRML V2.0 utf8\n#BEGINSERIES\n#A\n#ENDSERIES\n#BEGINCOLORS\n#1\n#2\n"
                   "#ENDCOLORS\n#TITLE=T\n",
                   1,
                   false,
                   {"A=1"},
                   false},
        BrokenCase{"ColourThatIsNoNumber",
                   "#VRML V2.0 utf8\n#BEGINSERIES\n#A\n#B\n#ENDSERIES\n#BEGINCOLORS\n#red\n#7\n"
                   "#ENDCOLORS\n#TITLE=T\n",
                   2,
                   false,
                   {"B=7"},
                   true},
        BrokenCase{"EndsBeforeHeaders",
                   "#VRML V2.0 utf8\n#BEGINSERIES\n#ENDSERIES\n#BEGINCOLORS\n#ENDCOLORS\n#TITLE=T",
                   0,
                   false,
                   {},
                   true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace plotvane
