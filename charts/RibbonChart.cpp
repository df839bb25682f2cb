/*
 * Builds the ribbon chart: it scales the primary data, sizes one ribbon unit per series to a third
 * of its depth band, places the units in sliding rows, and then replaces the grid.
 */
#include "charts/RibbonChart.h"

#include "charts/ChartWorkspace.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"

namespace plotvane {

namespace {

// One empty line between the group and the routes.
constexpr WorldFrameStyle kRibbonFrame{
    .listSeries = true, .emptyLinesAfterGroup = 1, .routes = true};

}  // namespace

VRMLRibbonChart::VRMLRibbonChart(const ChartWorkspace& workspace)
    : FramedChartBuilder(workspace, kRibbonFrame) {}

int VRMLRibbonChart::ChartType() const {
    return kRibbonChart;
}

void VRMLRibbonChart::PreScaleData() {
    // Runs before the rows are measured, so the units see the scaled values.
    workspace_.primary.ScaleData(0, workspace_.Definition().ChartHeight(), 0.1, 0.1);
}

void VRMLRibbonChart::BuildChart() {
    PreScaleData();

    const SeriesRows rows = RowsForTheData();
    const double band = rows.depth / (3 * rows.series);

    // resize keeps the units from the last build and drops any beyond the series count.
    units_.resize(static_cast<std::size_t>(rows.series));
    for (int i = 1; i <= rows.series; ++i) {
        auto& unit = units_[static_cast<std::size_t>(i - 1)];
        if (!unit) {
            unit = std::make_shared<RibbonUnit>(workspace_);
        }
        unit->SetWidth(band);
        unit->SetIndex(i);
    }
    BuildSlidingRows(units_, rows, [depth = rows.depth, band](int i) {
        // Equal to D - (3i - 1) * band; with D = 9 and 3 series, z = 7, 4 and 1.
        return depth - (band + ((i - 1) * band * 2 + i * band));
    });
    ReplaceGrid();
}

}  // namespace plotvane
