/*
 * Lays out an area chart: the primary data is scaled to the chart height, one AreaUnit is made per
 * series, the units are placed in sliding rows by the shared FramedChartBuilder code, and a fresh
 * grid replaces the old one.
 */
#include "charts/AreaChart.h"

#include "charts/ChartWorkspace.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"

namespace plotvane {

namespace {

// Two empty lines between the group and the routes.
constexpr WorldFrameStyle kAreaFrame{.listSeries = true, .emptyLinesAfterGroup = 2, .routes = true};

}  // namespace

VRMLAreaChart::VRMLAreaChart(const ChartWorkspace& workspace)
    : FramedChartBuilder(workspace, kAreaFrame) {}

int VRMLAreaChart::ChartType() const {
    return kAreaChart;
}

void VRMLAreaChart::PreScaleData() {
    workspace_.primary.ScaleData(0, workspace_.Definition().ChartHeight(), 0.1, 0.1);
}

void VRMLAreaChart::BuildChart() {
    PreScaleData();

    const SeriesRows rows = RowsForTheData();
    const double slot = rows.depth / (3 * rows.series);

    // Units are made anew on every build, so none from an earlier build survive.
    units_.clear();
    for (int i = 1; i <= rows.series; ++i) {
        auto unit = std::make_shared<AreaUnit>(workspace_);
        unit->SetWidth(slot);
        unit->SetIndex(i);
        units_.push_back(std::move(unit));
    }
    // With D = 6 and two series, s = 1, so series 1 stands at z = 4 and series 2 at z = 1.
    BuildSlidingRows(units_, rows, [depth = rows.depth, slot](int i) {
        return depth - (slot + 2 * slot * (i - 1) + slot * i);
    });
    ReplaceGrid();
}

}  // namespace plotvane
