// The Background node: the sky in the chart's background colour.
#pragma once

#include <cstdint>

#include "vrml/VrmlNode.h"

namespace plotvane {

class Background : public VrmlNode {
  public:
    // `chartBackgroundColor` is a colour value (red in the low byte).
    explicit Background(std::int32_t chartBackgroundColor) : color_(chartBackgroundColor) {}

    void Export(VrmlWriter& out) const override;

  private:
    std::int32_t color_;
};

}  // namespace plotvane
