// The Switch a series unit wraps its shapes in. The chart window hides and shows a series by
// setting whichChoice of "ShapeSwitch" + the series number: choice 0 is an empty group, choice 1
// (the starting choice) holds the series.
//
//   ExportSeriesSwitchBegin(out, index);
//   ... the unit's shapes at 6 blanks ...
//   ExportSeriesSwitchEnd(out);
#pragma once

namespace plotvane {

class VrmlWriter;

void ExportSeriesSwitchBegin(VrmlWriter& out, int index);
void ExportSeriesSwitchEnd(VrmlWriter& out);

}  // namespace plotvane
