#include "charts/Outline.h"

#include "vrml/VrmlWriter.h"

namespace plotvane {

void ExportOutlineBegin(VrmlWriter& out, std::string_view coordName) {
    out.Line(6, "Shape {");
    out.Line(9, "appearance Appearance {");
    out.Line(12, "material Material {");
    out.Line(15, "diffuseColor 0 0 0");
    out.Line(12, "}");
    out.Line(9, "}");
    out.Line(9, "geometry IndexedLineSet {");
    out.Line(12, "coord USE ", coordName);
    out.Line(12, "coordIndex [");
}

void ExportOutlineEnd(VrmlWriter& out) {
    out.Line(12, "]");
    out.Line(9, "}");
    out.Line(6, "}");
}

}  // namespace plotvane
