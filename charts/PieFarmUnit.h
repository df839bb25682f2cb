// One tank of a tank farm: a cylinder whose slices are the series' values at one data position,
// each slice its share of the position's total, with the tank's name on a label above its
// front rim, inside a switch named after the tank.
#pragma once

#include "vrml/VrmlNode.h"

namespace plotvane {

struct ChartWorkspace;

class PieFarmUnit : public VrmlNode {
  public:
    // Reads the chart definition and the primary data set of `workspace` when it is exported.
    explicit PieFarmUnit(const ChartWorkspace& workspace) : workspace_(workspace) {}

    // The height of the tank along y.
    double Width() const { return width_; }
    void SetWidth(double width) { width_ = width; }
    double Radius() const { return radius_; }
    void SetRadius(double radius) { radius_ = radius; }
    // The tank number, from 1: a data row when series are columns, else a data column.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    // Arc segments for a full turn. The export always draws with 100.
    int Resolution() const { return resolution_; }
    void SetResolution(int resolution) { resolution_ = resolution; }

    // A slice of 0 is left out. Fails the export when the tank's values total 0, as its slices
    // would have no angle.
    void Export(VrmlWriter& out) const override;

  private:
    struct State;

    // Returns the slice's angle.
    double ExportSlice(VrmlWriter& out, const State& s, int series) const;
    void ExportLabel(VrmlWriter& out) const;

    const ChartWorkspace& workspace_;
    double width_ = 3.5;
    double radius_ = 3.5;
    int index_ = 0;
    int resolution_ = 100;
};

}  // namespace plotvane
