/*
 * Writes one pie slice as a VRML wedge inside its series switch, with an outline and a label.
 * SetIndex computes the slice angle from the primary data set, and Export reads that stored angle.
 * ExportHeight, ExportAppearance and ExportLabel add the chart option's effects, taking height,
 * glow or transparency from the second data set. Export first collects the option, segment count,
 * height and colours into a State, which both ExportAppearance and ExportLabel depend on.
 */
#include "charts/PieUnit.h"

#include <cmath>
#include <string>

#include "charts/ChartWorkspace.h"
#include "charts/Outline.h"
#include "charts/PieSlice.h"
#include "charts/SeriesSwitch.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"
#include "vrml/DataNames.h"
#include "vrml/Format.h"
#include "vrml/RGBTriple.h"
#include "vrml/ShapeNodes.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

namespace {

// Slices thinner than this are left out of the world.
constexpr double kThinnestSlice = 0.005;

// The sum of absolute values of series i.
double SeriesSum(int orientation, const DataCollection& data, int i) {
    return orientation == 1 ? data.ColumnSum(i) : data.RowSum(i);
}

}  // namespace

struct PieUnit::State {
    // Stays -1 for other chart types, which no pie option matches.
    int option = -1;  // the pie option, or -1 when the current chart is not a pie
    int segments = 0;
    double height = 0;
    RGBTriple color;
    RGBTriple labelColor;
};

void PieUnit::SetIndex(int index) {
    // The angle is recomputed only when the index changes, so data that changes while the index
    // stays the same keeps the old Degrees.
    if (index == index_) {
        return;
    }
    index_ = index;
    ComputeDegrees();
}

void PieUnit::ComputeDegrees() {
    const DataCollection& primary = workspace_.primary;
    const double total = primary.dataSum();
    const int orientation = workspace_.Definition().ChartOrientation();
    // For example, a series sum of 2 out of a total of 8 gives 0.25 * 6.28 = 1.57.
    degrees_ = total != 0 ? SeriesSum(orientation, primary, index_) / total * kFullTurn : 0;
}

double PieUnit::ExportHeight() const {
    const ChartDefinition& definition = workspace_.Definition();
    // A slice too thin to draw is left before its height is taken from the second data set.
    if (degrees_ < kThinnestSlice || definition.CurChartType() != kPieChart ||
        definition.CurSubChartType() != kPieWedgeHeight) {
        return width_;
    }
    const double total = workspace_.second.dataSum();
    if (total == 0) {
        return 0;
    }
    const double sum = SeriesSum(definition.ChartOrientation(), workspace_.second, index_);
    // For example, chart height 10 and a share of 3 out of 12 give 2.5.
    return definition.ChartHeight() * (sum / total);
}

void PieUnit::Export(VrmlWriter& out) const {
    if (degrees_ < kThinnestSlice) {
        return;
    }
    const ChartDefinition& definition = workspace_.Definition();
    State s;
    s.option = definition.CurChartType() == kPieChart ? definition.CurSubChartType() : -1;
    // Checked here, before ExportAppearance divides by this total under the glow and transparency
    // options.
    if (PieOptionUsesSecondData(s.option) && workspace_.second.dataSum() == 0) {
        out.Fail(
            "The second set of data adds up to zero, so it cannot be shared out among the "
            "slices.");
        return;
    }
    // With the two-segment floor, so ExportLabel can divide by segments.
    s.segments = SliceSegments(resolution_, degrees_, true);
    s.height = ExportHeight();
    s.color = ColorToRGB(definition.SeriesColor(index_));
    s.labelColor = ColorToRGB(definition.ChartHeaderFontColor());

    ExportSeriesSwitchBegin(out, index_);
    out.Line(6, "# This is pie chart unit #", index_);
    ExportShapeBegin(out, 6, {});
    // Calls the member, which maps the option onto the material.
    ExportAppearance(out, s);
    out.Line(9, "geometry IndexedFaceSet {");
    out.Line(12, "coord DEF Series", index_, "Coord Coordinate {");
    out.Line(15, "point [");
    ExportSlicePoints(
        out, {.angle = degrees_, .height = s.height, .radius = radius_, .segments = s.segments});
    out.Line(15, "]");
    out.Line(12, "}");
    out.Line(12, "coordIndex [");
    ExportSliceFaceIndices(out, s.segments);
    out.Line(12, "]");
    out.Line(12, "convex FALSE");
    out.Line(12, "solid FALSE");
    out.Line(9, "}");
    ExportShapeEnd(out, 6);
    ExportOutlineBegin(out, "Series" + std::to_string(index_) + "Coord");
    ExportSliceOutlineIndices(out, s.segments);
    ExportOutlineEnd(out);
    ExportLabel(out, s);
    ExportSeriesSwitchEnd(out);
}

