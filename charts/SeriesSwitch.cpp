#include "charts/SeriesSwitch.h"

#include "vrml/VrmlWriter.h"

namespace plotvane {

void ExportSeriesSwitchBegin(VrmlWriter& out, int index) {
    out.Line(3, "DEF ShapeSwitch", index, " Switch {");
    out.Line(6, "whichChoice 1");
    out.Line(9, "choice [");
    out.Line(12, "Group {");
    out.Line(15, "children [ ]");
    out.Line(12, "}");
    out.Line(0, " ");
    out.Line(12, "Group {");
    out.Line(15, "children [");
}

void ExportSeriesSwitchEnd(VrmlWriter& out) {
    out.Line(12, "]");
    out.Line(9, "}");
    out.Line(6, "]");
    out.Line(3, "}");
}

}  // namespace plotvane
