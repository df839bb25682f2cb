#include "charts/ScatterChart.h"

#include "app/ProgramContext.h"
#include "vrml/DataNames.h"
#include "wizard/ChartCatalog.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

namespace {

// One empty line between the group and the routes.
constexpr WorldFrameStyle kScatterFrame{
    .listSeries = true, .emptyLinesAfterGroup = 1, .routes = true};

}  // namespace

VRMLScatterChart::VRMLScatterChart(ProgramContext& context)
    : FramedChartBuilder(context, kScatterFrame) {}

int VRMLScatterChart::ChartType() const {
    return kScatterChart;
}

void VRMLScatterChart::PreScaleData() {
    context_.primary.ScaleData(0, context_.definition->ChartHeight(), 0.1, 0.1);
}

void VRMLScatterChart::BuildChart() {
    PreScaleData();

    const WizardDriver& definition = *context_.definition;
    const int orientation = definition.ChartOrientation();
    const int seriesCount = SeriesCount(orientation, context_.primary);
    const int valueCount = PointCount(orientation, context_.primary);
    const double width = definition.ChartWidth();
    const double depth = definition.ChartDepth();
    const double step = width / (valueCount - 1);
    const double band = depth / (2 * seriesCount);

    units_.clear();
    std::vector<std::shared_ptr<const VrmlNode>> children;
    for (int i = 1; i <= seriesCount; ++i) {
        auto unit = std::make_shared<ScatterUnit>(context_);
        unit->SetIndex(i);
        units_.push_back(unit);
        children.push_back(std::move(unit));
    }
    BuildSlidingRows(children, step, width,
                     [depth, band](int i) { return depth - (i - 1) * band * 2 - band; });
    ReplaceGrid();
}

}  // namespace plotvane
