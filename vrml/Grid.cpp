/*
 * Writes the chart's frame into the world file: a wire grid of floor, left wall and back wall, an
 * optional threshold marker, the axis labels and headers, and the title. Grid::Export checks the
 * data shape, fills one GridState with measures, label step, text sizes and colours, and hands it
 * to each helper in turn. The grid points are written in a fixed order, and the line indices are
 * computed from n and m against that order, so the two helpers must change together. ExportScales
 * records the longest label of each axis in the state, and ExportHeaders uses those lengths to
 * place its headers clear of the labels, so the scales are written first.
 */
#include "vrml/Grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/DataCollection.h"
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

// What one export works from: the chart's measures, sizes and colours, and the longest label
// of each axis once the scales are written.
struct GridState {
    int n = 0;  // series
    int m = 0;  // data points per series
    // Chart width, height and depth from the definition; z runs from 0 at the back wall to d at
    // the front edge.
    double w = 0;
    double h = 0;
    double d = 0;
    double c = 0;   // spacing of the data points along x
    // x = w + c leaves half a spacing beyond the last point: with w = 10 and m = 3, c = 5, the
    // points stand at 2.5, 7.5 and 12.5, and x = 15.
    double x = 0;   // right end of the grid
    double dz = 0;  // depth of one series band
    // Every k-th data point, starting at the first, gets a label and a cross line.
    int k = 1;      // label step along x
    int intervals = 5;
    bool bottomLines = true;
    std::string font;
    double titleSize = 0.8;
    double headerSize = 0.5;
    double scaleSize = 0.2;
    RGBTriple titleColor;
    RGBTriple headerColor;
    RGBTriple scaleColor;
    RGBTriple lineColor;
    // Character counts of the longest label on each axis, set by ExportScales and read by
    // ExportHeaders; they stay 0 when the scales are not written.
    int longestX = 0;
    int longestY = 0;
    int longestZ = 0;
};

constexpr const char* kNotFiniteMessage =
    "The chart holds a number that cannot be written (infinite or not a number).";

// Writes one two-point polyline of the coordIndex list; in an IndexedLineSet, -1 ends a polyline.
void Segment(VrmlWriter& out, int from, int to) {
    out.Line(15, from, ", ", to, ", ", "-1, ");
}

// ExportGridIndices depends on this order. For each level (floor y = 0, then top y = h) come the
// left edge from front to back (n + 1 points), the back row of the m data points, and the
// back-right corner. The floor alone then adds the right edge from back to front and the front row
// from the last data point to the first. With n = 2 and m = 3 the floor holds indices 0 to 11 and
// the top 12 to 18.
void ExportGridPoints(VrmlWriter& out, const GridState& g) {
    for (const bool floor : {true, false}) {
        const double y = floor ? 0.0 : g.h;
        for (int i = g.n; i >= 0; --i) {
            out.Line(18, "0 ", y, " ", i * g.dz, ",");
        }
        for (int i = 0; i <= g.m - 1; ++i) {
            out.Line(18, g.c / 2 + i * g.c, " ", y, " 0,");
        }
        out.Line(18, g.x, " ", y, " ", " 0,");
        if (floor) {
            for (int i = 1; i <= g.n; ++i) {
                out.Line(18, g.x, " 0 ", i * g.dz, ",");
            }
            for (int i = g.m - 1; i >= 0; --i) {
                out.Line(18, g.c / 2 + i * g.c, " 0 ", g.d, ",");
            }
        }
    }
    // Three points for each inner interval mark (front-left, back-left, back-right), starting at
    // index 3n + 3m + 4; the bottom and top marks are the floor and top edges themselves.
    for (int t = 1; t <= g.intervals - 1; ++t) {
        const double yt = (g.h / g.intervals) * t;
        out.Line(18, "0 ", yt, " ", g.d, ",");
        out.Line(18, "0 ", yt, " 0,");
        out.Line(18, g.x, " ", yt, " 0,");
    }
}