void PieUnit::ExportAppearance(VrmlWriter& out, const State& s) const {
    const ChartDefinition& definition = workspace_.Definition();
    const bool mapGlow = s.option == kPieGlow || s.option == kPieGlowAndTransparency;
    const bool mapTransparency =
        s.option == kPieTransparency || s.option == kPieGlowAndTransparency;
    float share = 0;
    if (mapGlow || mapTransparency) {
        const double sum = SeriesSum(definition.ChartOrientation(), workspace_.second, index_);
        // The same share drives glow, transparency or both; 3 of 12 gives 0.25.
        share = static_cast<float>(sum / workspace_.second.dataSum());
    }
    const float glow = mapGlow ? share : definition.SeriesGlow(index_);
    const float transparency = mapTransparency ? share : definition.SeriesTransparency(index_);

    // Qualified because, inside the class, the member of the same name hides the namespace
    // function.
    plotvane::ExportAppearance(out, 9,
                               {.material = {.diffuseColor = s.color,
                                             .glow = WhenPositive(glow),
                                             .transparency = WhenPositive(transparency)}});
}

void PieUnit::ExportLabel(VrmlWriter& out, const State& s) const {
    const ChartDefinition& definition = workspace_.Definition();
    const double size =
        (definition.ChartHeight() + definition.ChartWidth() + definition.ChartDepth()) / 3 * 0.1;
    // Half the slice angle, by way of the segments.
    const double middle = (s.segments / 2.0) * (degrees_ / s.segments);

    const std::string name =
        QuoteVrmlString(SeriesDataName(definition.ChartOrientation(), workspace_.primary, index_));
    std::string text = name;
    std::string justify = QuoteVrmlString("MIDDLE");
    if (s.option == kPieWithPercent) {
        // The share in percent, for example 25 for 1.57 radians, formatted with the pattern "00"
        // behind a "%".
        const std::string percent = "%" + FormatPattern(degrees_ / kFullTurn * 100, "00");
        // The label becomes a two-string list, name then percent, and its justify becomes a
        // matching list.
        text = "[ " + name + ", " + QuoteVrmlString(percent) + " ]";
        justify = "[ " + justify + ", " + QuoteVrmlString("END") + " ]";
    }

    out.Line(15, "Transform {");
    // On the rim at the slice's middle angle, 0.2 above the wedge's top.
    out.Line(18, "translation ", radius_ * std::cos(middle), " ", s.height + 0.2, " ",
             -radius_ * std::sin(middle));
    out.Line(18, "children [");
    out.Line(21, "Billboard {");
    out.Line(24, "axisOfRotation 0 1 0");
    out.Line(24, "children [");
    out.Line(27, "Billboard {");
    out.Line(30, "axisOfRotation 1 0 0");
    out.Line(30, "children [");
    // Writes the text and closes the billboards and the transform opened above.
    ExportSliceLabelText(out, {.color = s.labelColor,
                               .strings = text,
                               .justify = justify,
                               .font = definition.ChartFont(),
                               .size = size});
}

}  // namespace plotvane
