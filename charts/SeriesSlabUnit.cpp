/*
 * Writes one series of a slab-shaped chart (area or ribbon) as VRML, with each subclass supplying
 * the points, the face indices and the outline indices. Export reads the point count m, the
 * spacing ChartWidth / (m - 1) and the series colour at export time. It then writes the series
 * switch, a labelled comment line and one IndexedFaceSet in the series appearance, whose
 * Coordinate node is named "Series<index>Coord". Next comes an outline that reuses that named
 * node, and finally the switch is closed. ValueAt reads the primary data set in the chart's
 * orientation.
 */
#include "charts/SeriesSlabUnit.h"

#include <string>

#include "charts/ChartWorkspace.h"
#include "charts/Outline.h"
#include "charts/SeriesSwitch.h"
#include "definition/ChartDefinition.h"
#include "vrml/DataNames.h"
#include "vrml/ShapeNodes.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

void SeriesSlabUnit::Export(VrmlWriter& out) const {
    const ChartDefinition& definition = workspace_.Definition();
    const int m = PointCount(definition.ChartOrientation(), workspace_.primary);
    const double spacing = definition.ChartWidth() / (m - 1);
    const RGBTriple color = ColorToRGB(definition.SeriesColor(index_));

    ExportSeriesSwitchBegin(out, index_);
    out.Line(6, "# This is ", chartName_, " chart unit #", index_);
    ExportShapeBegin(out, 6, {});
    ExportAppearance(
        out, 9,
        {.def = NodeName("Series", index_, "Appearance"),
         .material = {.def = NodeName("Series", index_, "Material"),
                      .diffuseColor = color,
                      .glow = WhenPositive(definition.SeriesGlow(index_)),
                      .transparency = WhenPositive(definition.SeriesTransparency(index_))}});
    out.Line(9, "geometry IndexedFaceSet {");
    // The DEF name given here is what the outline at the end refers to, so the outline draws over
    // these same points without writing them again.
    out.Line(12, "coord DEF Series", index_, "Coord Coordinate {");
    out.Line(15, "point [");
    ExportPoints(out, m, spacing);
    out.Line(15, "]");
    out.Line(12, "}");
    out.Line(12, "coordIndex [");
    ExportFaceIndices(out, m);
    out.Line(12, "]");
    // Only units built with counterClockwise write "ccw TRUE"; the others leave the field at its
    // VRML default.
    if (counterClockwise_) {
        out.Line(12, "ccw TRUE");
    }
    out.Line(12, "convex FALSE");
    out.Line(12, "solid FALSE");
    out.Line(9, "}");
    ExportShapeEnd(out, 6);
    // This name must match the DEF on the coordinate node above, or the outline would point at a
    // node that does not exist.
    ExportOutlineBegin(out, "Series" + std::to_string(index_) + "Coord");
    ExportOutlineIndices(out, m);
    ExportOutlineEnd(out);
    ExportSeriesSwitchEnd(out);
}

double SeriesSlabUnit::ValueAt(int k) const {
    const DataCollection& data = workspace_.primary;
    // In orientation 1 the series is a column and k picks the row; in any other orientation the
    // series is a row and k picks the column.
    return workspace_.Definition().ChartOrientation() == 1 ? data.DataAt(k, index_)
                                                           : data.DataAt(index_, k);
}

}  // namespace plotvane
