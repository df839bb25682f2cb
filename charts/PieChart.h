// The pie chart: every series a slice of one solid pie, its angle the series' share of the data
// total. Each slice can be lifted by dragging, carries its name at the rim and, with "With
// Percent", its share; the title floats above the pie. Options 3 to 6 take each slice's glow,
// transparency or height from the series' share of the second data set.
#pragma once

#include <memory>
#include <vector>

#include "charts/ChartBuilder.h"
#include "charts/PieUnit.h"

namespace plotvane {

class VRMLPieChart : public FramedChartBuilder {
  public:
    explicit VRMLPieChart(const ChartWorkspace& workspace);

    int ChartType() const override;
    // The pie takes the values as they are: nothing is scaled.
    void PreScaleData() override;
    // Slice i is unit i under transform i, turned to the sum of the angles before it; all slice
    // transforms stand in the chart transform (number n + 1) on the pie's axis. With a legend,
    // the legend has a transform of its own (number n + 2).
    void BuildChart() override;

    // Index 0 holds series 1.
    const std::vector<std::shared_ptr<PieUnit>>& Units() const { return units_; }
    const std::shared_ptr<Transform>& ChartTransform() const { return chartTransform_; }
    // Null when the chart was built without a legend.
    const std::shared_ptr<Transform>& LegendTransform() const { return legendTransform_; }

  protected:
    void ExportChartNodes(VrmlWriter& out) const override;
    // The legend transform when the definition shows a legend, then the title. No grid.
    void ExportFraming(VrmlWriter& out) const override;
    // Refuses data that total 0 (no slice angles), and under the options that map the second
    // data set a second set that totals 0.
    std::string ExportProblem() const override;

  private:
    // Nothing when the title is blank.
    void ExportTitle(VrmlWriter& out) const;

    std::vector<std::shared_ptr<PieUnit>> units_;
    std::shared_ptr<Transform> chartTransform_;
    std::shared_ptr<Transform> legendTransform_;
};

}  // namespace plotvane
