// The charts that lay a sheet over rows of series units: the fog city chart (columns under fog)
// and the lobster buoy chart (buoys under water). Series i is a row of its unit under transform
// i; after the rows comes the sheet's transform. The sheet shows the primary data set, each data
// set scaled on its own, or under the second option the second data set, both data sets scaled
// on one common range.
//
// None of the transforms carries an index of its own, so all of them are named "Transform1", and
// there are no plane sensors and no routes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "charts/ChartBuilder.h"
#include "charts/SurfaceUnit.h"
#include "vrml/Transform.h"

namespace plotvane {

class OverlaidSheetChart : public FramedChartBuilder {
  public:
    void PreScaleData() override;
    void BuildChart() override;

    // What the last BuildChart made; index 0 holds series 1.
    const std::vector<std::shared_ptr<const VrmlNode>>& RowUnits() const { return units_; }
    const std::shared_ptr<Transform>& SheetTransform() const { return sheetTransform_; }
    const std::shared_ptr<SurfaceUnit>& SheetUnit() const { return sheetUnit_; }

  protected:
    explicit OverlaidSheetChart(const ChartWorkspace& workspace);

    // The unit of series i (from 1) for a chart of `series` rows, and the depth of its row.
    virtual std::shared_ptr<const VrmlNode> MakeRowUnit(int i, int series) const = 0;
    virtual double RowDepth(int i, int series) const = 0;

    void ExportChartNodes(VrmlWriter& out) const override;
    std::string ExportProblem() const override;
    // The primary data set has the shape it had at the last build.
    bool BuiltForTheData() const override;

  private:
    // The option that draws the second data set.
    bool SheetShowsSecondData() const;

    std::vector<std::shared_ptr<const VrmlNode>> units_;
    std::shared_ptr<Transform> sheetTransform_;
    std::shared_ptr<SurfaceUnit> sheetUnit_;
    int builtSeries_ = 0;
    int builtValues_ = 0;
};

}  // namespace plotvane
