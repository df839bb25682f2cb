// One series of an area chart: a slab whose top edge follows the series' values and whose
// bottom lies on the chart floor, `Width` deep along z, with a black outline, inside the series
// switch.
#pragma once

#include "vrml/VrmlNode.h"

namespace plotvane {

struct ProgramContext;

class AreaUnit : public VrmlNode {
  public:
    // Reads the chart definition and the primary data set of `context` when it is exported.
    explicit AreaUnit(ProgramContext& context) : context_(context) {}

    // Thickness of the slab along z.
    double Width() const { return width_; }
    void SetWidth(double width) { width_ = width; }
    // The series number, from 1.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    // The point count m, the spacing, the values and the series colour are taken at export time.
    // The slab has 4m corners: the top edge at the front, the top edge at the back, the floor at
    // the front and the floor at the back, m points each.
    void Export(VrmlWriter& out) const override;

  private:
    void ExportPoints(VrmlWriter& out, int m, double spacing) const;
    void ExportFaceIndices(VrmlWriter& out, int m) const;
    void ExportOutline(VrmlWriter& out, int m) const;
    void ExportOutlineIndices(VrmlWriter& out, int m) const;

    ProgramContext& context_;
    double width_ = 1;
    int index_ = 0;
};

}  // namespace plotvane
