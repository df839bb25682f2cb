// The legend panel: every named series next to a small box in its colour, glow and
// transparency, beside the chart in a billboard that turns it towards the viewer.
#pragma once

#include "vrml/VrmlNode.h"

namespace plotvane {

struct ProgramContext;

class Legend : public VrmlNode {
  public:
    // Reads the chart definition and the primary data set of `context` when it is exported.
    explicit Legend(ProgramContext& context) : context_(context) {}

    // A series without a description and without a data name gets no entry; the entries after
    // it close up. Fails the export with fewer than two data points per series (the legend's
    // place beside the chart divides by the number of spaces between them).
    void Export(VrmlWriter& out) const override;

  private:
    ProgramContext& context_;
};

}  // namespace plotvane
