#include "charts/RibbonChart.h"

#include "app/ProgramContext.h"
#include "vrml/DataNames.h"
#include "wizard/ChartCatalog.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

namespace {

// One empty line between the group and the routes.
constexpr WorldFrameStyle kRibbonFrame{
    .listSeries = true, .emptyLinesAfterGroup = 1, .routes = true};

}  // namespace

VRMLRibbonChart::VRMLRibbonChart(ProgramContext& context)
    : FramedChartBuilder(context, kRibbonFrame) {}

int VRMLRibbonChart::ChartType() const {
    return kRibbonChart;
}

void VRMLRibbonChart::PreScaleData() {
    context_.primary.ScaleData(0, context_.definition->ChartHeight(), 0.1, 0.1);
}

void VRMLRibbonChart::BuildChart() {
    PreScaleData();

    const WizardDriver& definition = *context_.definition;
    const int orientation = definition.ChartOrientation();
    const int seriesCount = SeriesCount(orientation, context_.primary);
    const int valueCount = PointCount(orientation, context_.primary);
    const double width = definition.ChartWidth();
    const double depth = definition.ChartDepth();
    const double step = width / (valueCount - 1);
    const double band = depth / (3 * seriesCount);

    units_.resize(static_cast<std::size_t>(seriesCount));
    std::vector<std::shared_ptr<const VrmlNode>> children;
    for (int i = 1; i <= seriesCount; ++i) {
        auto& unit = units_[static_cast<std::size_t>(i - 1)];
        if (!unit) {
            unit = std::make_shared<RibbonUnit>(context_);
        }
        unit->SetWidth(band);
        unit->SetIndex(i);
        children.push_back(unit);
    }
    BuildSlidingRows(children, step, width, [depth, band](int i) {
        return depth - (band + ((i - 1) * band * 2 + i * band));
    });
    ReplaceGrid();
}

}  // namespace plotvane
