// What the area and ribbon units share: one series drawn as a solid over four edges of m points
// each, `Width` deep along z, in the series' appearance, with a black outline over the same
// points, all inside the series switch. Each unit gives its points and its face and outline
// indices.
#pragma once

#include "vrml/VrmlNode.h"

namespace plotvane {

struct ChartWorkspace;

class SeriesSlabUnit : public VrmlNode {
  public:
    // Extent of the solid along z.
    double Width() const { return width_; }
    void SetWidth(double width) { width_ = width; }
    // The series number, from 1.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    // The point count m, the spacing, the values and the series colour are taken at export time.
    void Export(VrmlWriter& out) const final;

  protected:
    // Reads the chart definition and the primary data set of `workspace` when it is exported.
    // `chartName` names the unit in its comment line ("area" for "# This is area chart unit
    // #1"); with `counterClockwise` the faces say "ccw TRUE".
    SeriesSlabUnit(const ChartWorkspace& workspace, const char* chartName, bool counterClockwise)
        : workspace_(workspace), chartName_(chartName), counterClockwise_(counterClockwise) {}

    virtual void ExportPoints(VrmlWriter& out, int m, double spacing) const = 0;
    virtual void ExportFaceIndices(VrmlWriter& out, int m) const = 0;
    virtual void ExportOutlineIndices(VrmlWriter& out, int m) const = 0;

    // Value k (from 1) of the series.
    double ValueAt(int k) const;

    const ChartWorkspace& workspace_;
    double width_ = 1;
    int index_ = 0;

  private:
    const char* chartName_;
    bool counterClockwise_;
};

}  // namespace plotvane
