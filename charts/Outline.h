// The black line set a unit draws over the edges of its faces, on the faces' own points.
//
//   ExportOutlineBegin(out, "Series1Coord");
//   ... the outline's index lines at 15 blanks ...
//   ExportOutlineEnd(out);
#pragma once

#include <string_view>

namespace plotvane {

class VrmlWriter;

// `coordName` is the DEF name of the faces' Coordinate node.
void ExportOutlineBegin(VrmlWriter& out, std::string_view coordName);
void ExportOutlineEnd(VrmlWriter& out);

}  // namespace plotvane
