// A program context with a small primary data set and a chart definition, for the tests of the
// world frame, the grid and the legend.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/ChartColors.h"
#include "tests/support/DataTable.h"
#include "tests/support/ScriptedPrompt.h"
#include "vrml/VrmlWriter.h"
#include "wizard/ProgramContext.h"
#include "wizard/WizardDriver.h"

namespace plotvane::testing {

class WorldTest : public ::testing::Test {
  protected:
    // Monday, 3 June 2024 14:05:09 UTC.
    void SetUp() override { setenv("SOURCE_DATE_EPOCH", "1717423509", 1); }
    void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

    WizardDriver& Definition() { return *context.definition; }

    // A primary data set of `rows` rows named R1... and `columns` columns named C1..., cell
    // (r, c) = r * c, scaled into the chart height. With series in columns (the definition's
    // default), n = columns and m = rows.
    void SetData(int rows, int columns) {
        DataCollection& data = context.primary;
        FillTable(data, rows, columns, [](int r, int c) { return r * c; });
        data.ScaleData(0, Definition().ChartHeight(), 0, 0);
        Definition().SetSeriesEntryCount(Definition().ChartOrientation() == 1 ? columns : rows);
    }

    // Width 10, height 5, depth 7.5, the sans family, distinct colours.
    void SetSmallDefinition() {
        WizardDriver& d = Definition();
        d.SetChartWidthIndex(2);
        d.SetChartHeightIndex(0);
        d.SetChartDepthIndex(1);
        d.SetChartFont("SANS");
        SetDistinctChartColors(d);
    }

    MemorySettings settings;
    ScriptedPrompt prompt;
    ProgramContext context{settings, prompt, "/opt/plotvane/"};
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
