// The fog city chart: every series a row of columns as the column chart draws them in its
// simple look, under a translucent sheet of fog that rests on the column tops or shows the
// second data set over them.
#pragma once

#include "charts/OverlaidSheetChart.h"

namespace plotvane {

class VRMLFogCityChart : public OverlaidSheetChart {
  public:
    explicit VRMLFogCityChart(const ChartWorkspace& workspace) : OverlaidSheetChart(workspace) {}

    int ChartType() const override;

  protected:
    // Series i owns a depth band of 3e (e = depth / (3S)), its columns e wide and deep in the
    // band's middle third: its row stands at depth - (3i - 1)e, series 1 at the front.
    std::shared_ptr<const VrmlNode> MakeRowUnit(int i, int series) const override;
    double RowDepth(int i, int series) const override;
};

}  // namespace plotvane
