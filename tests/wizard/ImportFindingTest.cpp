// What a data file shows when it is picked, and the series a chart shows of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"
#include "wizard/ChartSession.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"

namespace plotvane {
namespace {

using testing::MemorySettings;
using testing::ScriptedPrompt;
using testing::TempFolder;

// Fixture around one ProgramContext built from in-memory settings, a ScriptedPrompt that records
// every message, and a temporary folder. Each call to Pick replaces `session`, so ShownNames and
// EntryNames always describe the chart of the most recently picked file.
class ImportFindingTest : public ::testing::Test {
  protected:
    // A new chart on the file `name` holding `bytes`: the presets of its type, then what it
    // shows.
    FoundImport Pick(const std::string& name, const std::string& bytes) {
        // The second argument marks the session as a new chart begun from a data file. Replacing
        // the session drops whatever the previous Pick loaded, so the cases in a loop do not leak
        // into each other.
        session = ChartSession(ChartDefinition{}, true);
        // Every name picked in these tests ends in an accepted extension, so the choice is
        // expected to succeed. A failure is still recorded, and FindImportSettings then runs on
        // whatever settings the session holds.
        EXPECT_TRUE(ApplyDataFileChoice(session, program, folder.Write(name, bytes)));
        // The returned FoundImport is checked through FoundLine and its `read` flag. The session's
        // series are only meaningful when `read` is true.
        return FindImportSettings(session, program);
    }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        // Series are numbered from 1, so the loop runs from 1 up to and including SeriesCount.
        // These are the names the chart shows.
        for (int i = 1; i <= session.SeriesCount(); ++i) {
            names.push_back(session.SeriesName(i));
        }
        return names;
    }
    std::vector<std::string> EntryNames() const {
        std::vector<std::string> names;
        // These are the definition's own series entries. Comparing them with ShownNames checks
        // that the entries were renamed along with the shown series.
        for (const SeriesAttributes& entry : session.Definition().series) {
            names.push_back(entry.name);
        }
        return names;
    }