// Turns the point order above into segments; with n = 2 and m = 3 the named corners are fb = 6, fr
// = 8, t0 = 12, tn = 14 and tb = 18.
void ExportGridIndices(VrmlWriter& out, const GridState& g, bool verticalLines,
                       bool horizontalLines) {
    const int n = g.n;
    const int m = g.m;
    const int fb = n + m + 1;          // back-right floor corner
    const int fr = 2 * n + m + 1;      // front-right floor corner
    const int t0 = 2 * n + 2 * m + 2;  // front-left top corner
    const int tn = 3 * n + 2 * m + 2;  // back-left top corner
    const int tb = 3 * n + 3 * m + 3;  // back-right top corner

    Segment(out, 0, fr);
    if (g.bottomLines) {
        // Lines across the floor between series bands: left-edge point f joins right-edge point fr
        // - f, which stands at the same depth.
        for (int f = 1; f <= n - 1; ++f) {
            Segment(out, f, fr - f);
        }
    }
    Segment(out, n, fb);
    Segment(out, fr, fb);
    if (g.bottomLines) {
        int last = 0;
        // Front-to-back floor lines at every k-th data point: t0 - j is data point j on the front
        // row, and n + j is the same point on the back row.
        for (int j = 1; j <= m; j += g.k) {
            Segment(out, t0 - j, n + j);
            last = j;
        }
        // When the step skips the last data point, that point still gets its line, matching the X
        // labels, which always name it.
        if (last != m) {
            Segment(out, n + m, 2 * n + m + 2);
        }
    }
    Segment(out, 0, n);
    if (verticalLines) {
        // Vertical lines up the left wall at the series boundaries, then up the back wall at every
        // k-th data point; the last point is added the same way as on the floor.
        for (int r = 1; r <= n - 1; ++r) {
            Segment(out, r, t0 + r);
        }
        int last = 0;
        for (int j = 1; j <= m; j += g.k) {
            Segment(out, n + j, tn + j);
            last = j;
        }
        if (last != m) {
            Segment(out, n + m, tb - 1);
        }
    }
    if (horizontalLines) {
        // Each inner interval mark draws two segments, across the left wall and along the back
        // wall; with a single interval nothing is drawn here.
        for (int t = 0; t <= g.intervals - 2; ++t) {
            const int p = 3 * n + 3 * m + 4 + 3 * t;
            Segment(out, p, p + 1);
            Segment(out, p + 1, p + 2);
        }
    }
    // The outer edges: three vertical corners, then the top edges of the left and back walls.
    Segment(out, 0, t0);
    Segment(out, n, tn);
    Segment(out, fb, tb);
    Segment(out, t0, tn);
    out.Line(15, tn, ", ", tb);
}

// Points and indices go into one self-lit Shape in the grid line colour.
void ExportLineGrid(VrmlWriter& out, const GridState& g, bool verticalLines, bool horizontalLines) {
    out.Line(6, "# This is the grid for the chart");
    ExportShapeBegin(out, 6, {});
    ExportAppearance(out, 9, {.material = SelfLitMaterial(g.lineColor)});
    ExportIndexedLineSetBegin(out, 9, {});
    ExportGridPoints(out, g);
    ExportLineIndicesBegin(out, 9, {});
    ExportGridIndices(out, g, verticalLines, horizontalLines);
    ExportIndexedLineSetEnd(out, 9);
    ExportShapeEnd(out, 6);
}

// One cylinder of the threshold marker, lying along the wall it marks.
void ThresholdBar(VrmlWriter& out, const char* comment, double tx, double ty, double tz, bool zAxis,
                  double radius, double length, const RGBTriple& color) {
    out.Line(9, comment);
    out.Line(9, "Transform {");
    // A Cylinder stands along y: a quarter turn about x lays it along the left wall (z), and a
    // quarter turn about z lays it along the back wall (x). Centred at half its length, it spans
    // the whole wall.
    if (zAxis) {
        out.Line(12, "translation 0.0 ", ty, " ", tz);
        out.Line(12, "rotation 1.0 0.0 0.0 1.5708");
    } else {
        out.Line(12, "translation ", tx, " ", ty, " 0.0");
        out.Line(12, "rotation 0.0 0.0 1.0 1.5708");
    }
    ExportShapeBegin(out, 12, {.field = "children"});
    ExportAppearance(out, 15, {.material = {.diffuseColor = color}});
    out.Line(15, "geometry Cylinder {");
    out.Line(18, "radius ", radius);
    out.Line(18, "height ", length);
    out.Line(15, "}");
    ExportShapeEnd(out, 12);
    out.Line(9, "}");
}

