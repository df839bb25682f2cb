// Everything that frames a chart: the line grid on the floor, the left wall and the back wall,
// the optional Y threshold marker, the scale labels along the three axes, the axis headers and
// the title. Positions follow from the chart's size and the shape of the primary data set.
#pragma once

#include "vrml/VrmlNode.h"

namespace plotvane {

struct ProgramContext;

class Grid : public VrmlNode {
  public:
    // Reads the chart definition, the primary data set and the preferences of `context` when it
    // is exported.
    explicit Grid(ProgramContext& context) : context_(context) {}

    // The number of equal value intervals up the Y axis.
    int YIntervalCount() const { return yIntervalCount_; }
    void SetYIntervalCount(int count) { yIntervalCount_ = count; }
    // The floor lines between series bands and at the data points.
    bool ShowBottomLines() const { return showBottomLines_; }
    void SetShowBottomLines(bool show) { showBottomLines_ = show; }

    // Fails the export when the data set has no series, fewer than two data points per series
    // (their spacing would divide by zero) or when YIntervalCount is below 1.
    void Export(VrmlWriter& out) const override;

  private:
    ProgramContext& context_;
    int yIntervalCount_ = 5;
    bool showBottomLines_ = true;
};

}  // namespace plotvane
