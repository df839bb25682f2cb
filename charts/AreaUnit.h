// One series of an area chart: a slab whose top edge follows the series' values and whose
// bottom lies on the chart floor, `Width` deep along z, with a black outline, inside the series
// switch. The slab has 4m corners: the top edge at the front, the top edge at the back, the floor
// at the front and the floor at the back, m points each.
#pragma once

#include "charts/SeriesSlabUnit.h"

namespace plotvane {

class AreaUnit : public SeriesSlabUnit {
  public:
    // Reads the chart definition and the primary data set of `workspace` when it is exported.
    explicit AreaUnit(const ChartWorkspace& workspace) : SeriesSlabUnit(workspace, "area", true) {}

  private:
    void ExportPoints(VrmlWriter& out, int m, double spacing) const override;
    void ExportFaceIndices(VrmlWriter& out, int m) const override;
    void ExportOutlineIndices(VrmlWriter& out, int m) const override;
};

}  // namespace plotvane