void ExportThreshold(VrmlWriter& out, const GridState& g, const ChartDefinition& definition,
                     const DataCollection& data, std::int32_t thresholdColor) {
    // The bar radius is one hundredth of the mean of grid width, height and depth: x = 15, h = 4
    // and d = 5 give 0.08.
    const double radius = ((g.x + g.h) + g.d) / 3 / 100;
    const RGBTriple color = ColorToRGB(thresholdColor);
    // Before the wizard shows a threshold value the threshold stands at the smallest value.
    const double threshold = definition.YThresholdValue().value_or(data.RawMinValue());
    // The raw threshold passes through the data set's scaling to get its height in the world.
    const double yt = data.ScaleValue(threshold);

    ThresholdBar(out, "# the y indicator on the z axis", 0, yt, g.d / 2, true, radius, g.d, color);
    ThresholdBar(out, "# the y indicator on the x axis", g.x / 2, yt, 0, false, radius, g.x, color);

    out.Line(9, "# the text for the threshold");
    out.Line(9, "Transform {");
    out.Line(12, "translation 0.0 ", yt, " ", g.d);
    ExportShapeBegin(out, 12, {.field = "children"});
    ExportAppearance(out, 15, {.material = {.diffuseColor = color}});
    if (!std::isfinite(threshold)) {
        out.Fail(kNotFiniteMessage);  // the label would have no number
    }
    // The number is put in quotes here directly, without QuoteVrmlString, with one space before it
    // and three after.
    ExportText(out, 15,
               {.string = "\" " + FormatReal(threshold) + "   \"",
                .fontStyle = {.family = g.font, .size = g.scaleSize}});
    ExportShapeEnd(out, 12);
    out.Line(9, "}");
    out.EmptyLine();
}

// The labels as one VRML list, bracketed where they stand: a long list is not copied.
std::string_view Bracketed(std::string& labels) {
    // Works on the caller's string in place, so the returned view is valid only until that string
    // changes; ExportScales clears and refills list only after ExportText has used each view.
    labels.insert(0, 1, '[');
    labels += ']';
    return labels;
}

// Writes three lists (Y values, Z series names, X point names), each as one multi-line Text.
// FontStyle spacing counts in multiples of the font size, hence the factor 1 / scaleSize that puts
// successive lines one interval, one band or one label step apart.
void ExportScales(VrmlWriter& out, GridState& g, DataCollection& data, int orientation) {
    // Values up the Y axis, from the top interval down; the bottom of the scale has no label.
    out.EmptyLine();
    out.Line(6, "# The labels for the Y axis");
    const double minScale = data.MinScale();
    // With MinScale 0, MaxScale 10 and 5 intervals the step is 2, and the labels are 2, 4, 6, 8
    // and 10.
    const double step = (data.MaxScale() - minScale) / g.intervals;
    std::string list;
    for (int i = 1; i <= g.intervals; ++i) {
        const double value = minScale + step * i;
        // A non-finite value ends this function, so the longest-label counts stay as far as they
        // had got.
        if (!std::isfinite(value)) {
            out.Fail(kNotFiniteMessage);
            return;
        }
        const std::string label = FormatPattern(value, "#,##0.0#");
        g.longestY = std::max(g.longestY, TextLength(label));
        // Each new label goes in front, so the list reads from the top value down (10, 8 … 2), and
        // its first line sits just under the top of the axis.
        list = QuoteVrmlString(label) + (list.empty() ? "" : ", ") + list;
    }
    out.Line(9, "Transform {");
    out.Line(12, "translation 0.0 ", g.h - g.scaleSize / 3, " ", g.d + 0.2);
    out.Line(12, "rotation 0.0 1.0 0.0 1.57");
    // The Y list defines ScaleAppearance, which the Z and X lists USE, so it must be written
    // first.
    ExportShapeBegin(out, 12, {.field = "children", .def = "YScale"});
    ExportAppearance(out, 15,
                     {.def = "ScaleAppearance", .material = SelfLitMaterial(g.scaleColor)});
    ExportText(out, 15,
               {.string = Bracketed(list),
                .fontStyle = {.family = g.font,
                              .size = g.scaleSize,
                              .spacing = (1 / g.scaleSize) * (g.h / g.intervals),
                              .justify = kJustifyEnd,
                              .justifyPlace = JustifyPlace::AfterFamily}});
    ExportShapeEnd(out, 12);
    out.Line(9, "}");
    out.EmptyLine();

    // Series names from the back series to the front one.
    out.Line(6, "# The labels for the Z axis");
    list.clear();
    // i runs from 1 to n while the name comes from series n - i + 1, so the first line, in the
    // back band near z = dz / 2, names series n.
    for (int i = 1; i <= g.n; ++i) {
        const std::string name = SeriesDataName(orientation, data, g.n - i + 1);
        g.longestZ = std::max(g.longestZ, TextLength(name));
        list += (i > 1 ? ", " : "") + QuoteVrmlString(name);
    }
    out.Line(9, "Transform {");
    out.Line(12, "translation ", g.x + 0.2, " 0 ", g.dz - g.dz / 2 + g.scaleSize / 2);
    out.Line(12, "rotation 1.0 0.0 0.0 -1.57");
    ExportShapeBegin(out, 12, {.field = "children"});
    ExportAppearanceUse(out, 15, "ScaleAppearance");
    ExportText(out, 15,
               {.string = Bracketed(list),
                .fontStyle = {
                    .family = g.font, .size = g.scaleSize, .spacing = g.dz * (1 / g.scaleSize)}});
    ExportShapeEnd(out, 12);
    out.Line(9, "}");
    out.EmptyLine();
    out.EmptyLine();

    // Data point names every k points; the last point is always named.
    out.Line(6, "# The scale on the X axis");
    list.clear();
    // j is clamped to m and the loop stops there, so the last point is always named: with m = 11
    // and k = 3 the names are those of points 1, 4, 7, 10 and 11.
    for (int j = 1;; j += g.k) {
        j = std::min(j, g.m);
        const std::string name = PointDataName(orientation, data, j);
        g.longestX = std::max(g.longestX, TextLength(name));
        list += (j > 1 ? ", " : "") + QuoteVrmlString(name);
        if (j == g.m) {
            break;
        }
    }
    out.Line(9, "Transform {");
    out.Line(12, "translation ", g.scaleSize / 2 + g.c / 2, " 0 ", g.d + 0.2);
    out.Line(12, "rotation -2.019 2.019 2.019 2.093");
    ExportShapeBegin(out, 12, {.field = "children"});
    ExportAppearanceUse(out, 15, "ScaleAppearance");
    ExportText(out, 15,
               {.string = Bracketed(list),
                .fontStyle = {.family = g.font,
                              .size = g.scaleSize,
                              .spacing = (1 / g.scaleSize) * g.c * g.k,
                              .justify = kJustifyEnd,
                              .justifyPlace = JustifyPlace::AfterFamily}});
    ExportShapeEnd(out, 12);
    out.Line(9, "}");
    out.EmptyLine();
}

