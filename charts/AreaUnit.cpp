#include "charts/AreaUnit.h"

#include <string>

#include "app/ProgramContext.h"
#include "charts/CornerList.h"
#include "charts/SeriesSwitch.h"
#include "vrml/DataNames.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

void AreaUnit::Export(VrmlWriter& out) const {
    const WizardDriver& definition = *context_.definition;
    const int m = PointCount(definition.ChartOrientation(), context_.primary);
    const double spacing = definition.ChartWidth() / (m - 1);
    const RGBTriple color = ColorToRGB(definition.SeriesColor(index_));

    ExportSeriesSwitchBegin(out, index_);
    out.Line(6, "# This is area chart unit #", index_);
    out.Line(6, "Shape {");
    out.Line(9, "appearance DEF Series", index_, "Appearance Appearance {");
    out.Line(12, "material DEF Series", index_, "Material Material {");
    out.Line(15, "diffuseColor ", color);
    if (const float glow = definition.SeriesGlow(index_); glow > 0) {
        out.Line(15, "emissiveColor ", glow, " ", glow, " ", glow);
    }
    if (const float transparency = definition.SeriesTransparency(index_); transparency > 0) {
        out.Line(15, "transparency ", transparency);
    }
    out.Line(12, "}");
    out.Line(9, "}");
    out.Line(9, "geometry IndexedFaceSet {");
    out.Line(12, "coord DEF Series", index_, "Coord Coordinate {");
    out.Line(15, "point [");
    ExportPoints(out, m, spacing);
    out.Line(15, "]");
    out.Line(12, "}");
    out.Line(12, "coordIndex [");
    ExportFaceIndices(out, m);
    out.Line(12, "]");
    out.Line(12, "ccw TRUE");
    out.Line(12, "convex FALSE");
    out.Line(12, "solid FALSE");
    out.Line(9, "}");
    out.Line(6, "}");
    ExportOutline(out, m);
    ExportSeriesSwitchEnd(out);
}

void AreaUnit::ExportPoints(VrmlWriter& out, int m, double spacing) const {
    const int orientation = context_.definition->ChartOrientation();
    const DataCollection& data = context_.primary;
    auto value = [&](int v) {
        return orientation == 1 ? data.DataAt(v, index_) : data.DataAt(index_, v);
    };
    // Runs 0 and 1: the top edge at the front and at the back; runs 2 and 3: the floor.
    for (int run = 0; run < 4; ++run) {
        const double z = (run % 2) * width_;
        double x = 0;
        for (int v = 1; v <= m; ++v) {
            if (run < 2) {
                out.Line(18, x, " ", value(v), " ", z, ",");
            } else {
                out.Line(18, x, " ", "0 ", z, ",");
            }
            x += spacing;
        }
    }
}

void AreaUnit::ExportFaceIndices(VrmlWriter& out, int m) const {
    for (int i = 0; i <= m - 2; ++i) {  // front
        out.Line(15, CornerList({i, i + 1, 2 * m + i + 1, 2 * m + i}), "-1, ");
    }
    for (int i = m; i <= 2 * m - 2; ++i) {  // back
        out.Line(15, CornerList({i + 1, i, 2 * m + i, 2 * m + i + 1}), "-1, ");
    }
    for (int i = 0; i <= m - 2; ++i) {  // top
        out.Line(15, CornerList({i, m + i, m + i + 1, i + 1}), "-1, ");
    }
    out.Line(15, CornerList({0, 2 * m, 3 * m, m}), "-1, ");                      // left end
    out.Line(15, CornerList({2 * m - 1, 4 * m - 1, 3 * m - 1, m - 1}), "-1, ");  // right end
    // The floor closes the list, without an end marker.
    out.Line(15, 2 * m, ", ", 3 * m - 1, ", ", 4 * m - 1, ", ", 3 * m);
}

void AreaUnit::ExportOutline(VrmlWriter& out, int m) const {
    out.Line(6, "Shape {");
    out.Line(9, "appearance Appearance {");
    out.Line(12, "material Material {");
    out.Line(15, "diffuseColor 0 0 0");
    out.Line(12, "}");
    out.Line(9, "}");
    out.Line(9, "geometry IndexedLineSet {");
    out.Line(12, "coord USE Series", index_, "Coord");
    out.Line(12, "coordIndex [");
    ExportOutlineIndices(out, m);
    out.Line(12, "]");
    out.Line(9, "}");
    out.Line(6, "}");
}

void AreaUnit::ExportOutlineIndices(VrmlWriter& out, int m) const {
    // Front: along the floor to the right, up, back along the top edge, down to the start.
    std::string front = CornerList({2 * m, 3 * m - 1});
    for (int p = m - 1; p >= 0; --p) {
        front += CornerList({p});
    }
    out.Line(15, front, CornerList({2 * m}), "-1, ");
    // Back: the same round at the back layer, the other way.
    std::string back = CornerList({4 * m - 1, 3 * m});
    for (int p = m; p <= 2 * m - 1; ++p) {
        back += CornerList({p});
    }
    out.Line(15, back, CornerList({4 * m - 1}), "-1, ");
    for (int t = 0; t <= m - 1; ++t) {  // across the top at every data point
        out.Line(15, CornerList({t, m + t}), "-1, ");
    }
    out.Line(15, CornerList({2 * m, 3 * m}), "-1, ");          // floor, left end
    out.Line(15, CornerList({3 * m - 1, 4 * m - 1}), "-1, ");  // floor, right end
}

}  // namespace plotvane
