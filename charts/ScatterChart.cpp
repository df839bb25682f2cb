/*
 * Builds the scatter chart: it scales the primary data, creates a fresh unit per series, places
 * the units in sliding rows, and then replaces the grid.
 */
#include "charts/ScatterChart.h"

#include "charts/ChartWorkspace.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"

namespace plotvane {

namespace {

// One empty line between the group and the routes.
constexpr WorldFrameStyle kScatterFrame{
    .listSeries = true, .emptyLinesAfterGroup = 1, .routes = true};

}  // namespace

VRMLScatterChart::VRMLScatterChart(const ChartWorkspace& workspace)
    : FramedChartBuilder(workspace, kScatterFrame) {}

int VRMLScatterChart::ChartType() const {
    return kScatterChart;
}

void VRMLScatterChart::PreScaleData() {
    workspace_.primary.ScaleData(0, workspace_.Definition().ChartHeight(), 0.1, 0.1);
}

void VRMLScatterChart::BuildChart() {
    PreScaleData();

    const SeriesRows rows = RowsForTheData();
    const double band = rows.depth / (2 * rows.series);

    // Units are rebuilt from scratch on every build.
    units_.clear();
    for (int i = 1; i <= rows.series; ++i) {
        auto unit = std::make_shared<ScatterUnit>(workspace_);
        unit->SetIndex(i);
        units_.push_back(std::move(unit));
    }
    BuildSlidingRows(units_, rows, [depth = rows.depth, band](int i) {
        // With D = 8 and 2 series, b = 2, giving z = 6 and 2, the middles of the two bands.
        return depth - (i - 1) * band * 2 - band;
    });
    ReplaceGrid();
}

}  // namespace plotvane
