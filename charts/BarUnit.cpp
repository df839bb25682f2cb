/*
 * Writes one series of columns as VRML. Export gathers the per-export values into a State, then
 * for every data point writes a shape whose box corners are defined under a per-point name. Each
 * shape is followed by an outline shape that reuses those corners. The first column of a series
 * defines the shared appearances and later columns refer back to them, except when the second data
 * set gives each column its own glow or transparency.
 */
#include "charts/BarUnit.h"

#include <optional>
#include <string>

#include "charts/ChartWorkspace.h"
#include "charts/SeriesSwitch.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"
#include "vrml/DataNames.h"
#include "vrml/RGBTriple.h"
#include "vrml/ShapeNodes.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

struct BarUnit::State {
    int orientation = 1;
    int pointCount = 0;  // m
    double spacing = 0;  // W / (m - 1)
    RGBTriple color;
    bool mapGlow = false;
    bool mapTransparency = false;

    // The (row, column) of data point j of series i.
    int RowOf(int i, int j) const { return orientation == 1 ? j : i; }
    // With orientation 1 the series are columns and the points are rows, so point 5 of series 2 is
    // read at row 5, column 2; any other orientation swaps them.
    int ColumnOf(int i, int j) const { return orientation == 1 ? i : j; }
};

void BarUnit::Export(VrmlWriter& out) const {
    const ChartDefinition& definition = workspace_.Definition();
    State s;
    s.orientation = definition.ChartOrientation();
    s.pointCount = PointCount(s.orientation, workspace_.primary);
    // A single point gives no spacing, because the width is divided by m − 1.
    if (s.pointCount < 2) {
        out.Fail(kTooFewPointsMessage);
        return;
    }
    s.spacing = definition.ChartWidth() / (s.pointCount - 1);
    s.color = ColorToRGB(definition.SeriesColor(index_));
    // Options 2, 3 and 4 of the column chart map the second data set.
    if (definition.CurChartType() == kColumnChart) {
        // The sub-type counts from 0, so cases 1 to 3 are options 2 to 4.
        switch (definition.CurSubChartType()) {
            case 1:
                s.mapTransparency = true;
                break;
            case 2:
                s.mapGlow = true;
                break;
            case 3:
                s.mapGlow = s.mapTransparency = true;
                break;
            default:
                break;
        }
    }

    ExportSeriesSwitchBegin(out, index_);
    for (int j = 1; j <= s.pointCount; ++j) {
        out.Line(6, "# This is bar chart unit #", index_);
        ExportShapeBegin(out, 6, {});
        if (s.mapGlow || s.mapTransparency) {
            ExportMappedAppearance(out, s, j, s.mapGlow, s.mapTransparency);
        } else {
            ExportAppearance(out, s, j);
        }
        out.Line(9, "geometry IndexedFaceSet {");
        // The DEF name holds both the series number and the point number, so each column's outline
        // can USE its own corners.
        out.Line(12, "coord DEF Series", index_, "DP", j, "Coord Coordinate {");
        out.Line(15, "point [");
        ExportPoints(out, s, j);
        out.Line(15, "]");
        out.Line(12, "}");
        out.Line(12, "coordIndex [");
        ExportFaceIndices(out);
        out.Line(12, "]");
        out.Line(12, "convex FALSE");
        out.Line(12, "solid FALSE");
        out.Line(9, "}");
        ExportShapeEnd(out, 6);
        ExportOutline(out, j);
    }
    ExportSeriesSwitchEnd(out);
}

