// One series of a column chart: a box per data point standing on the floor, as tall as the
// scaled value, with a black outline, inside the series switch. The fog city chart draws its
// city with the same unit.
#pragma once

#include "vrml/VrmlNode.h"

namespace plotvane {

struct ChartWorkspace;

class BarUnit : public VrmlNode {
  public:
    // Reads the chart definition and the data sets of `workspace` when it is exported.
    explicit BarUnit(const ChartWorkspace& workspace) : workspace_(workspace) {}

    // Size of each column along x and along z.
    double Width() const { return width_; }
    void SetWidth(double width) { width_ = width; }
    double Depth() const { return depth_; }
    void SetDepth(double depth) { depth_ = depth; }
    // The series number, from 1.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    // The point count, the spacing, the values and the series colour are taken at export time.
    // In a column chart whose option maps the second data set, each column's glow and/or
    // transparency come from the second data set; otherwise all columns share the series'
    // appearance.
    void Export(VrmlWriter& out) const override;

  private:
    struct State;

    void ExportPoints(VrmlWriter& out, const State& s, int j) const;
    void ExportFaceIndices(VrmlWriter& out) const;
    void ExportOutline(VrmlWriter& out, int j) const;
    void ExportOutlineIndices(VrmlWriter& out) const;
    void ExportAppearance(VrmlWriter& out, const State& s, int j) const;
    void ExportMappedAppearance(VrmlWriter& out, const State& s, int j, bool glow,
                                bool transparency) const;

    const ChartWorkspace& workspace_;
    double width_ = 1;
    double depth_ = 1;
    int index_ = 0;
};

}  // namespace plotvane
