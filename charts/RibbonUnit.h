// One series of a ribbon chart: a band of fixed thickness hanging below the line of the series'
// values, `Width` deep along z, with a black outline along its edges, inside the series switch.
// The ribbon has four edges of V points each: top front, top back, bottom front, bottom back.
#pragma once

#include "charts/SeriesSlabUnit.h"

namespace plotvane {

class RibbonUnit : public SeriesSlabUnit {
  public:
    // Reads the chart definition and the primary data set of `workspace` when it is exported.
    explicit RibbonUnit(const ChartWorkspace& workspace)
        : SeriesSlabUnit(workspace, "ribbon", false) {}

    // Extent of the ribbon downwards, below the value line.
    double Thickness() const { return thickness_; }
    void SetThickness(double thickness) { thickness_ = thickness; }

  private:
    void ExportPoints(VrmlWriter& out, int v, double spacing) const override;
    void ExportFaceIndices(VrmlWriter& out, int v) const override;
    void ExportOutlineIndices(VrmlWriter& out, int v) const override;

    double thickness_ = 0.15;
};

}  // namespace plotvane
