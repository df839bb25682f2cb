// A chart session with a small data set and a chart definition, the preferences its grid follows
// and the builder of its chart type, for the builder tests, and a scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/Helpers.h"
#include "charts/ChartBuilder.h"
#include "definition/ChartCatalog.h"
#include "tests/charts/WorldLines.h"
#include "tests/support/ChartColors.h"
#include "tests/support/DataTable.h"
#include "tests/support/ScriptedPrompt.h"
#include "vrml/PlaneSensor.h"
#include "vrml/Transform.h"
#include "vrml/VrmlWriter.h"
#include "wizard/ChartSession.h"
#include "wizard/ProgramContext.h"

namespace plotvane::testing {

class ChartTest : public ::testing::Test {
  public:
    // Monday, 3 June 2024 14:05:09 UTC.
    void SetUp() override {
        setenv("SOURCE_DATE_EPOCH", "1717423509", 1);
        folder = std::filesystem::temp_directory_path() /
                 ("plotvane-charts-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        unsetenv("SOURCE_DATE_EPOCH");
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }

    ChartDefinition& Definition() { return session.Definition(); }

    // What a builder made now reads: the definition, the data sets and the preferences as they
    // are now.
    ChartWorkspace Workspace() {
        return {session.Definition(), primary, second, program.GridPreferencesNow()};
    }

    // Fills `data` with `rows` rows named R1... and columns named C1... from `values` (row by
    // row), unscaled.
    static void Fill(DataCollection& data, int rows, int columns,
                     const std::vector<double>& values) {
        FillTable(data, rows, columns, values);
    }

    // Width `width`, height 5, depth `depth`; the serif family, distinct colours, title and
    // file names; series entries for the primary data set.
    // The builder of the type is made afresh.
    void SetDefinition(int chartType, int option, double width = 10, double depth = 7.5) {
        ChartDefinition& d = Definition();
        ASSERT_NE(FindChartType(chartType), nullptr);
        if (d.chartType != chartType) {
            d.chartType = chartType;
            d.subChartType = 0;
        }
        if (FindChartOption(chartType, option) != nullptr) {
            d.subChartType = option;
        }
        d.widthIndex = IndexOf(width);
        d.heightIndex = 0;
        d.depthIndex = IndexOf(depth);
        SetDistinctChartColors(d);
        d.title = "Sales";
        d.dataFileName = "/data/sales.csv";
        d.vrdFileName = "/data/sales.vrd";
        session.SynchroniseSeries();
        builder = CreateBuilder(chartType, Workspace());
    }

    // The table the series-row charts' golden worlds show (three rows of two columns, one value
    // below the floor) with default series entries, drawn as `chartType` and `option`.
    void SetGoldenTable(int chartType, int option, int orientation, bool legend) {
        Fill(primary, 3, 2, {4, 10, 7, -2, 1, 5.5});
        Definition().SetSeriesEntryCount(0);
        Definition().orientation = orientation;
        SetDefinition(chartType, option);
        Definition().showLegend = legend;
    }

    // Builds the current chart with a builder made now and gives its world's text, or "" and a
    // test failure when the export fails.
    std::string BuildAndExport() {
        builder = CreateBuilder(Definition().chartType, Workspace());
        builder->BuildChart();
        return ExportText(*builder);
    }

    // The world `chart` writes now, which must not fail.
    static std::string ExportText(const ChartBuilder& chart) {
        const VrmlWriter out = chart.ExportChart();
        EXPECT_FALSE(out.Failed()) << out.Error();
        return out.Failed() ? std::string() : out.Text();
    }

    // Why `chart` writes no world now; "" when it does.
    static std::string ExportError(const ChartBuilder& chart) {
        const VrmlWriter out = chart.ExportChart();
        return out.Failed() ? out.Error() : std::string();
    }

    // The lines `node` writes on its own, which must not fail.
    static std::vector<std::string> ExportedLines(const VrmlNode& node) {
        VrmlWriter out;
        node.Export(out);
        EXPECT_FALSE(out.Failed()) << out.Error();
        return WorldLines(out.Text());
    }

    // After the closing of the top-level group: one empty line, then the routes.
    static void ExpectOneEmptyLineBeforeRoutes(const std::string& world) {
        const auto lines = WorldLines(world);
        const auto close = std::find(lines.begin(), lines.end(), "}");
        ASSERT_GE(lines.end() - close, 3);
        EXPECT_EQ(close[1], "");
        EXPECT_EQ(close[2].rfind("ROUTE PlaneSensor1.", 0), 0u);
    }

    // Position of a dimension in the dimension lists.
    static int IndexOf(double size) {
        for (std::size_t k = 0; k < kDimensionChoices.size(); ++k) {
            double value = 0;
            if (ParseNumber(kDimensionChoices[k], value) && value == size) {
                return static_cast<int>(k);
            }
        }
        ADD_FAILURE() << "no dimension " << size;
        return 0;
    }

    static std::string ReadAll(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The names of the files in the scratch folder.
    std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The lines of a world text, without their CR LF.
    static std::vector<std::string> Lines(const std::string& text) {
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

    static std::string Trim(const std::string& line) {
        const auto first = line.find_first_not_of(' ');
        return first == std::string::npos ? "" : line.substr(first);
    }

    static int Count(const std::vector<std::string>& lines, const std::string& trimmed) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const auto& l) { return Trim(l) == trimmed; }));
    }

    MemorySettings settings;
    ScriptedPrompt prompt;
    ProgramContext program{settings, prompt, "/opt/plotvane/"};
    ChartSession session;
    DataCollection& primary = session.Primary();
    DataCollection& second = session.Second();
    // The builder of the current chart type, made by SetDefinition.
    std::unique_ptr<ChartBuilder> builder;
    std::filesystem::path folder;
};

}  // namespace plotvane::testing
