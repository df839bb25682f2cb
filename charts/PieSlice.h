// The geometry the pie chart and the tank farm share: a wedge of a cylinder standing on y = 0,
// from the angle 0 to `angle` (radians against a full turn of 6.28), counter-clockwise seen from
// above, written as two rings of arc points with a centre point each.
//
// A ring holds segments + 1 arc points (indices 0 ... segments) and the centre (segments + 1);
// the top ring follows with the same layout.
#pragma once

#include <string_view>

#include "vrml/RGBTriple.h"

namespace plotvane {

class VrmlWriter;

// A full turn as the charts measure it.
inline constexpr double kFullTurn = 6.28;

struct SliceShape {
    double angle = 0;
    double height = 0;
    double radius = 0;
    int segments = 0;
};

// The arc segments for `angle` when a full turn has `resolution` segments: rounded to the nearest
// whole number, halves to even. With `atLeastTwo` a thinner slice still gets two segments;
// without, a very thin slice may get one or none (its ring is then the end point and the
// centre).
int SliceSegments(int resolution, double angle, bool atLeastTwo);

// The points of both rings, one per line.
void ExportSlicePoints(VrmlWriter& out, const SliceShape& slice);
// Bottom, top, the sides, the start face and the end face.
void ExportSliceFaceIndices(VrmlWriter& out, int segments);
// Bottom rim, top rim, start edge, end edge and the axis.
void ExportSliceOutlineIndices(VrmlWriter& out, int segments);

// The lettering of a slice's or a tank's label. `strings` and `justify` are VRML field values
// as they are written (a quoted text or a list of them).
struct SliceLabelText {
    RGBTriple color;
    std::string_view strings;
    std::string_view justify;
    std::string_view font;
    double size = 0;
};
// The label's bold text shape inside the two billboards that turn it to the viewer, then the
// closing of both billboards and of the transform that places the label.
void ExportSliceLabelText(VrmlWriter& out, const SliceLabelText& label);

}  // namespace plotvane
