/*
 * Writes the chart's VRML Background node, with the sky colour converted from the chart background
 * colour value, and an empty line after it.
 */
#include "vrml/Background.h"

#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

void Background::Export(VrmlWriter& out) const {
    const RGBTriple sky = ColorToRGB(color_);
    out.Line(6, "# This is the background for the chart");
    out.Line(6, "Background {");
    out.Line(9, "skyColor [", sky, "]");
    out.Line(6, "}");
    out.EmptyLine();
}

}  // namespace plotvane
