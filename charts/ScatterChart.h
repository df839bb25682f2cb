// The scatter chart: every series a row of small solids at its values joined by a line, in its
// own depth band, draggable along x.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/ChartBuilder.h"
#include "charts/ScatterUnit.h"

namespace plotvane {

class VRMLScatterChart : public FramedChartBuilder {
  public:
    explicit VRMLScatterChart(const ChartWorkspace& workspace);

    int ChartType() const override;
    // The primary data set into 0 ... ChartHeight with 10% buffers below and above.
    void PreScaleData() override;
    // Series i becomes a new unit i under transform i at z = D - (i - 1) * 2b - b with
    // b = D / (2S): series 1 in the front band, series S in the back band.
    void BuildChart() override;

    // Index 0 holds series 1.
    const std::vector<std::shared_ptr<ScatterUnit>>& Units() const { return units_; }

  private:
    std::vector<std::shared_ptr<ScatterUnit>> units_;
};

}  // namespace plotvane