void BarUnit::ExportPoints(VrmlWriter& out, const State& s, int j) const {
    // The box is centred on its data point along x, with half the width on each side, and runs
    // from z = 0 to the depth.
    const double xc = (j - 1) * s.spacing;
    const double h = width_ / 2;
    const double d = depth_;
    const double v = workspace_.primary.DataAt(s.RowOf(index_, j), s.ColumnOf(index_, j));
    const double left = xc - h;
    const double right = xc + h;
    // Corner k = a + 2b + 4c, where a is 1 on the right, b is 1 at z = d and c is 1 at the top;
    // for example corner 6 is left, top, at z = d. The face and outline indices rely on this
    // order.
    out.Line(18, left, " 0 0,");
    out.Line(18, right, " 0 0,");
    out.Line(18, left, " 0 ", d, ", ");
    out.Line(18, right, " 0 ", d, ", ");
    out.Line(18, left, " ", v, " 0, ");
    out.Line(18, right, " ", v, " 0,");
    out.Line(18, left, " ", v, " ", d, ", ");
    out.Line(18, right, " ", v, " ", d, ", ");
}

void BarUnit::ExportFaceIndices(VrmlWriter& out) const {
    // Back, left, front, right, top, bottom.
    out.Line(18, "0, 1, 5, 4, -1,");
    out.Line(18, "2, 0, 4, 6, -1,");
    out.Line(18, "3, 2, 6, 7, -1,");
    out.Line(18, "1, 3, 7, 5, -1,");
    out.Line(18, "4, 6, 7, 5, -1,");
    out.Line(18, "0, 2, 3, 1, -1");
}

void BarUnit::ExportOutline(VrmlWriter& out, int j) const {
    ExportShapeBegin(out, 6, {});
    // The first column defines the black outline appearance, and every later column reuses it by
    // name.
    if (j == 1) {
        plotvane::ExportAppearance(
            out, 9, {.def = "OutlineAppearance", .material = {.diffuseColor = kBlack}});
    } else {
        ExportAppearanceUse(out, 9, "OutlineAppearance");
    }
    const std::string coord =
        "Series" + std::to_string(index_) + "DP" + std::to_string(j) + "Coord";
    const IndexedLineSetNode lines{.coordUse = coord};
    ExportIndexedLineSetBegin(out, 9, lines);
    ExportLineIndicesBegin(out, 9, lines);
    ExportOutlineIndices(out);
    ExportIndexedLineSetEnd(out, 9);
    ExportShapeEnd(out, 6);
}

void BarUnit::ExportOutlineIndices(VrmlWriter& out) const {
    // These are four open polylines of three segments each, and together they trace each of the
    // box's twelve edges exactly once.
    out.Line(18, "0, 1, 5, 4, -1,");
    out.Line(18, "2, 0, 4, 6, -1,");
    out.Line(18, "3, 2, 6, 7, -1,");
    out.Line(18, "1, 3, 7, 5, -1");
}

void BarUnit::ExportAppearance(VrmlWriter& out, const State& s, int j) const {
    // Only the first column defines the series appearance and material; later columns reuse them
    // by name.
    if (j > 1) {
        ExportAppearanceUse(out, 9, NodeName("Series", index_, "Appearance"));
        return;
    }
    const ChartDefinition& definition = workspace_.Definition();
    plotvane::ExportAppearance(
        out, 9,
        {.def = NodeName("Series", index_, "Appearance"),
         .material = {.def = NodeName("Series", index_, "Material"),
                      .diffuseColor = s.color,
                      .glow = WhenPositive(definition.SeriesGlow(index_)),
                      .transparency = WhenPositive(definition.SeriesTransparency(index_))}});
}

void BarUnit::ExportMappedAppearance(VrmlWriter& out, const State& s, int j, bool glow,
                                     bool transparency) const {
    // In the column chart this value was scaled into 0 ... 0.75 by its PreScaleData.
    const auto value =
        static_cast<float>(workspace_.second.DataAt(s.RowOf(index_, j), s.ColumnOf(index_, j)));
    const std::optional<float> shade = WhenPositive(value);
    // These appearances have no DEF, so every mapped column carries its own, with the same shade
    // used for glow, transparency or both.
    plotvane::ExportAppearance(out, 9,
                               {.material = {.diffuseColor = s.color,
                                             .glow = glow ? shade : std::nullopt,
                                             .transparency = transparency ? shade : std::nullopt}});
}

}  // namespace plotvane
