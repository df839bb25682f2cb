// Whole worlds of every chart type and option, compared byte for byte with tests/golden/charts/.
// Each row sets up a small definition and data, builds the chart and writes its world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "definition/ChartCatalog.h"
#include "tests/charts/SurfaceFixture.h"
#include "tests/support/Golden.h"
#include "wizard/AttributesPanel.h"

namespace plotvane::testing {
namespace {

class GoldenWorlds;

struct GoldenCase {
    std::string golden;  // under tests/golden/
    std::function<void(GoldenWorlds&)> arrange;
    // The series-row charts end the group with one empty line before the routes.
    bool emptyLineBeforeRoutes = false;
};

class GoldenWorlds : public SheetChartTest, public ::testing::WithParamInterface<GoldenCase> {
  public:
    using SheetChartTest::Definition;
    using SheetChartTest::SetGoldenTable;
    using SheetChartTest::Setup;
    // Rows x columns of the primary data set drawn as `chartType` and `option`, series in columns.
    void SetTable(int chartType, int option, int rows, int columns,
                  const std::vector<double>& values) {
        Fill(primary, rows, columns, values);
        Definition().orientation = 1;
        SetDefinition(chartType, option);
    }
    void FillSecond(int rows, int columns, const std::vector<double>& values) {
        Fill(second, rows, columns, values);
    }
};

// The series-row charts on the golden table, by orientation; the legend with series in columns.
// The rows world is drawn after the columns world in the same definition, so the row labels of
// the columns chart stay and name the data points of the rows chart, as its golden file shows.
void AddSeriesRowCases(std::vector<GoldenCase>& cases, const std::string& name, int chartType,
                       int option, bool emptyLineBeforeRoutes,
                       const std::function<void(ChartDefinition&)>& attributes) {
    cases.push_back({"charts/" + name + "_columns.wrl",
                     [=](GoldenWorlds& g) {
                         g.SetGoldenTable(chartType, option, 1, true);
                         attributes(g.Definition());
                     },
                     emptyLineBeforeRoutes});
    cases.push_back({"charts/" + name + "_rows.wrl",
                     [=](GoldenWorlds& g) {
                         g.SetGoldenTable(chartType, option, 1, true);
                         g.SetGoldenTable(chartType, option, 0, false);
                         attributes(g.Definition());
                     },
                     emptyLineBeforeRoutes});
}

// Pies and tanks: a legend, a glowing, a transparent and a described series.
void PieAttributes(ChartDefinition& d) {
    d.showLegend = true;
    d.SeriesEntry(2).glow = 0.3f;
    d.SeriesEntry(3).transparency = 0.5f;
    d.SeriesEntry(3).description = "Third";
}

std::vector<GoldenCase> Cases() {
    std::vector<GoldenCase> cases;
    AddSeriesRowCases(cases, "area", kAreaChart, 1, false, [](ChartDefinition& d) {
        d.SeriesEntry(2).glow = 0.2f;
        d.SeriesEntry(2).transparency = 0.5f;
    });
    AddSeriesRowCases(cases, "ribbon", kRibbonChart, 3, true, [](ChartDefinition& d) {
        d.SeriesEntry(1).glow = 0.2f;
        d.SeriesEntry(2).transparency = 0.5f;
    });
    AddSeriesRowCases(cases, "scatter", kScatterChart, 2, true, [](ChartDefinition& d) {
        d.SeriesEntry(1).transparency = 0.1f;
        d.SeriesEntry(2).glow = 0.5f;
    });

    const char* const pies[] = {"standard", "percent", "transparency",
                                "glow",     "both",    "wedge_height"};
    for (int option = 0; option < 6; ++option) {
        cases.push_back(
            {std::string("charts/pie_") + pies[option] + ".wrl", [option](GoldenWorlds& g) {
                 g.SetTable(kPieChart, option, 2, 3, {4, 2, 1, 2, 6, 1});
                 g.FillSecond(2, 3, {1, 2, 3, 3, 1, 2});
                 PieAttributes(g.Definition());
             }});
    }
    const char* const tanks[] = {"standard", "height_percent", "height_second"};
    for (int option = 0; option < 3; ++option) {
        cases.push_back(
            {std::string("charts/tankfarm_") + tanks[option] + ".wrl", [option](GoldenWorlds& g) {
                 g.SetTable(kTankFarmChart, option, 5, 3,
                            {4, 2, 1, 2, 6, 1, 3, 3, 3, 0, 5, 2, 1, 1, 8});
                 g.FillSecond(5, 3, {1, 2, 3, 3, 1, 2, 0, 1, 0, 4, 4, 4, 2, 2, 1});
                 PieAttributes(g.Definition());
             }});
    }

    // The sheets: three series of four values and a second data set of the same shape; the
    // dual surface options set the grid lines.
    for (const auto& [type, options, name] : {std::tuple{kSurfaceChart, 7, "surface"},
                                              std::tuple{kDualSurfaceChart, 4, "dual_surface"}}) {
        for (int option = 0; option < options; ++option) {
            cases.push_back(
                {"charts/" + std::string(name) + "_" + std::to_string(option + 1) + ".wrl",
                 [type, option](GoldenWorlds& g) {
                     g.Setup(type, option, 4, 3, {1, 7, 3, 2, 8, 5, 4, 6, 9, 3, 2, 12});
                     g.FillSecond(4, 3, {9, 1, 5, 8, 2, 6, 7, 3, 4, 6, 4, 2});
                     AttributesPanel(g.session).SetSurfaceGlowOn(0, true);
                     AttributesPanel(g.session).DisableControlsByChartType();
                 }});
        }
    }
    for (const auto& [type, name] :
         {std::pair{kFogCityChart, "fog_city"}, std::pair{kLobsterBuoyChart, "lobster_buoy"}}) {
        for (int option = 0; option < 2; ++option) {
            cases.push_back(
                {"charts/" + std::string(name) + "_" + std::to_string(option + 1) + ".wrl",
                 [type, option](GoldenWorlds& g) {
                     g.Setup(type, option, 3, 3, {1, 7, 3, 2, 8, 5, 4, 6, 9});
                     g.FillSecond(3, 3, {9, 1, 5, 8, 2, 6, 7, 3, 4});
                     AttributesPanel(g.session).SetSurfaceTransparencyOn(0, true);
                 }});
        }
    }
    return cases;
}

TEST_P(GoldenWorlds, MatchesItsGoldenFile) {
    GetParam().arrange(*this);
    const std::string world = BuildWorld();
    EXPECT_TRUE(MatchesGolden(world, GetParam().golden));
    if (GetParam().emptyLineBeforeRoutes) {
        ExpectOneEmptyLineBeforeRoutes(world);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryChart, GoldenWorlds, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& row) {
                             std::string name = row.param.golden.substr(7);  // "charts/"
                             name = name.substr(0, name.size() - 4);         // ".wrl"
                             return name;
                         });

}  // namespace
}  // namespace plotvane::testing
