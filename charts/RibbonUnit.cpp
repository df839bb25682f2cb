#include "charts/RibbonUnit.h"

#include <string>

#include "app/ProgramContext.h"
#include "charts/CornerList.h"
#include "charts/SeriesSwitch.h"
#include "vrml/DataNames.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

void RibbonUnit::Export(VrmlWriter& out) const {
    const WizardDriver& definition = *context_.definition;
    const int v = PointCount(definition.ChartOrientation(), context_.primary);
    const double spacing = definition.ChartWidth() / (v - 1);
    const RGBTriple color = ColorToRGB(definition.SeriesColor(index_));

    ExportSeriesSwitchBegin(out, index_);
    out.Line(6, "# This is ribbon chart unit #", index_);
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
    ExportPoints(out, v, spacing);
    out.Line(15, "]");
    out.Line(12, "}");
    out.Line(12, "coordIndex [");
    ExportFaceIndices(out, v);
    out.Line(12, "]");
    out.Line(12, "convex FALSE");
    out.Line(12, "solid FALSE");
    out.Line(9, "}");
    out.Line(6, "}");
    ExportOutline(out, v);
    ExportSeriesSwitchEnd(out);
}

void RibbonUnit::ExportPoints(VrmlWriter& out, int v, double spacing) const {
    const int orientation = context_.definition->ChartOrientation();
    const DataCollection& data = context_.primary;
    auto value = [&](int k) {
        return orientation == 1 ? data.DataAt(k, index_) : data.DataAt(index_, k);
    };
    // Layers 0 and 1 are the top edge at the front and at the back, 2 and 3 the bottom edge.
    for (int layer = 0; layer < 4; ++layer) {
        const int down = layer / 2;
        const int back = layer % 2;
        double x = 0;
        for (int k = 1; k <= v; ++k) {
            out.Line(18, x, " ", value(k) - down * thickness_, " ", back * width_, ",");
            x += spacing;
        }
    }
}

void RibbonUnit::ExportFaceIndices(VrmlWriter& out, int v) const {
    for (int i = 0; i <= v - 2; ++i) {  // top
        out.Line(15, CornerList({i, i + 1, v + i + 1, v + i}), "-1, ");
    }
    for (int i = 2 * v; i <= 3 * v - 2; ++i) {  // bottom
        out.Line(15, CornerList({i, i + 1, v + i + 1, v + i}), "-1, ");
    }
    for (int i = v; i <= 2 * v - 2; ++i) {  // back
        out.Line(15, CornerList({i + 1, i, 2 * v + i, 2 * v + i + 1}), "-1, ");
    }
    for (int i = 0; i <= v - 2; ++i) {  // front
        out.Line(15, CornerList({i, i + 1, 2 * v + i + 1, 2 * v + i}), "-1, ");
    }
    out.Line(15, CornerList({v, 0, 2 * v, 3 * v}), "-1, ");  // start cap
    // The end cap closes the list, without an end marker.
    out.Line(15, v - 1, ", ", 2 * v - 1, ", ", 4 * v - 1, ", ", 3 * v - 1);
}

void RibbonUnit::ExportOutline(VrmlWriter& out, int v) const {
    out.Line(6, "Shape {");
    out.Line(9, "appearance Appearance {");
    out.Line(12, "material Material {");
    out.Line(15, "diffuseColor 0 0 0");
    out.Line(12, "}");
    out.Line(9, "}");
    out.Line(9, "geometry IndexedLineSet {");
    out.Line(12, "coord USE Series", index_, "Coord");
    out.Line(12, "coordIndex [");
    ExportOutlineIndices(out, v);
    out.Line(12, "]");
    out.Line(9, "}");
    out.Line(6, "}");
}

void RibbonUnit::ExportOutlineIndices(VrmlWriter& out, int v) const {
    for (int layer = 0; layer < 4; ++layer) {  // the four long edges
        std::string edge;
        for (int k = 0; k < v; ++k) {
            edge += CornerList({layer * v + k});
        }
        out.Line(15, edge, "-1,");
    }
    for (int k = 0; k < v; ++k) {  // across the top
        out.Line(15, CornerList({k, v + k}), "-1, ");
    }
    for (int k = 0; k < v; ++k) {  // across the bottom
        out.Line(15, CornerList({2 * v + k, 3 * v + k}), "-1, ");
    }
}

}  // namespace plotvane
