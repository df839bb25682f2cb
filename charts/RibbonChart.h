// The ribbon chart: every series a band that follows its values, hanging a fixed thickness below
// them, in its own depth band, draggable along x.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/ChartBuilder.h"
#include "charts/RibbonUnit.h"

namespace plotvane {

class VRMLRibbonChart : public FramedChartBuilder {
  public:
    explicit VRMLRibbonChart(const ChartWorkspace& workspace);

    int ChartType() const override;
    // The primary data set into 0 ... ChartHeight with 10% buffers below and above.
    void PreScaleData() override;
    // Series i becomes unit i, f = D / (3S) deep, under transform i at z = D - (3i - 1) * f:
    // series 1 at the front, each ribbon in the middle third of its band. Units are kept from
    // build to build (their thickness with them).
    void BuildChart() override;

    // Index 0 holds series 1.
    const std::vector<std::shared_ptr<RibbonUnit>>& Units() const { return units_; }

  private:
    std::vector<std::shared_ptr<RibbonUnit>> units_;
};

}  // namespace plotvane
