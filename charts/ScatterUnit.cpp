/*
 * Writes one series of a scatter or lobster buoy chart inside its series switch: a marker solid at
 * each value, then either a line joining them or a line from each one down to the floor. Export
 * gathers the orientation, value count, x step and colour into a State. The first marker names the
 * appearance and geometry, and every later marker reuses them by name. Markers must therefore be
 * written in order, starting at k = 1.
 */
#include "charts/ScatterUnit.h"

#include <string>

#include "charts/ChartWorkspace.h"
#include "charts/SeriesSwitch.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"
#include "vrml/DataNames.h"
#include "vrml/ShapeNodes.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

struct ScatterUnit::State {
    int orientation = 1;
    int valueCount = 0;  // V
    double step = 0;     // ChartWidth / (V - 1)
    RGBTriple color;

    double ValueOf(const DataCollection& data, int index, int k) const {
        // Orientation 1 reads the point as the row and the series as the column.
        return orientation == 1 ? data.DataAt(k, index) : data.DataAt(index, k);
    }
};

void ScatterUnit::Export(VrmlWriter& out) const {
    const ChartDefinition& definition = workspace_.Definition();
    State s;
    s.orientation = definition.ChartOrientation();
    s.valueCount = PointCount(s.orientation, workspace_.primary);
    // The markers span the chart width; width 10 and 5 values give a step of 2.5 and x = 0 ... 10.
    s.step = definition.ChartWidth() / (s.valueCount - 1);
    s.color = ColorToRGB(definition.SeriesColor(index_));

    ExportSeriesSwitchBegin(out, index_);
    out.Line(6, "# This is scatter chart unit #", index_);
    ExportMarkers(out, s);
    if (definition.CurChartType() == kScatterChart) {
        ExportConnectingLine(out, s);
    } else if (definition.CurChartType() == kLobsterBuoyChart) {
        ExportAnchorLines(out, s);
    }
    ExportSeriesSwitchEnd(out);
}

void ScatterUnit::ExportMarkers(VrmlWriter& out, const State& s) const {
    const ChartDefinition& definition = workspace_.Definition();
    double x = 0;
    for (int k = 1; k <= s.valueCount; ++k) {
        out.Line(18, "Transform {");
        out.Line(21, "translation ", x, " ", s.ValueOf(workspace_.primary, index_, k), " 0");
        out.Line(21, "children [");
        ExportShapeBegin(out, 24, {});
        if (k == 1) {
            // The first marker's appearance stands at 9 blanks, out of step with its shape.
            ExportAppearance(
                out, 9,
                {.def = NodeName("Series", index_, "Appearance"),
                 .material = {.def = NodeName("Series", index_, "Material"),
                              .diffuseColor = s.color,
                              .glow = WhenPositive(definition.SeriesGlow(index_)),
                              .transparency = WhenPositive(definition.SeriesTransparency(index_)),
                              .transparencyPrecision = FieldPrecision::Widened}});
        } else {
            // Uses the appearance named by the first marker.
            ExportAppearanceUse(out, 27, NodeName("Series", index_, "Appearance"));
        }
        ExportMarkerGeometry(out, k);
        ExportShapeEnd(out, 24);
        out.Line(21, "]");
        out.Line(18, "}");
        x += s.step;
    }
}

void ScatterUnit::ExportMarkerGeometry(VrmlWriter& out, int k) const {
    if (k > 1) {
        // Reuses the solid defined by the first marker.
        out.Line(24, "geometry USE ScatterShape", index_);
        return;
    }
    const ChartDefinition& definition = workspace_.Definition();
    const double a = definition.ChartWidth() / 20;
    const double b = definition.ChartHeight() / 20;
    const double c = definition.ChartDepth() / 20;
    // Kept in 0 ... 3 for negative indices too; series 1 and 5 are spheres, 2 a cone, 3 a
    // cylinder, 4 a box.
    switch ((index_ % 4 + 4) % 4) {
        case 1:
            out.Line(24, "geometry DEF ScatterShape", index_, " Sphere {");
            // With width, height and depth of 10 each, a, b and c are 0.5 and the radius is 0.25.
            out.Line(27, "radius ", ((a + b) + c) / 6);
            break;
        case 2:
            out.Line(24, "geometry DEF ScatterShape", index_, " Cone {");
            out.Line(27, "bottomRadius ", (a + c) / 4);
            out.Line(27, "height ", b);
            break;
        case 3:
            out.Line(24, "geometry DEF ScatterShape", index_, " Cylinder {");
            out.Line(27, "radius ", (a + c) / 4);
            out.Line(27, "height ", b);
            break;
        default:
            out.Line(24, "geometry DEF ScatterShape", index_, " Box {");
            out.Line(27, "size ", a, " ", b, " ", c);
            break;
    }
    out.Line(24, "}");
}

void ScatterUnit::ExportLineAppearance(VrmlWriter& out, const State& s) const {
    // The material takes over the name of the first marker's material.
    ExportShapeBegin(out, 6, {});
    ExportAppearance(out, 9,
                     {.material = {.def = NodeName("Series", index_, "Material"),
                                   .diffuseColor = s.color,
                                   .emissiveColor = s.color,
                                   .ambientIntensity = "1"}});
}

void ScatterUnit::ExportConnectingLine(VrmlWriter& out, const State& s) const {
    ExportLineAppearance(out, s);
    ExportIndexedLineSetBegin(out, 9, {});
    double x = 0;
    for (int k = 1; k <= s.valueCount; ++k) {
        out.Line(18, x, " ", s.ValueOf(workspace_.primary, index_, k), " 0,");
        x += s.step;
    }
    ExportLineIndicesBegin(out, 9, {});
    std::string polyline;
    for (int k = 0; k < s.valueCount; ++k) {
        // One polyline through all the points in order, for example "0 1 2 " for 3 values.
        polyline += std::to_string(k);
        polyline += ' ';
    }
    out.Line(18, polyline, " -1");
    ExportIndexedLineSetEnd(out, 9);
    ExportShapeEnd(out, 6);
}

void ScatterUnit::ExportAnchorLines(VrmlWriter& out, const State& s) const {
    ExportLineAppearance(out, s);
    ExportIndexedLineSetBegin(out, 9, {});
    double x = 0;
    for (int k = 1; k <= s.valueCount; ++k) {
        out.Line(18, x, " ", s.ValueOf(workspace_.primary, index_, k), " 0,");
        // Each value's point is paired with a point straight below it at y = 0.
        out.Line(18, x, " 0 0,");
        x += s.step;
    }
    ExportLineIndicesBegin(out, 9, {});
    for (int k = 0; k < s.valueCount; ++k) {
        // Pair k joins points 2k and 2k + 1, for example 0 1, 2 3 and 4 5 for 3 values.
        out.Line(18, 2 * k, " ", 2 * k + 1, " -1,");
    }
    ExportIndexedLineSetEnd(out, 9);
    ExportShapeEnd(out, 6);
}

}  // namespace plotvane
