/*
 * Checks the text the world frame writes around a chart: the comment header with its series names,
 * colours, titles and creation stamp, the opening and closing of the top group, the creation time
 * read from SOURCE_DATE_EPOCH, and the predefined viewpoints. Each test writes into a VrmlWriter
 * and compares its CR LF lines, or a run of its text, with what is expected. Fixture tests get a
 * fixed epoch from the fixture's setup.
 */
#include "vrml/WorldFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vrml/WorldFixture.h"
#include "vrml/Viewpoint.h"

namespace plotvane::testing {
namespace {

using WorldFrameTest = WorldTest;

// The three names show how a series name is chosen: a description is trimmed, while a blank or
// empty one falls back to the data's column name, kept with its blanks (" Second ") or the default
// C3.
TEST_F(WorldFrameTest, HeaderBlockWithEmptyTitlesAndBlankDescriptions) {
    SetData(3, 3);
    DataCollection& data = primary;
    data.SetColumn(2);
    data.SetColumnName(" Second ");
    ChartDefinition& d = Definition();
    d.SeriesEntry(1).description = "  Sales  ";  // trimmed
    d.SeriesEntry(2).description = "   ";        // blank: the data name, with its blanks
    d.SeriesEntry(3).description = "";
    // Colours are written as plain decimal integers in series order, zero included.
    d.SeriesEntry(1).color = 255;
    d.SeriesEntry(2).color = 16711680;
    d.SeriesEntry(3).color = 0;
    d.dataFileName = "/home/u/sales.csv";
    d.vrdFileName = "/home/u/sales.vrd";

    VrmlWriter out;
    ExportWorldHeader(out, d, data);
    // The last empty entry means the header ends with a blank CR LF line after the group opening.
    EXPECT_EQ(SplitCrLf(out.Text()), (std::vector<std::string>{
                                         "#VRML V2.0 utf8",
                                         "#BEGINSERIES",
                                         "#Sales",
                                         "# Second ",
                                         "#C3",
                                         "#ENDSERIES",
                                         "#BEGINCOLORS",
                                         "#255",
                                         "#16711680",
                                         "#0",
                                         "#ENDCOLORS",
                                         "#TITLE=",
                                         "#XHEADER=",
                                         "#YHEADER=",
                                         "#ZHEADER=",
                                         "",
                                         "# Created by Plotvane   Version 2.0.4",
                                         "# Created on Monday, 3 June 2024 14:05:09",
                                         "# Data file used : /home/u/sales.csv",
                                         "# Associated VRD file : /home/u/sales.vrd",
                                         "",
                                         "Group {",
                                         "   children [",
                                         "",
                                     }));
    EXPECT_FALSE(out.Failed());
}

// Orientation 0 is set before SetData, so the series count comes from the rows and the series are
// named R1 and R2.
TEST_F(WorldFrameTest, HeaderKeepsRawTextsAndFollowsOrientation) {
    Definition().orientation = 0;
    SetData(2, 3);
    Definition().title = "Say \"hi\" C:\\x";
    Definition().xHeader = "  Months ";
    Definition().zHeader = "two\r\nlines";
    VrmlWriter out;
    ExportWorldHeader(out, Definition(), primary);
    // Headers are trimmed, quotes and backslashes pass through unescaped, an unset header gives an
    // empty value, and the CR and LF in the z header each become a space.
    const auto lines = SplitCrLf(out.Text());
    EXPECT_EQ(Between(lines, "#BEGINSERIES", "#ENDSERIES"),
              (std::vector<std::string>{"#R1", "#R2"}));
    // Texts stay raw; a line break would end the comment line.
    EXPECT_NE(out.Text().find("\r\n#TITLE=Say \"hi\" C:\\x\r\n#XHEADER=Months\r\n#YHEADER=\r\n"
                              "#ZHEADER=two  lines\r\n"),
              std::string::npos);
}

TEST_F(WorldFrameTest, SurfaceHeaderHasNoSeries) {
    SetData(3, 3);
    VrmlWriter out;
    // Passing false leaves the series and colour blocks empty although the data has three columns;
    // a find result of 0 checks that this text opens the output.
    ExportWorldHeader(out, Definition(), primary, false);
    EXPECT_EQ(out.Text().find("#VRML V2.0 utf8\r\n#BEGINSERIES\r\n#ENDSERIES\r\n#BEGINCOLORS\r\n"
                              "#ENDCOLORS\r\n#TITLE=\r\n"),
              0u);
}

TEST_F(WorldFrameTest, GroupCloseAndEnd) {
    VrmlWriter out;
    // A line written between the group close and the end lands after the closing brace, outside
    // the group.
    ExportWorldGroupClose(out);
    out.Line(0, "ROUTE x");
    ExportWorldEnd(out);
    EXPECT_EQ(out.Text(), "\r\n   ]\r\n}\r\n\r\n\r\nROUTE x\r\n\r\n");
}

// A plain test, so it sets the variable and unsets it itself; the cases are read as UTC, cover the
// epoch start and a leap day, and show the day unpadded.
TEST(WorldCreationTimeTest, SourceDateEpochIsUtc) {
    const struct {
        const char* epoch;
        const char* text;
    } cases[] = {
        {"0", "Thursday, 1 January 1970 00:00:00"},
        {"1717423509", "Monday, 3 June 2024 14:05:09"},
        {"951782400", "Tuesday, 29 February 2000 00:00:00"},
    };
    for (const auto& c : cases) {
        setenv("SOURCE_DATE_EPOCH", c.epoch, 1);
        EXPECT_EQ(WorldCreationTime(), c.text);
    }
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_FALSE(WorldCreationTime().empty());
}

TEST(ViewpointTest, FourteenViewpointsForW10H5D8) {
    VrmlWriter out;
    Viewpoint(10, 5, 8).Export(out);
    EXPECT_FALSE(out.Failed());
    const auto lines = SplitCrLf(out.Text());
    // Fourteen blocks of six lines after the heading (open, position, orientation, description,
    // close, a one-space line), less one because the front view has no orientation: 84.
    ASSERT_EQ(lines.size(), 1u + 14 * 6 - 1);
    EXPECT_EQ(lines[0], "      # These are the predefined viewpoints");

    // Position and orientation by description.
    struct View {
        std::string position;
        std::string orientation;
    };
    std::vector<std::pair<std::string, View>> views;
    // rfind with position 0 is a starts-with test, so the orientation is taken only when present;
    // the description line keys each view.
    for (std::size_t i = 1; i < lines.size();) {
        EXPECT_EQ(lines[i], "      Viewpoint {");
        View v;
        v.position = lines[i + 1];
        std::size_t next = i + 2;
        if (lines[next].rfind("         orientation ", 0) == 0) {
            v.orientation = lines[next++];
        }
        views.emplace_back(lines[next], v);
        EXPECT_EQ(lines[next + 1], "      }");
        EXPECT_EQ(lines[next + 2], " ");
        i = next + 3;
    }
    const std::vector<std::string> descriptions = {"Top front right view",
                                                   "Front view",
                                                   "Front right view",
                                                   "Right view",
                                                   "Front left view",
                                                   "Left view",
                                                   "Back view",
                                                   "Top front view",
                                                   "Top right view",
                                                   "Top front left view",
                                                   "Top left view",
                                                   "Top back view",
                                                   "Top view",
                                                   "Bottom view"};
    ASSERT_EQ(views.size(), descriptions.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(views[i].first, "         description \"" + descriptions[i] + "\"");
        // The front view is the only one without an orientation.
        EXPECT_EQ(views[i].second.orientation.empty(), descriptions[i] == "Front view");
    }
    // Indices follow the descriptions list. Positions are compared as printed text, with whole
    // numbers shown without a decimal point.
    EXPECT_EQ(views[1].second.position, "         position 5 3 24");
    EXPECT_EQ(views[12].second.position, "         position 5 15 4");
    // 4.712 radians about x is close to three quarter turns, which turns the default view
    // direction from -z to -y, so the top view looks straight down.
    EXPECT_EQ(views[12].second.orientation, "         orientation 1 0 0 4.712");
    EXPECT_EQ(views[8].second.position, "         position 30 17.3210161662818 4");
    EXPECT_EQ(views[0].second.position, "         position 22.5 10.3926096997691 18");
    EXPECT_EQ(views[10].second.position, "         position -15 14.4341801385681 4");
    EXPECT_EQ(views[11].second.position, "         position 5 9.2378752886836 -8");
}

}  // namespace
}  // namespace plotvane::testing
