#include "wizard/ChartControls.h"

#include <gtest/gtest.h>

#include <string>

#include "definition/ChartCatalog.h"

namespace plotvane {
namespace {

// One row per type and option. Flags: P primary surface, S secondary surface, K surface
// transparency/glow checks, C series colour, T series transparency, G series glow, R grid panel,
// F Tank Farm grid swatch, L legend. Grid: "user" (unlocked, not forced) or the forced
// vertical/horizontal pair "vh" with '-' for off, e.g. "v-".
struct Row {
    int type;
    int option;
    std::string flags;
    std::string grid;
};

const Row kRows[] = {
    {kAreaChart, 0, "CTGRL", "--"},
    {kAreaChart, 1, "CTGRL", "v-"},
    {kAreaChart, 2, "CTGRL", "-h"},
    {kAreaChart, 3, "CTGRL", "vh"},
    {kColumnChart, 0, "CTGRL", "user"},
    {kColumnChart, 1, "CGRL", "user"},
    {kColumnChart, 2, "CTRL", "user"},
    {kColumnChart, 3, "CRL", "user"},
    {kPieChart, 0, "CTGL", "user"},
    {kPieChart, 1, "CTGL", "user"},
    {kPieChart, 2, "CGL", "user"},
    {kPieChart, 3, "CTL", "user"},
    {kPieChart, 4, "CL", "user"},
    {kPieChart, 5, "CTGL", "user"},
    {kRibbonChart, 0, "CTGRL", "--"},
    {kRibbonChart, 1, "CTGRL", "v-"},
    {kRibbonChart, 2, "CTGRL", "-h"},
    {kRibbonChart, 3, "CTGRL", "vh"},
    {kSurfaceChart, 0, "PR", "user"},
    {kSurfaceChart, 1, "PKR", "user"},
    {kSurfaceChart, 2, "PCR", "user"},
    {kSurfaceChart, 3, "PR", "user"},
    {kSurfaceChart, 4, "R", "user"},
    {kSurfaceChart, 5, "PR", "user"},
    {kSurfaceChart, 6, "R", "user"},
    {kScatterChart, 0, "CRL", "--"},
    {kScatterChart, 1, "CRL", "v-"},
    {kScatterChart, 2, "CRL", "-h"},
    {kScatterChart, 3, "CRL", "vh"},
    {kFogCityChart, 0, "PKCRL", "user"},
    {kFogCityChart, 1, "PKCRL", "user"},
    {kLobsterBuoyChart, 0, "PKCRL", "user"},
    {kLobsterBuoyChart, 1, "PKCRL", "user"},
    {kTankFarmChart, 0, "CTGFL", "--"},
    {kTankFarmChart, 1, "CTGFL", "--"},
    {kTankFarmChart, 2, "CTGFL", "--"},
    {kDualSurfaceChart, 0, "PSKR", "--"},
    {kDualSurfaceChart, 1, "PSKR", "v-"},
    {kDualSurfaceChart, 2, "PSKR", "-h"},
    {kDualSurfaceChart, 3, "PSKR", "vh"},
};

ChartControls Expected(const Row& row) {
    auto has = [&](char flag) { return row.flags.find(flag) != std::string::npos; };
    ChartControls c;
    c.primarySurface = has('P');
    c.secondarySurface = has('S');
    c.surfaceTransparencyGlow = has('K');
    c.seriesColor = has('C');
    c.seriesTransparency = has('T');
    c.seriesGlow = has('G');
    c.gridPanel = has('R');
    c.tankFarmGridSwatch = has('F');
    c.legend = has('L');
    if (row.grid != "user") {
        c.gridChecksLocked = true;
        c.forcedVerticalGrid = row.grid[0] == 'v';
        c.forcedHorizontalGrid = row.grid[1] == 'h';
    }
    return c;
}

TEST(ChartControlsTest, EveryTypeAndOption) {
    int rows = 0;
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(FindChartType(row.type)->name) + " option " +
                     std::to_string(row.option));
        EXPECT_EQ(DisableControlsByChartType(row.type, row.option), Expected(row));
        ++rows;
    }
    // The table covers every option of the catalogue.
    int options = 0;
    for (const ChartTypeInfo& type : ChartCatalog()) {
        options += type.OptionCount();
    }
    EXPECT_EQ(rows, options);
}

TEST(ChartControlsTest, UnknownTypeShowsNothing) {
    EXPECT_EQ(DisableControlsByChartType(-1, 0), ChartControls{});
    EXPECT_EQ(DisableControlsByChartType(kChartTypeCount, 0), ChartControls{});
}

}  // namespace
}  // namespace plotvane
