// A small primary data set, a chart definition and the preferences, for the tests of the world
// frame, the grid and the legend.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/ProgOptions.h"
#include "data/DataCollection.h"
#include "definition/ChartDefinition.h"
#include "tests/support/ChartColors.h"
#include "tests/support/DataTable.h"
#include "tests/support/ScriptedPrompt.h"
#include "vrml/Grid.h"
#include "vrml/VrmlWriter.h"

namespace plotvane::testing {

class WorldTest : public ::testing::Test {
  protected:
    // Monday, 3 June 2024 14:05:09 UTC.
    void SetUp() override { setenv("SOURCE_DATE_EPOCH", "1717423509", 1); }
    void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

    ChartDefinition& Definition() { return definition; }

    // The preferences the grid follows, as they are now.
    GridPreferences Preferences() {
        return {options.LabelAutoDetect(), options.XLabelSpacing(), options.YThresholdColor()};
    }

    // A primary data set of `rows` rows named R1... and `columns` columns named C1..., cell
    // (r, c) = r * c, scaled into the chart height. With series in columns (the definition's
    // default), n = columns and m = rows.
    void SetData(int rows, int columns) {
        FillTable(primary, rows, columns, [](int r, int c) { return r * c; });
        primary.ScaleData(0, definition.ChartHeight(), 0, 0);
        definition.SetSeriesEntryCount(definition.ChartOrientation() == 1 ? columns : rows);
    }

    // Width 10, height 5, depth 7.5, the sans family, distinct colours.
    void SetSmallDefinition() {
        definition.widthIndex = 2;
        definition.heightIndex = 0;
        definition.depthIndex = 1;
        definition.fontIndex = 1;
        SetDistinctChartColors(definition);
    }

    MemorySettings settings;
    ScriptedPrompt prompt;
    ProgOptions options{settings, prompt, "/opt/plotvane/"};
    ChartDefinition definition;
    DataCollection primary{&options};
};

// The lines of a world text, without their CR LF.
inline std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The lines strictly between the first line equal to `open` and the next line equal to `close`.
inline std::vector<std::string> Between(const std::vector<std::string>& lines,
                                        const std::string& open, const std::string& close) {
    std::vector<std::string> inner;
    bool inside = false;
    for (const auto& line : lines) {
        if (!inside) {
            inside = line == open;
        } else if (line == close) {
            break;
        } else {
            inner.push_back(line);
        }
    }
    return inner;
}

}  // namespace plotvane::testing
