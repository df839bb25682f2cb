/*
 * Writes the predefined viewpoints, placing each camera from the world's width, height and depth.
 * Export reuses one SFRotation for the views whose orientation is computed, filling it through
 * Euler just before each WriteViewpoint call, while the axis-aligned views pass a literal
 * axis-angle text or none. The views are written in a fixed order, starting with the top front
 * right view.
 */
#include "vrml/Viewpoint.h"

#include <cmath>
#include <string_view>

#include "vrml/SFRotation.h"
#include "vrml/SFVec3f.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

namespace {

// One viewpoint: its orientation is either the rotation given, a literal text, or none at all.
void WriteViewpoint(VrmlWriter& out, const SFVec3f& position, const SFRotation* rotation,
                    std::string_view literalOrientation, std::string_view description) {
    out.Line(6, "Viewpoint {");
    out.Line(9, "position ", position);
    // A given rotation wins over the literal text; with neither, no orientation line is written
    // and the VRML default orientation, looking along -z, applies.
    if (rotation != nullptr) {
        out.Line(9, "orientation ", *rotation);
    } else if (!literalOrientation.empty()) {
        out.Line(9, "orientation ", literalOrientation);
    }
    out.Line(9, "description \"", description, "\"");
    out.Line(6, "}");
    out.Line(0, " ");
}

// The Euler angles go through single precision, as SetEulerValues takes them.
const SFRotation& Euler(SFRotation& rotation, double roll, double pitch) {
    rotation.SetEulerValues(static_cast<float>(roll), static_cast<float>(pitch), 0.0f);
    return rotation;
}

}  // namespace

void Viewpoint::Export(VrmlWriter& out) const {
    const double w = width_;
    const double h = height_;
    const double d = depth_;
    SFRotation rotation;
    double x = 0;
    double y = 0;
    double z = 0;

    out.Line(6, "# These are the predefined viewpoints");

    // With w = d = 1: x = z = 2.25 and y = 1.299, so the pitch is -atan(1.299 / 3.182), about
    // -0.388, and the yaw atan(1) is 0.785, aiming the camera at the origin.
    x = w * 2.25;
    z = d * 2.25;
    y = z / 1.732;
    WriteViewpoint(out, {x, y, z},
                   &Euler(rotation, -std::atan(y / std::sqrt(x * x + z * z)), std::atan(x / z)), {},
                   "Top front right view");

    // No orientation, so the default -z view faces the chart from in front of its centre.
    WriteViewpoint(out, {w * 0.5, h * 0.6, d * 3}, nullptr, {}, "Front view");

    x = w * 2.4;
    z = d * 2.4;
    WriteViewpoint(out, {x, h * 0.6, z}, &Euler(rotation, 0, std::atan(x / z)), {},
                   "Front right view");

    // A quarter turn about y turns the -z view direction to -x, so the camera at x = 3w looks back
    // across the chart.
    WriteViewpoint(out, {w * 3, h * 0.6, d * 0.5}, nullptr, "0 1 0 1.57", "Right view");

    x = w * -1.4;
    z = d * 2.4;
    // The yaw aims at the edge x = w rather than the origin: with w = d = 1, atan((-1.4 - 1) /
    // 2.4) = atan(-1), a turn of -45 degrees.
    WriteViewpoint(out, {x, h * 0.6, z}, &Euler(rotation, 0, std::atan((x - w) / z)), {},
                   "Front left view");

    WriteViewpoint(out, {w * -2, h * 0.6, d * 0.5}, nullptr, "0 1 0 -1.57", "Left view");

    WriteViewpoint(out, {w * 0.5, h * 0.6, d * -2}, nullptr, "0 1 0 3.14", "Back view");

    z = d * 2;
    // A pitch of -0.5236 rad is 30 degrees down; with the height z / 1.732 (z times tan 30
    // degrees) the line of sight meets y = 0 at z = 0.
    WriteViewpoint(out, {w * 0.5, z / 1.732, z}, &Euler(rotation, -0.5236, 0), {},
                   "Top front view");

    x = w * 3;
    WriteViewpoint(out, {x, x / 1.732, d * 0.5}, &Euler(rotation, -0.5236, 1.579), {},
                   "Top right view");

    x = -w;
    y = h * 1.25;
    z = d * 2;
    WriteViewpoint(out, {x, y, z},
                   &Euler(rotation, -std::atan(y / std::sqrt((x - w) * (x - w) + z * z)),
                          std::atan((x - w) / z)),
                   {}, "Top front left view");

    x = w * -1.5;
    // The height (w - x) / 1.732 is the 30-degree rise over the distance to x = w, which the fixed
    // pitch then looks down to.
    WriteViewpoint(out, {x, (-x + w) / 1.732, d * 0.5}, &Euler(rotation, -0.5236, -1.579), {},
                   "Top left view");

    z = -d;
    // With z = -d the height is 2d / 1.732, a 30-degree sight line down to the front edge z = d.
    WriteViewpoint(out, {w * 0.5, (d - z) / 1.732, z}, &Euler(rotation, -0.5236, 3.14), {},
                   "Top back view");

    // 4.712 rad about x is three quarter turns, which points the -z view direction down along -y;
    // 1.57 below points it up.
    WriteViewpoint(out, {w * 0.5, h * 3, d * 0.5}, nullptr, "1 0 0 4.712", "Top view");

    WriteViewpoint(out, {w * 0.5, h * -2, d * 0.5}, nullptr, "1 0 0 1.57", "Bottom view");
}

}  // namespace plotvane
