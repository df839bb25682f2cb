/*
 * Lays out the column chart. It scales the primary data to the chart height and the second data
 * set into 0 ... 0.75, the range its columns' glow and transparency read. It then sets up one
 * BarUnit per series in sliding rows and makes a fresh grid.
 */
#include "charts/BarChart.h"

#include "charts/ChartWorkspace.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"

namespace plotvane {

namespace {

// Two empty lines between the group and the routes.
constexpr WorldFrameStyle kColumnFrame{
    .listSeries = true, .emptyLinesAfterGroup = 2, .routes = true};

}  // namespace

VRMLBarChart::VRMLBarChart(const ChartWorkspace& workspace)
    : FramedChartBuilder(workspace, kColumnFrame) {}

int VRMLBarChart::ChartType() const {
    return kColumnChart;
}

void VRMLBarChart::PreScaleData() {
    workspace_.primary.ScaleData(0, workspace_.Definition().ChartHeight(), 0, 0.1);
    workspace_.second.ScaleData(0, 0.75, 0, 0);
}

void VRMLBarChart::BuildChart() {
    PreScaleData();

    const SeriesRows rows = RowsForTheData();
    // Without a series there is nothing to space; ExportChart refuses such data.
    const double slot = rows.series > 0 ? rows.depth / (3 * rows.series) : 0;

    // Resizing keeps the units of an earlier build, drops those past the new series count, and
    // leaves new slots empty for the loop to fill.
    units_.resize(static_cast<std::size_t>(rows.series));
    for (int i = 1; i <= rows.series; ++i) {
        auto& unit = units_[static_cast<std::size_t>(i - 1)];
        if (!unit) {
            unit = std::make_shared<BarUnit>(workspace_);
        }
        unit->SetWidth(slot);
        unit->SetDepth(slot);
        unit->SetIndex(i);
    }
    BuildSlidingRows(units_, rows, [depth = rows.depth, slot](int i) {
        return depth - (slot + 2 * slot * (i - 1) + slot * i);
    });
    ReplaceGrid();
}

}  // namespace plotvane
