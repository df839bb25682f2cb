// One series of a ribbon chart: a band of fixed thickness hanging below the line of the series'
// values, `Width` deep along z, with a black outline along its edges, inside the series switch.
#pragma once

#include "vrml/VrmlNode.h"

namespace plotvane {

struct ProgramContext;

class RibbonUnit : public VrmlNode {
  public:
    // Reads the chart definition and the primary data set of `context` when it is exported.
    explicit RibbonUnit(ProgramContext& context) : context_(context) {}

    // Extent of the ribbon along z.
    double Width() const { return width_; }
    void SetWidth(double width) { width_ = width; }
    // Extent of the ribbon downwards, below the value line.
    double Thickness() const { return thickness_; }
    void SetThickness(double thickness) { thickness_ = thickness; }
    // The series number, from 1.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    // The value count V, the spacing, the values and the series colour are taken at export time.
    // The ribbon has four edges of V points each: top front, top back, bottom front, bottom back.
    void Export(VrmlWriter& out) const override;

  private:
    void ExportPoints(VrmlWriter& out, int v, double spacing) const;
    void ExportFaceIndices(VrmlWriter& out, int v) const;
    void ExportOutline(VrmlWriter& out, int v) const;
    void ExportOutlineIndices(VrmlWriter& out, int v) const;

    ProgramContext& context_;
    double width_ = 1.0;
    double thickness_ = 0.15;
    int index_ = 0;
};

}  // namespace plotvane
