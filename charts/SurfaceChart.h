// The surface chart: the whole primary data set as one sheet over the floor, series along z and
// values along x. Its options choose wires only, a plain sheet, or per-vertex colours from the
// series colours or from 12-step palettes by the height of either data set.
//
// The dual surface chart draws the second data set as a second sheet in the same space, both on
// one common scale.
#pragma once

#include <memory>

#include "charts/ChartBuilder.h"
#include "charts/SurfaceUnit.h"

namespace plotvane {

class VRMLSurfaceChart : public FramedChartBuilder {
  public:
    explicit VRMLSurfaceChart(const ChartWorkspace& workspace);

    int ChartType() const override;
    // Each data set on its own into 0 ... ChartHeight with a 10% buffer below and above.
    void PreScaleData() override;
    // One transform at (x step / 2, 0, depth / (2S)) holding the sheet.
    void BuildChart() override;

    const std::shared_ptr<SurfaceUnit>& Unit() const { return unit_; }

  protected:
    VRMLSurfaceChart(const ChartWorkspace& workspace, bool dual);
    std::string ExportProblem() const override;
    // The primary data set has the shape it had at the last build.
    bool BuiltForTheData() const override;

  private:
    bool dual_ = false;
    std::shared_ptr<SurfaceUnit> unit_;
    std::shared_ptr<SurfaceUnit> secondUnit_;
    // The primary's shape at the last build: series and values per series.
    int builtSeries_ = 0;
    int builtValues_ = 0;
};

class VRMLDualSurfaceChart : public VRMLSurfaceChart {
  public:
    explicit VRMLDualSurfaceChart(const ChartWorkspace& workspace);

    int ChartType() const override;
    // Both data sets into 0 ... ChartHeight on their common raw range.
    void PreScaleData() override;
};

}  // namespace plotvane
