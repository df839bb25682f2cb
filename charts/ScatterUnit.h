// One series of a scatter chart: a small solid at every value, all of the series' shape
// (sphere, cone, cylinder or box by series number), inside the series switch. In a scatter chart
// a line joins the values; in a lobster buoy chart each value hangs on an anchor line down to
// the floor instead.
#pragma once

#include "vrml/VrmlNode.h"

namespace plotvane {

struct ChartWorkspace;

class ScatterUnit : public VrmlNode {
  public:
    // Reads the chart definition and the primary data set of `workspace` when it is exported.
    explicit ScatterUnit(const ChartWorkspace& workspace) : workspace_(workspace) {}

    // The series number, from 1. It also picks the marker shape: series 1, 5, 9 ... spheres,
    // 2, 6, 10 ... cones, 3, 7, 11 ... cylinders, 4, 8, 12 ... boxes.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    // The value count, the spacing, the values, the marker sizes and the series colour are taken
    // at export time; the current chart type chooses between the connecting line and the anchor
    // lines.
    void Export(VrmlWriter& out) const override;

  private:
    struct State;

    void ExportMarkers(VrmlWriter& out, const State& s) const;
    void ExportMarkerGeometry(VrmlWriter& out, int k) const;
    void ExportConnectingLine(VrmlWriter& out, const State& s) const;
    void ExportAnchorLines(VrmlWriter& out, const State& s) const;
    void ExportLineAppearance(VrmlWriter& out, const State& s) const;

    const ChartWorkspace& workspace_;
    int index_ = 1;
};

}  // namespace plotvane
