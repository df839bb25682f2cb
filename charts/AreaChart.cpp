#include "charts/AreaChart.h"

#include "app/ProgramContext.h"
#include "vrml/DataNames.h"
#include "wizard/ChartCatalog.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

namespace {

// Two empty lines between the group and the routes.
constexpr WorldFrameStyle kAreaFrame{.listSeries = true, .emptyLinesAfterGroup = 2, .routes = true};

}  // namespace

VRMLAreaChart::VRMLAreaChart(ProgramContext& context) : FramedChartBuilder(context, kAreaFrame) {}

int VRMLAreaChart::ChartType() const {
    return kAreaChart;
}

void VRMLAreaChart::PreScaleData() {
    context_.primary.ScaleData(0, context_.definition->ChartHeight(), 0.1, 0.1);
}

void VRMLAreaChart::BuildChart() {
    PreScaleData();

    const WizardDriver& definition = *context_.definition;
    const int orientation = definition.ChartOrientation();
    const int n = SeriesCount(orientation, context_.primary);
    const int m = PointCount(orientation, context_.primary);
    const double width = definition.ChartWidth();
    const double depth = definition.ChartDepth();
    const double spacing = width / (m - 1);
    const double slot = depth / (3 * n);

    units_.clear();
    std::vector<std::shared_ptr<const VrmlNode>> children;
    for (int i = 1; i <= n; ++i) {
        auto unit = std::make_shared<AreaUnit>(context_);
        unit->SetWidth(slot);
        unit->SetIndex(i);
        units_.push_back(unit);
        children.push_back(std::move(unit));
    }
    BuildSlidingRows(children, spacing, width, [depth, slot](int i) {
        return depth - (slot + 2 * slot * (i - 1) + slot * i);
    });
    ReplaceGrid();
}

}  // namespace plotvane