// The width that `count` characters of scale labels take.
double LabelWidth(const GridState& g, int count) {
    // The estimate uses a string of that many spaces, so the width depends on the character count
    // alone, not on which characters the labels hold.
    return EstimateTextWidth(std::string(static_cast<std::size_t>(count), ' '), g.scaleSize,
                             g.font);
}

// The rest of the Y and Z headers after their translation: an upright text turned by an inner
// transform.
void SideHeaderBody(VrmlWriter& out, const GridState& g, const char* innerDef,
                    const char* innerRotation, const std::string& text) {
    // Writes the closing braces of both the inner transform and the caller's outer Transform,
    // which the caller opened with its translation.
    out.Line(12, "rotation 0.0 1.0 0.0 1.57");
    out.Line(12, "children DEF ", innerDef, " Transform {");
    out.Line(15, "rotation ", innerRotation);
    ExportShapeBegin(out, 15, {.field = "children"});
    ExportAppearance(out, 18, {.material = SelfLitMaterial(g.headerColor)});
    ExportText(out, 18,
               {.string = QuoteVrmlString(text),
                .fontStyle = {.family = g.font, .size = g.headerSize, .justify = kJustifyMiddle}});
    ExportShapeEnd(out, 15);
    out.Line(12, "}");
    out.Line(9, "}");
    out.EmptyLine();
}

// Each header is written only when its text is non-empty, placed beyond the longest label of its
// axis plus a 0.4 gap.
void ExportHeaders(VrmlWriter& out, const GridState& g, const ChartDefinition& definition) {
    if (const std::string header = definition.ChartYHeader(); !header.empty()) {
        const double w = LabelWidth(g, g.longestY);
        out.EmptyLine();
        out.Line(6, "# The headers on the Y axis");
        out.Line(9, "Transform {");
        // Y header: centred on the height, in front of the front edge by the width of the longest
        // Y label.
        out.Line(12, "translation 0.0 ", g.h / 2, " ", g.d + w + 0.4);
        SideHeaderBody(out, g, "YHeader", "0.0 0.0 1.0 1.57", header);
    }
    if (const std::string header = definition.ChartZHeader(); !header.empty()) {
        const double w = LabelWidth(g, g.longestZ);
        out.EmptyLine();
        out.Line(6, "# The headers on the Z axis");
        out.Line(9, "Transform {");
        // Z header: right of the grid by the Z label width plus one header text height.
        out.Line(12, "translation ", w + g.x + EstimateTextHeight(g.headerSize) + 0.4, " 0.0 ",
                 g.d / 2);
        SideHeaderBody(out, g, "ZHeader", "1.0 0.0 0.0 4.712", header);
    }
    if (const std::string header = definition.ChartXHeader(); !header.empty()) {
        const double w = LabelWidth(g, g.longestX);
        out.EmptyLine();
        out.Line(3, "# The header on the X axis");
        out.Line(9, "Transform {");
        // X header: centred on the grid width, in front by the X label width plus one header text
        // height.
        out.Line(12, "translation ", g.x / 2, " 0.0 ",
                 g.d + w + EstimateTextHeight(g.headerSize) + 0.4);
        out.Line(12, "rotation 1.0 0.0 0.0 4.712");
        ExportShapeBegin(out, 12, {.field = "children", .def = "XHeader"});
        ExportAppearance(out, 15, {.material = SelfLitMaterial(g.headerColor)});
        ExportText(out, 15,
                   {.string = QuoteVrmlString(header),
                    .fontStyle = {.family = g.font,
                                  .size = g.headerSize,
                                  .justify = kJustifyMiddle,
                                  .familyExtraIndent = 3}});
        ExportShapeEnd(out, 12);
        out.Line(9, "}");
        out.EmptyLine();
    }
}

