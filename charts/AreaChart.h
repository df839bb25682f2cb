// The area chart: every series a slab whose top follows its values down to the floor, in its own
// depth band, draggable along x.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/AreaUnit.h"
#include "charts/ChartBuilder.h"

namespace plotvane {

class VRMLAreaChart : public FramedChartBuilder {
  public:
    explicit VRMLAreaChart(const ChartWorkspace& workspace);

    int ChartType() const override;
    // The primary data set into 0 ... ChartHeight with 10% buffers below and above.
    void PreScaleData() override;
    // Series i becomes a new unit i, s = D / (3n) thick, under transform i at
    // z = D - (3i - 1) * s: series 1 at the front, rows 3s apart.
    void BuildChart() override;

    // Index 0 holds series 1.
    const std::vector<std::shared_ptr<AreaUnit>>& Units() const { return units_; }

  private:
    std::vector<std::shared_ptr<AreaUnit>> units_;
};

}  // namespace plotvane
