/*
 * Writes one tank of the tank farm as a VRML switch holding one wedge per series, followed by the
 * tank's label. Export sums the tank's data position in the primary set into a State. It then
 * walks the series in order and wraps each slice from ExportSlice in a transform turned about y by
 * the angles of all the slices before it, so the wedges sit edge to edge. ExportSlice returns its
 * angle, which feeds the next rotation. ExportLabel opens the label's transform and billboards,
 * and ExportSliceLabelText then closes them.
 */
#include "charts/PieFarmUnit.h"

#include <cmath>
#include <string>

#include "charts/ChartWorkspace.h"
#include "charts/Outline.h"
#include "charts/PieSlice.h"
#include "definition/ChartDefinition.h"
#include "vrml/DataNames.h"
#include "vrml/Format.h"
#include "vrml/RGBTriple.h"
#include "vrml/ShapeNodes.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

namespace {

// Every export draws a full turn with this many segments.
constexpr int kTankResolution = 100;

}  // namespace

// Carries the orientation and the tank total from Export to each ExportSlice call.
struct PieFarmUnit::State {
    int orientation = 1;
    double total = 0;  // the tank's total in the primary data set

    // The tank's value for series s.
    double ValueOf(const DataCollection& data, int tank, int s) const {
        // With orientation 1 the tank is a data row and the series are columns, so the tank index
        // comes first; otherwise the two swap.
        return orientation == 1 ? data.DataAt(tank, s) : data.DataAt(s, tank);
    }
};

void PieFarmUnit::Export(VrmlWriter& out) const {
    const ChartDefinition& definition = workspace_.Definition();
    const DataCollection& primary = workspace_.primary;
    State s;
    s.orientation = definition.ChartOrientation();
    s.total = s.orientation == 1 ? primary.RowSum(index_) : primary.ColumnSum(index_);
    // Checked before anything is written, because every slice angle divides by this total.
    if (s.total == 0) {
        out.Fail("The values of tank " + std::to_string(index_) + " (" +
                 PointDataName(s.orientation, workspace_.primary, index_) +
                 ") add up to zero, so it cannot be divided into slices.");
        return;
    }
    const int seriesCount = SeriesCount(s.orientation, primary);

    const std::string switchName = NodeName("ShapeSwitch", index_);
    // A tank's closing brackets stand 3 blanks right of a series unit's.
    const SwitchNode tankSwitch{.def = switchName, .closingShift = 3};
    ExportSwitchBegin(out, 3, tankSwitch);
    // Running start angle: with values 1 and 3 (total 4), slice 1 gets rotation 0 and angle 1.57,
    // and slice 2 gets rotation 1.57 and angle 4.71.
    double angle = 0;
    for (int series = 1; series <= seriesCount; ++series) {
        // The transform is written even for a slice of 0, which then leaves its children empty.
        out.Line(6, "Transform {");
        out.Line(9, "rotation 0 1 0 ", angle);
        out.Line(9, "children [");
        const double slice = ExportSlice(out, s, series);
        out.Line(9, "]");
        out.Line(6, "}");
        // A slice of 0 returns 0, so it does not move the next slice's start.
        angle += slice;
    }
    ExportLabel(out);
    ExportSwitchEnd(out, 3, tankSwitch);
}

double PieFarmUnit::ExportSlice(VrmlWriter& out, const State& s, int series) const {
    const ChartDefinition& definition = workspace_.Definition();
    const RGBTriple color = ColorToRGB(definition.SeriesColor(series));
    // The series' share of the tank total in radians against 6.28; for example, 3 of 4 gives 4.71.
    const double angle = s.ValueOf(workspace_.primary, index_, series) / s.total * kFullTurn;
    if (angle == 0) {
        return 0;
    }
    // No two-segment floor here: at 100 segments a turn, 4.71 gets 75 segments and 0.02 gets 0,
    // which leaves only the end point and the centre in each ring.
    const int segments = SliceSegments(kTankResolution, angle, false);

    out.Line(6, "# This is a slice of the pie farm chart unit");
    ExportShapeBegin(out, 6, {});
    ExportAppearance(
        out, 9,
        {.material = {.diffuseColor = color,
                      .glow = WhenPositive(definition.SeriesGlow(series)),
                      .transparency = WhenPositive(definition.SeriesTransparency(series))}});
    out.Line(9, "geometry IndexedFaceSet {");
    // The name holds both the tank and the series number; the outline below builds the same name
    // again, so the two must stay in step.
    out.Line(12, "coord DEF Series", index_, "Slice", series, "Coord Coordinate {");
    out.Line(15, "point [");
    ExportSlicePoints(out,
                      {.angle = angle, .height = width_, .radius = radius_, .segments = segments});
    out.Line(15, "]");
    out.Line(12, "}");
    out.Line(12, "coordIndex [");
    ExportSliceFaceIndices(out, segments);
    out.Line(12, "]");
    out.Line(12, "convex FALSE");
    out.Line(12, "solid FALSE");
    out.Line(9, "}");
    ExportShapeEnd(out, 6);

    ExportOutlineBegin(
        out, "Series" + std::to_string(index_) + "Slice" + std::to_string(series) + "Coord");
    ExportSliceOutlineIndices(out, segments);
    ExportOutlineEnd(out);
    return angle;
}

void PieFarmUnit::ExportLabel(VrmlWriter& out) const {
    const ChartDefinition& definition = workspace_.Definition();
    const RGBTriple color = ColorToRGB(definition.ChartHeaderFontColor());
    // One tenth of the average of the chart's height, width and depth; 10, 10 and 10 give 1.
    const double size =
        (definition.ChartHeight() + definition.ChartWidth() + definition.ChartDepth()) / 3 * 0.1;
    const std::string name =
        PointDataName(definition.ChartOrientation(), workspace_.primary, index_);

    out.Line(15, "Transform {");
    // The label stands at the tank's top (width_ is its height along y), at x 0 and z = -radius_.
    out.Line(18, "translation 0 ", width_, " ", -radius_);
    out.Line(24, "children [");
    out.Line(27, "Billboard {");
    out.Line(30, "axisOfRotation 0 1 0");
    out.Line(30, "children [");
    out.Line(27, "Billboard {");
    out.Line(30, "axisOfRotation 1 0 0");
    out.Line(30, "children [");
    // Must come last: it writes the text shape and closes the billboards and the transform opened
    // above.
    ExportSliceLabelText(out, {.color = color,
                               .strings = QuoteVrmlString(name),
                               .justify = QuoteVrmlString("MIDDLE"),
                               .font = definition.ChartFont(),
                               .size = size});
}

}  // namespace plotvane
