// The column chart: every series a row of boxes, one per data point, that can be dragged along
// x. Options 2 to 4 take each column's transparency and/or glow from the second data set.
#pragma once

#include <memory>
#include <vector>

#include "charts/BarUnit.h"
#include "charts/ChartBuilder.h"

namespace plotvane {

class VRMLBarChart : public FramedChartBuilder {
  public:
    explicit VRMLBarChart(const ChartWorkspace& workspace);

    int ChartType() const override;
    // The primary data set into 0 ... ChartHeight with a 10% top buffer; the second data set
    // into 0 ... 0.75.
    void PreScaleData() override;
    // Series i becomes unit i under transform i at z = D - (3i - 1) * s with s = D / (3n): the
    // front row is series 1, rows are s deep and 3s apart. Units are kept from build to build.
    void BuildChart() override;

    // Index 0 holds series 1.
    const std::vector<std::shared_ptr<BarUnit>>& Units() const { return units_; }

  private:
    std::vector<std::shared_ptr<BarUnit>> units_;
};

}  // namespace plotvane
