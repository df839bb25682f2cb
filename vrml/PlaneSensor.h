// A PlaneSensor that lets the viewer drag a series, and the ROUTE that feeds the dragged
// translation to the series' transform. With both y limits at 0 dragging is along x only.
#pragma once

#include <memory>
#include <string>

#include "vrml/SFVec3f.h"
#include "vrml/VrmlNode.h"

namespace plotvane {

class PlaneSensor : public VrmlNode {
  public:
    const std::shared_ptr<SFVec3f>& Offset() const { return offset_; }
    // A null pointer stands for a fresh zero vector.
    void SetOffset(std::shared_ptr<SFVec3f> offset);

    void SetXLimits(double minimum, double maximum) {
        minX_ = minimum;
        maxX_ = maximum;
    }
    void SetYLimits(double minimum, double maximum) {
        minY_ = minimum;
        maxY_ = maximum;
    }
    double MinX() const { return minX_; }
    double MaxX() const { return maxX_; }
    double MinY() const { return minY_; }
    double MaxY() const { return maxY_; }

    // DEF name of the node that receives the translation, e.g. "Transform3".
    const std::string& DestinationRoute() const { return destination_; }
    void SetDestinationRoute(std::string destination) { destination_ = std::move(destination); }

    // The number behind "DEF PlaneSensor" in the node's name.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    void Export(VrmlWriter& out) const override;
    void ExportRoute(VrmlWriter& out) const;

  private:
    std::shared_ptr<SFVec3f> offset_ = std::make_shared<SFVec3f>();
    double minX_ = 0;
    double minY_ = 0;
    double maxX_ = 0;
    double maxY_ = 0;
    std::string destination_;
    int index_ = 1;
};

}  // namespace plotvane
