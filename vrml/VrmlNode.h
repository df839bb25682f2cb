// Anything that writes a piece of a world: plane sensors, transforms, series units, the legend.
// A transform holds its children through this interface, so any writer can be a child.
#pragma once

namespace plotvane {

class VrmlWriter;

class VrmlNode {
  public:
    virtual ~VrmlNode() = default;
    // Appends the node's lines. Exporting changes nothing in the node.
    virtual void Export(VrmlWriter& out) const = 0;
};

}  // namespace plotvane
