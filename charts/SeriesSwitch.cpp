/*
 * Opens and closes the per-series Switch at 3 blanks, naming it with NodeName from "ShapeSwitch"
 * and the series number.
 */
#include "charts/SeriesSwitch.h"

#include "vrml/ShapeNodes.h"
#include "vrml/VRMLDef.h"

namespace plotvane {

void ExportSeriesSwitchBegin(VrmlWriter& out, int index) {
    ExportSwitchBegin(out, 3, {.def = NodeName("ShapeSwitch", index)});
}

void ExportSeriesSwitchEnd(VrmlWriter& out) {
    ExportSwitchEnd(out, 3, {});
}

}  // namespace plotvane