    MemorySettings settings;
    ScriptedPrompt prompt;
    TempFolder folder;
    // This member is declared after settings, prompt and folder because its constructor uses them,
    // and members are built in declaration order.
    ProgramContext program{settings, prompt, folder.Folder()};
    ChartSession session;
};

// Each kind of file: what the data-parsing step says was found, and the series the chart then
// shows, named as the file names them.
TEST_F(ImportFindingTest, WhatThePickedFileShows) {
    // `found` is the exact FoundLine text; `series` lists the names expected on the chart, and an
    // empty list means the file is expected to be unreadable as data.
    struct Case {
        const char* name;
        std::string bytes;
        std::string found;
        std::vector<std::string> series;
    };
    // A few traced cases. In stations.txt the break at 11 follows "Station" and its four spaces,
    // and the break at 16 lies two spaces after "Jan", so the first series is named "Jan  " with
    // its padding. passwd.txt has no heading row, so its numeric columns 2 and 3 are named by
    // position. In years.csv the headings "2019" and "2020" are numbers and still become names. In
    // ruled.csv the row of '#' pushes the data to row 3. In prices.csv the Market column is left
    // out.
    const std::vector<Case> cases = {
        {"komma.csv",
         "Region;Q1;Q2\r\nNorth;1,5;2,25\r\nSouth;3;4,75\r\n",
         "Found in the file: semicolon delimiter, decimal comma, heading row 1, data from row 2",
         {"Q1", "Q2"}},
        {"prices.csv",
         "# Source: the exchange\r\nPrices 2024\r\nDay,Open,Close,Market\r\nMon,10,,NYSE\r\n"
         "Tue,,12,NYSE\r\n",
         "Found in the file: comma delimiter, heading row 3, data from row 4; 2 empty fields "
         "read as 1; no numbers in column 3 (Market): left out",
         {"Open", "Close"}},
        {"runoff.txt",
         "Month\tA\tB\t\r\nJan\t1\t2\t\r\nFeb\t3\t4\t\r\n",
         "Found in the file: tab delimiter, heading row 1, data from row 2; no numbers in column "
         "3: left out",
         {"A", "B"}},
        {"grid.csv",
         "Latitude,Longitude,Temp\r\n59.9,10.7,5.5\r\n40.4,-3.7,15.0\r\n",
         "Found in the file: comma delimiter, heading row 1 naming every column, data from row 2",
         {"Latitude", "Longitude", "Temp"}},
        {"matrix.txt",
         "\"V1\" \"V2\"\n\"r1\" 100 101\n\"r2\" 102 103\n",
         "Found in the file: space delimiter (runs as one), heading row 1 naming every column, "
         "data from row 2",
         {"V1", "V2"}},
        {"years.csv",
         "Station,2019,2020\r\nNorth,12,13\r\nSouth,15,16\r\n",
         "Found in the file: comma delimiter, heading row 1, data from row 2",
         {"2019", "2020"}},
        {"ruled.csv",
         "Month,Oslo,Madrid\r\n#####\r\nJan,-4.3,6.3\r\nFeb,-4.0,7.9\r\n",
         "Found in the file: comma delimiter, heading row 1, data from row 3",
         {"Oslo", "Madrid"}},
        {"passwd.txt",
         "root:x:0:0:root:/root:/bin/bash\nbin:x:2:2:bin:/bin:/usr/sbin/nologin\n",
         "Found in the file: colon delimiter, data from row 1; no numbers in columns 1, 4, 5, 6: "
         "left out",
         {"Column 2", "Column 3"}},
        {"stations.txt",
         "Station    Jan  Feb\r\nBergen N   190  152\r\nLyon S      54   47\r\n",
         "Found in the file: fixed-width columns (breaks at 11, 16), heading row 1, data from "
         "row 2",
         {"Jan  ", "Feb"}},
        {"words.csv", "North,South\r\nEast,West\r\n", "Found in the file: no numbers", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FoundImport found = Pick(c.name, c.bytes);
        EXPECT_EQ(FoundLine(found), c.found);
        // `read` is expected to be true exactly when at least one series is expected, so words.csv
        // (no numbers) reads false.
        EXPECT_EQ(found.read, !c.series.empty());
        if (found.read) {
            EXPECT_EQ(ShownNames(), c.series);
            // The streamed text only appears if the entry names differ from the shown names.
            EXPECT_EQ(EntryNames(), c.series) << "every series entry named";
        }
    }
    // The prompt is checked once, after every case, so no case may have shown a message.
    EXPECT_TRUE(prompt.messages.empty()) << "finding asks nothing";
}

// The user leaves series out and takes them back: the chart's data, its series entries and
// its row labels follow, and the definition records the choice only while something is out.
TEST_F(ImportFindingTest, SeriesTheUserChooses) {
    // Column 3 (Market) holds no numbers and is left out, so the chart shows the 1-based columns
    // 1, 2 and 4.
    Pick("prices.csv", "Day,Open,Close,Market,Volume\r\nMon,10,11,NYSE,5\r\nTue,9,12,NYSE,6\r\n");
    const ChartDefinition& d = session.Definition();
    ASSERT_EQ(ShownNames(), (std::vector<std::string>{"Open", "Close", "Volume"}));
    EXPECT_EQ(d.chosenSeries, (std::vector<int>{1, 2, 4}));

    // The number passed to ShowSeries is a column number, not a position in the shown list. Column
    // 2 (Close) is hidden here, and later column 3 is shown although only two series are visible
    // at that point.
    session.ShowSeries(program, 2, false);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Open", "Volume"}));
    EXPECT_EQ(EntryNames(), (std::vector<std::string>{"Open", "Volume"}));
    // Row 2 (Tue), second shown series: Volume is now the second column of the chart's data, so
    // the value is 6 and not Close's 12.
    EXPECT_EQ(session.Primary().DataAt(2, 2), 6);
    EXPECT_EQ(d.chosenSeries, (std::vector<int>{1, 4}));

    // Loads keep what the user chose, also a column without numbers.
    session.ShowSeries(program, 3, true);
    // After the user has chosen, a reload keeps Market shown even though it holds no numbers, and
    // the session stops choosing series by itself.
    ASSERT_TRUE(session.LoadData(program, false));
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Open", "Market", "Volume"}));
    EXPECT_FALSE(session.ChoosesSeriesItself());

    session.ShowSeries(program, 2, true);
    // With all four columns shown again, chosenSeries goes back to nullopt rather than holding the
    // full list {1, 2, 3, 4}.
    EXPECT_EQ(d.chosenSeries, std::nullopt) << "nothing left out";

    // Series in rows are chosen anew: every row; turning back brings back the columns chosen.
    session.ShowSeries(program, 1, false);
    // Orientation 0 puts the series in rows, so the two data rows Mon and Tue become the series.
    // The column choice is cleared, and every column, including the hidden Open, becomes a marker.
    session.TurnOrientation(program, 0);
    EXPECT_EQ(session.SeriesCount(), 2);
    EXPECT_EQ(d.chosenSeries, std::nullopt);
    EXPECT_EQ(d.markers, (std::vector<std::string>{"Open", "Close", "Market", "Volume"}));
    // Turning back to series in columns restores the choice made before turning: column 1 hidden,
    // columns 2 to 4 shown.
    session.TurnOrientation(program, 1);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Close", "Market", "Volume"}));
}

TEST_F(ImportFindingTest, NoChartOfNothing) {
    Pick("words.csv", "North,South\r\nEast,West\r\n");
    // The full path is stored so that the message below names the file exactly as it is built from
    // the folder.
    session.Definition().dataFileName = folder.Folder() + "words.csv";
    ASSERT_TRUE(session.LoadData(program, false));
    EXPECT_EQ(WhyNoChart(session), "The data lines of " + folder.Folder() +
                                       "words.csv hold no numbers: there is nothing to chart. "
                                       "Check the delimiter and the row where the data starts.");

    Pick("two.csv", "x,a,b\r\nr,1,2\r\n");
    // An empty reason means the chart can be drawn.
    EXPECT_EQ(WhyNoChart(session), "");
    // An empty list leaves every series out, which gives a reason of its own, distinct from "no
    // numbers".
    session.ChooseSeries(program, std::vector<int>{});
    EXPECT_EQ(WhyNoChart(session), "Every series of " + folder.Folder() +
                                       "two.csv is left out of the chart: choose at least one.");
}

}  // namespace
}  // namespace plotvane
