/*
 * Writes wedge geometry as VRML text: the points of a bottom ring and a top ring, face indices
 * that close the wedge, and outline indices for its edges. SliceSegments picks the segment count,
 * and the point, face and outline writers must all be given that same count, since every index is
 * derived from it.
 */
#include "charts/PieSlice.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "vrml/Format.h"
#include "vrml/ShapeNodes.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

namespace {

// Every index carries its trailing separator, so lines can be joined without special cases.
void PutIndex(std::string& line, int index) {
    line += FormatInteger(index);
    line += ", ";
}

// One ring's indices: the centre, the arc points and, for the rims, the centre again.
std::string RingIndices(int first, int centre, bool closed) {
    // With 2 segments (m = 3), the bottom ring gives "3, 0, 1, 2, -1, " and, when closed, "3, 0,
    // 1, 2, 3, -1, ".
    std::string line;
    PutIndex(line, centre);
    for (int k = first; k < centre; ++k) {
        PutIndex(line, k);
    }
    if (closed) {
        PutIndex(line, centre);
    }
    PutIndex(line, -1);
    return line;
}

std::string Indices(std::initializer_list<int> indices) {
    std::string line;
    for (const int index : indices) {
        PutIndex(line, index);
    }
    return line;
}

void ExportRing(VrmlWriter& out, const SliceShape& slice, double y) {
    if (slice.segments > 0) {
        // Point k stands at k * step; with angle 1.57 and 2 segments, the points are at 0 and
        // 0.785.
        const double step = slice.angle / slice.segments;
        double angle = 0;
        for (int k = 0; k < slice.segments; ++k) {
            out.Line(18, slice.radius * std::cos(angle), " ", y, " ",
                     -slice.radius * std::sin(angle), ",");
            angle += step;
        }
    }
    // The end point is taken from the angle itself rather than from the running sum, so the last
    // point lands exactly on the slice's edge.
    out.Line(18, slice.radius * std::cos(slice.angle), " ", y, " ",
             -slice.radius * std::sin(slice.angle), ",");
    out.Line(18, "0 ", y, " 0,");
}

}  // namespace

int SliceSegments(int resolution, double angle, bool atLeastTwo) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double rounded = std::nearbyint(resolution * angle / kFullTurn);
    // A non-finite product, such as one from an infinite or NaN angle, gets the fallback count
    // instead of being cast.
    if (!std::isfinite(rounded)) {
        return atLeastTwo ? 2 : 0;
    }
    const int segments = static_cast<int>(rounded);
    // For example, 100 segments a turn and angle 0.0157 give 0.25, which rounds to 0 and becomes 2
    // with atLeastTwo.
    return atLeastTwo && segments < 2 ? 2 : segments;
}

void ExportSlicePoints(VrmlWriter& out, const SliceShape& slice) {
    ExportRing(out, slice, 0);
    ExportRing(out, slice, slice.height);
}

void ExportSliceFaceIndices(VrmlWriter& out, int segments) {
    const int m = segments + 1;
    out.Line(15, RingIndices(0, m, false));
    out.Line(15, RingIndices(m + 1, 2 * m + 1, false));
    // Side quad k joins bottom points k and k + 1 with top points k + 1 and k; with 2 segments
    // these are 0, 1, 5, 4 and 1, 2, 6, 5.
    for (int k = 0; k <= m - 2; ++k) {
        out.Line(15, Indices({k, k + 1, m + k + 2, m + k + 1, -1}));
    }
    // The start face runs through both centres, 0, 3, 7, 4 for 2 segments; the end face below is
    // 3, 2, 6, 7.
    out.Line(15, Indices({0, m, 2 * m + 1, m + 1, -1}));
    out.Line(15, Indices({m, m - 1, 2 * m, 2 * m + 1, -1}));
}

void ExportSliceOutlineIndices(VrmlWriter& out, int segments) {
    const int m = segments + 1;
    out.Line(15, RingIndices(0, m, true));
    out.Line(15, RingIndices(m + 1, 2 * m + 1, true));
    out.Line(15, Indices({0, m + 1, -1}));
    out.Line(15, Indices({m - 1, 2 * m, -1}));
    // The axis from the bottom centre to the top centre ends the list without a separator or end
    // marker.
    out.Line(15, m, ", ", 2 * m + 1);
}

void ExportSliceLabelText(VrmlWriter& out, const SliceLabelText& label) {
    ExportShapeBegin(out, 33, {});
    ExportAppearance(out, 36, {.material = SelfLitMaterial(label.color)});
    ExportText(out, 36,
               {.string = label.strings,
                .fontStyle = {.family = label.font,
                              .size = label.size,
                              .justify = label.justify,
                              .justifyPlace = JustifyPlace::AfterFamily,
                              .fieldIndent = 4}});
    ExportShapeEnd(out, 33);
    out.Line(30, "]");
    out.Line(27, "}");
    out.Line(24, "]");
    out.Line(21, "}");
    out.Line(18, "]");
    out.Line(15, "}");
}

}  // namespace plotvane
