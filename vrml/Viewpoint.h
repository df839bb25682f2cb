// The fourteen predefined viewpoints of a chart world of width W, height H and depth D. The first
// is the view the world opens with; the descriptions are the keys the chart window selects views
// by.
#pragma once

#include "vrml/VrmlNode.h"

namespace plotvane {

class Viewpoint : public VrmlNode {
  public:
    Viewpoint(double width, double height, double depth)
        : width_(width), height_(height), depth_(depth) {}

    void Export(VrmlWriter& out) const override;

  private:
    double width_;
    double height_;
    double depth_;
};

}  // namespace plotvane
