// The tank farm: every data position (a data row when series are columns) a cylindrical tank in
// a near-square grid on the floor, each tank a pie of the series' values at that position.
// Tanks stand ChartHeight / 3 tall, or follow the positions' totals in the primary data set
// ("Height Percent") or in the second data set ("Height 2nd Data"). The grid draws no floor
// lines; nothing can be dragged.
#pragma once

#include <memory>
#include <vector>

#include "charts/ChartBuilder.h"
#include "charts/PieFarmUnit.h"

namespace plotvane {

// The tank farm's options, as CurSubChartType numbers them.
enum TankFarmOption : int {
    kTankStandard = 0,
    kTankHeightPercent = 1,
    kTankHeightSecondData = 2,
};

// How many rows and columns of cells hold `tanks` tanks: q = the nearest whole number to the
// square root of `tanks`, then one row or one column more or less as the count needs.
struct TankGrid {
    int rows = 0;
    int columns = 0;
};
TankGrid TankGridFor(int tanks);

class VRMLPieFarmChart : public FramedChartBuilder {
  public:
    explicit VRMLPieFarmChart(const ChartWorkspace& workspace);

    int ChartType() const override;
    // Both data sets into 0 ... 1 without buffers.
    void PreScaleData() override;
    // Tank t under transform t, centred in its cell; the cells fill left to right, the rows
    // from the back. Under "Height 2nd Data" a second data set with a different number of
    // positions gives as many tanks as both have, and the user is told.
    void BuildChart() override;

    // Index 0 holds tank 1.
    const std::vector<std::shared_ptr<PieFarmUnit>>& Units() const { return units_; }
    TankGrid Layout() const { return grid_; }

  protected:
    std::string ExportProblem() const override;
    // No more tanks than the data has positions.
    bool BuiltForTheData() const override;

  private:
    std::vector<std::shared_ptr<PieFarmUnit>> units_;
    TankGrid grid_;
};

}  // namespace plotvane
