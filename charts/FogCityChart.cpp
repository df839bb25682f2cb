/*
 * Gives the fog city chart its type number and lays out its rows. Each series gets a column unit
 * of size e, and its row stands in the middle third of its own depth band.
 */
#include "charts/FogCityChart.h"

#include "charts/BarUnit.h"
#include "charts/ChartWorkspace.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"

namespace plotvane {

int VRMLFogCityChart::ChartType() const {
    return kFogCityChart;
}

std::shared_ptr<const VrmlNode> VRMLFogCityChart::MakeRowUnit(int i, int series) const {
    const double e = workspace_.Definition().ChartDepth() / (3 * series);
    auto unit = std::make_shared<BarUnit>(workspace_);
    unit->SetWidth(e);
    unit->SetDepth(e);
    unit->SetIndex(i);
    return unit;
}

double VRMLFogCityChart::RowDepth(int i, int series) const {
    const double depth = workspace_.Definition().ChartDepth();
    const double e = depth / (3 * series);
    // For example, depth 9 with 3 series gives e = 1: series 1 stands at 9 - (1 + 0 + 1) = 7 and
    // series 2 at 9 - (1 + 2 + 2) = 4.
    return depth - (e + ((i - 1) * e * 2 + i * e));
}

}  // namespace plotvane
