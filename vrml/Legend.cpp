/*
 * Writes the legend panel beside the chart. Export reads the orientation, font and header colour,
 * scales text, line pitch and box size to the chart's mean dimension, then opens a Transform
 * holding a Billboard that turns about the y axis. Inside it, ExportLegendEntry writes each named
 * series as a text Transform and a coloured box Transform. The shared LegendState carries an entry
 * counter that only named series advance, so later entries close up and stack one pitch higher
 * each. The first entry written DEFs LegendAppearance and every later entry USEs it, so entries
 * must be written in counter order.
 */
#include "vrml/Legend.h"

#include <string>

#include "data/DataCollection.h"
#include "definition/ChartDefinition.h"
#include "vrml/DataNames.h"
#include "vrml/Format.h"
#include "vrml/RGBTriple.h"
#include "vrml/ShapeNodes.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

namespace {

// Working values for one export; the defaults are replaced by ComputeLegendSizes before any entry
// is written.
struct LegendState {
    int orientation = 1;
    std::string font;
    RGBTriple headerColor;
    double textSize = 0.4;
    double pitch = 0.6;
    double swatchSize = 0.3;
    int entry = 1;  // number of the next entry written
};

// Sizes follow the mean of the three chart dimensions. With height 9, width 6 and depth 15, a =
// 10, textSize = 0.8, pitch = 1.2 and swatchSize = 0.64.
void ComputeLegendSizes(LegendState& s, const ChartDefinition& definition) {
    const double a =
        (definition.ChartHeight() + definition.ChartWidth() + definition.ChartDepth()) / 3;
    s.textSize = a * 0.4 / 5;
    s.pitch = a * 0.6 / 5;
    s.swatchSize = s.textSize * 0.8;
}

// Writes the entry of series i with the number s.entry; false when the series has no name.
bool ExportLegendEntry(VrmlWriter& out, const LegendState& s, const ChartDefinition& definition,
                       DataCollection& data, int i) {
    std::string name = definition.SeriesDescription(i);
    if (name.empty()) {
        // Without a description, the series' data name is used, taken along the chart's
        // orientation.
        name = SeriesDataName(s.orientation, data, i);
    }
    if (name.empty()) {
        // The entry counter is left alone here, so the next named series takes this place.
        return false;
    }
    const RGBTriple color = ColorToRGB(definition.SeriesColor(i));
    const float glow = definition.SeriesGlow(i);
    const float transparency = definition.SeriesTransparency(i);
    // Entries stack upward from 0. The third entry with a pitch of 1.2 rises 2.4.
    const double rise = (s.entry - 1) * s.pitch;

    out.Line(12, "Transform {");
    out.Line(15, "translation 1.6 ", rise, " 0");
    out.Line(15, "children [");
    ExportShapeBegin(out, 18, {});
    // This tests the entry counter rather than i, so the DEF lands on the first entry actually
    // written even when series 1 is unnamed; the USE lines after it depend on that.
    if (s.entry == 1) {
        ExportAppearance(out, 21,
                         {.def = "LegendAppearance", .material = SelfLitMaterial(s.headerColor)});
    } else {
        ExportAppearanceUse(out, 21, "LegendAppearance");
    }
    ExportText(
        out, 21,
        {.string = QuoteVrmlString(name), .fontStyle = {.family = s.font, .size = s.textSize}});
    ExportShapeEnd(out, 18);
    out.Line(15, "]");
    out.Line(12, "}");
    out.EmptyLine();

    // The box, level with the middle of the name.
    const double y = (EstimateTextHeight(s.textSize) - s.swatchSize) / 2 + rise + s.swatchSize / 2;
    out.Line(12, "Transform {");
    out.Line(15, "translation 1.1 ", y, " 0");
    out.Line(15, "children [");
    // Unlike the series' own shapes, a glow or transparency of 0 is written too.
    MaterialNode swatch{.diffuseColor = color};
    // Only a negative value leaves the field out.
    if (glow >= 0) {
        swatch.glow = glow;
    }
    if (transparency >= 0) {
        swatch.transparency = transparency;
    }
    ExportShapeBegin(out, 18, {});
    ExportAppearance(out, 21, {.material = swatch});
    out.Line(21, "geometry Box {");
    out.Line(24, "size ", s.swatchSize, " ", s.swatchSize, " 0.1");
    out.Line(21, "}");
    ExportShapeEnd(out, 18);
    out.Line(15, "]");
    out.Line(12, "}");
    out.EmptyLine();
    return true;
}

}  // namespace

void Legend::Export(VrmlWriter& out) const {
    const ChartDefinition& definition = definition_;
    DataCollection& data = data_;

    LegendState s;
    s.orientation = definition.ChartOrientation();
    s.font = definition.ChartFont();
    s.headerColor = ColorToRGB(definition.ChartHeaderFontColor());
    ComputeLegendSizes(s, definition);

    const int n = SeriesCount(s.orientation, data);
    const int m = PointCount(s.orientation, data);
    // Checked before the translation below divides by m - 1.
    if (m < 2) {
        out.Fail(kTooFewPointsMessage);
        return;
    }
    const double w = definition.ChartWidth();

    out.Line(6, "# This is the legend for the chart");
    out.Line(6, "Transform {");
    // The panel stands one point spacing past the chart's right edge. With w = 10 and m = 6, x =
    // 10 / 5 + 10 = 12, and y is a tenth of the height.
    out.Line(9, "translation ", w / (m - 1) + w, " ", definition.ChartHeight() / 10, " 0");
    out.Line(9, "children [");
    out.Line(9, "Billboard {");
    out.Line(9, "axisOfRotation 0 1 0");
    out.Line(9, "children [");
    // Restarted so that the first named series gets entry 1 and with it the appearance DEF.
    s.entry = 1;
    for (int i = 1; i <= n; ++i) {
        if (ExportLegendEntry(out, s, definition, data, i)) {
            ++s.entry;
        }
    }
    out.Line(9, "]");
    out.Line(9, "}");
    out.Line(9, "]");
    out.Line(6, "}");
}

}  // namespace plotvane
