// The lobster buoy chart: every series a row of buoys, each hanging on an anchor line down to the
// floor, under a sheet of water that lies at the buoys' heights or shows the second data set.
#pragma once

#include "charts/OverlaidSheetChart.h"

namespace plotvane {

class VRMLLobsterBayChart : public OverlaidSheetChart {
  public:
    explicit VRMLLobsterBayChart(const ChartWorkspace& workspace) : OverlaidSheetChart(workspace) {}

    int ChartType() const override;

  protected:
    // Series i stands in the middle of its depth band of 2b (b = depth / (2S)): at
    // depth - (i - 1) * 2b - b, series 1 at the front.
    std::shared_ptr<const VrmlNode> MakeRowUnit(int i, int series) const override;
    double RowDepth(int i, int series) const override;
};

}  // namespace plotvane
