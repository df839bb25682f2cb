/*
 * Gives the lobster buoy chart its type number, a scatter unit for each series row, and row depths
 * that centre each row in an equal band.
 */
#include "charts/LobsterBayChart.h"

#include "charts/ChartWorkspace.h"
#include "charts/ScatterUnit.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"

namespace plotvane {

int VRMLLobsterBayChart::ChartType() const {
    return kLobsterBuoyChart;
}

// The buoy unit takes no size from the number of series; only its index is set.
std::shared_ptr<const VrmlNode> VRMLLobsterBayChart::MakeRowUnit(int i, int /*series*/) const {
    auto unit = std::make_shared<ScatterUnit>(workspace_);
    unit->SetIndex(i);
    return unit;
}

double VRMLLobsterBayChart::RowDepth(int i, int series) const {
    const double depth = workspace_.Definition().ChartDepth();
    const double b = depth / (2 * series);
    // For example, depth 8 with 2 series gives b = 2: series 1 stands at 8 - 0 - 2 = 6 and series
    // 2 at 8 - 4 - 2 = 2.
    return depth - (i - 1) * b * 2 - b;
}

}  // namespace plotvane
