// The legend panel: every named series next to a small box in its colour, glow and
// transparency, beside the chart in a billboard that turns it towards the viewer.
#pragma once

#include "vrml/VrmlNode.h"

namespace plotvane {

class DataCollection;
struct ChartDefinition;

class Legend : public VrmlNode {
  public:
    // The legend of the chart of `definition` over the primary data set `data`; both are read
    // when it is exported.
    Legend(const ChartDefinition& definition, DataCollection& data)
        : definition_(definition), data_(data) {}

    // A series without a description and without a data name gets no entry; the entries after
    // it close up. Fails the export with fewer than two data points per series (the legend's
    // place beside the chart divides by the number of spaces between them).
    void Export(VrmlWriter& out) const override;

  private:
    const ChartDefinition& definition_;
    DataCollection& data_;
};

}  // namespace plotvane