void ExportTitle(VrmlWriter& out, const GridState& g, const ChartDefinition& definition) {
    out.Line(9, "# the title");
    out.Line(9, "Transform {");
    // The title is centred over the grid, raised above the top by one title text height plus 0.2.
    out.Line(12, "translation ", g.x / 2, " ", EstimateTextHeight(g.titleSize) + g.h + 0.2,
             " 0.0 ");
    ExportShapeBegin(out, 12, {.field = "children"});
    ExportAppearance(out, 15, {.material = SelfLitMaterial(g.titleColor)});
    ExportText(out, 15,
               {.string = QuoteVrmlString(definition.ChartTitle()),
                .fontStyle = {.family = g.font, .size = g.titleSize, .justify = kJustifyMiddle}});
    ExportShapeEnd(out, 12);
    out.Line(9, "}");
    out.EmptyLine();
}

}  // namespace

void Grid::Export(VrmlWriter& out, const ChartDefinition& definition, DataCollection& data,
                  const GridPreferences& preferences) const {
    const int orientation = definition.ChartOrientation();

    GridState g;
    g.n = SeriesCount(orientation, data);
    g.m = PointCount(orientation, data);
    // These checks guard the divisions below: m - 1 for the point spacing, n for the band depth,
    // and the interval count for the Y step and spacing.
    if (g.n < 1) {
        out.Fail(kNoSeriesMessage);
        return;
    }
    if (g.m < 2) {
        out.Fail(kTooFewPointsMessage);
        return;
    }
    if (yIntervalCount_ < 1) {
        out.Fail("The value axis needs at least one interval.");
        return;
    }
    g.w = definition.ChartWidth();
    g.h = definition.ChartHeight();
    g.d = definition.ChartDepth();
    // With w = 10 and m = 3, c = 5 and x = 15; with d = 6 and n = 2, dz = 3.
    g.c = g.w / (g.m - 1);
    g.x = g.w + g.c;
    g.dz = g.d / g.n;
    g.intervals = yIntervalCount_;
    g.bottomLines = showBottomLines_;
    // A step below 1 would never get past the first data point.
    g.k =
        preferences.labelAutoDetect ? std::max(g.m / 8, 1) : std::max(preferences.xLabelSpacing, 1);
    g.font = definition.ChartFont();

    g.titleColor = ColorToRGB(definition.ChartTitleFontColor());
    g.headerColor = ColorToRGB(definition.ChartHeaderFontColor());
    g.scaleColor = ColorToRGB(definition.ChartScaleFontColor());
    g.lineColor = ColorToRGB(definition.ChartGridLineColor());
    // Text sizes follow the mean dimension a: h = 4, w = 10 and d = 4 give a = 6, titles 0.96,
    // headers 0.6 and scale labels 0.36.
    const double a = (g.h + g.w + g.d) / 3;
    g.titleSize = a * 0.8 / 5;
    g.headerSize = a * 0.5 / 5;
    g.scaleSize = a * 0.3 / 5;

    ExportLineGrid(out, g, definition.ShowVerticalGridLines(),
                   definition.ShowHorizontalGridLines());
    if (definition.UseYThreshold()) {
        // The threshold colour comes from the preferences, not from the chart definition.
        ExportThreshold(out, g, definition, data, preferences.thresholdColor);
    }
    // Tank farm charts get no scales or headers, but they still get the title.
    if (definition.CurChartType() != kTankFarmChart) {
        ExportScales(out, g, data, orientation);
        ExportHeaders(out, g, definition);
    }
    ExportTitle(out, g, definition);
}

}  // namespace plotvane
