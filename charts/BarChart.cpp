#include "charts/BarChart.h"

#include "app/ProgramContext.h"
#include "vrml/DataNames.h"
#include "wizard/ChartCatalog.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

namespace {

// Two empty lines between the group and the routes.
constexpr WorldFrameStyle kColumnFrame{
    .listSeries = true, .emptyLinesAfterGroup = 2, .routes = true};

}  // namespace

VRMLBarChart::VRMLBarChart(ProgramContext& context) : FramedChartBuilder(context, kColumnFrame) {}

int VRMLBarChart::ChartType() const {
    return kColumnChart;
}

void VRMLBarChart::PreScaleData() {
    context_.primary.ScaleData(0, context_.definition->ChartHeight(), 0, 0.1);
    context_.second.ScaleData(0, 0.75, 0, 0);
}

void VRMLBarChart::BuildChart() {
    PreScaleData();

    const WizardDriver& definition = *context_.definition;
    const int orientation = definition.ChartOrientation();
    const int n = SeriesCount(orientation, context_.primary);
    const int m = PointCount(orientation, context_.primary);
    const double width = definition.ChartWidth();
    const double depth = definition.ChartDepth();
    // Without two data points or without a series there is nothing to space; ExportChart
    // refuses such data.
    const double spacing = m > 1 ? width / (m - 1) : 0;
    const double slot = n > 0 ? depth / (3 * n) : 0;

    units_.resize(static_cast<std::size_t>(n));
    std::vector<std::shared_ptr<const VrmlNode>> children;
    for (int i = 1; i <= n; ++i) {
        auto& unit = units_[static_cast<std::size_t>(i - 1)];
        if (!unit) {
            unit = std::make_shared<BarUnit>(context_);
        }
        unit->SetWidth(slot);
        unit->SetDepth(slot);
        unit->SetIndex(i);
        children.push_back(unit);
    }
    BuildSlidingRows(children, spacing, width, [depth, slot](int i) {
        return depth - (slot + 2 * slot * (i - 1) + slot * i);
    });
    ReplaceGrid();
}

}  // namespace plotvane
