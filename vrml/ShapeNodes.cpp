/*
 * Formats the fields of Shape, Appearance, Material, Text, FontStyle, IndexedLineSet and Switch at
 * caller-given indents. Optional DEF names and fields leave no stray blanks or lines when they are
 * absent. IndexedLineSet and Switch are split into opening and closing calls. The caller writes
 * their contents in between and must pass the same indent, and for line sets the same node, to
 * each call or the brackets will not balance.
 */
#include "vrml/ShapeNodes.h"

#include "vrml/VrmlWriter.h"

namespace plotvane {

namespace {

// "DEF " when the node is given a name.
std::string_view DefPrefix(std::string_view def) {
    // Paired with Blank, a def of "A" gives "DEF A " and an empty def gives nothing.
    return def.empty() ? std::string_view() : std::string_view("DEF ");
}

// The blank after a word that may be left out.
std::string_view Blank(std::string_view before) {
    return before.empty() ? std::string_view() : std::string_view(" ");
}

void ExportFontStyle(VrmlWriter& out, int indent, const FontStyleNode& style) {
    const int field = indent + style.fieldIndent;
    // The justify line is written at most once, either after the family or after spacing,
    // depending on justifyPlace.
    const bool justifyFirst = style.justifyPlace == JustifyPlace::AfterFamily;
    out.Line(indent, "fontStyle FontStyle {");
    out.Line(field + style.familyExtraIndent, "family ", Quoted{style.family});
    if (justifyFirst && !style.justify.empty()) {
        out.Line(field, "justify ", style.justify);
    }
    // Every text is written bold, with no field to change it.
    out.Line(field, "style \"BOLD\"");
    out.Line(field, "size ", style.size);
    if (style.spacing) {
        out.Line(field, "spacing ", *style.spacing);
    }
    if (!justifyFirst && !style.justify.empty()) {
        out.Line(field, "justify ", style.justify);
    }
    out.Line(indent, "}");
}

}  // namespace

std::optional<float> WhenPositive(float value) {
    if (value > 0) {
        return value;
    }
    return std::nullopt;
}

MaterialNode SelfLitMaterial(const RGBTriple& color) {
    return {.diffuseColor = color, .emissiveColor = color};
}

void ExportMaterial(VrmlWriter& out, int indent, const MaterialNode& material) {
    const int field = indent + 3;
    out.Line(indent, "material ", DefPrefix(material.def), material.def, Blank(material.def),
             "Material {");
    out.Line(field, "diffuseColor ", material.diffuseColor);
    // An explicit emissive colour takes precedence, and glow is written only when none is given.
    if (material.emissiveColor) {
        out.Line(field, "emissiveColor ", *material.emissiveColor);
    } else if (material.glow) {
        const float glow = *material.glow;
        out.Line(field, "emissiveColor ", glow, " ", glow, " ", glow);
    }
    if (material.transparency) {
        // Widening writes the float's exact binary value, for example 0.100000001490116 instead of
        // 0.1.
        if (material.transparencyPrecision == FieldPrecision::Widened) {
            out.Line(field, "transparency ", static_cast<double>(*material.transparency));
        } else {
            out.Line(field, "transparency ", *material.transparency);
        }
    }
    // Written as the caller's text, so "1" and "1.0" stay distinct in the output.
    if (!material.ambientIntensity.empty()) {
        out.Line(field, "ambientIntensity ", material.ambientIntensity);
    }
    out.Line(indent, "}");
}

void ExportAppearance(VrmlWriter& out, int indent, const AppearanceNode& appearance) {
    out.Line(indent, "appearance ", DefPrefix(appearance.def), appearance.def,
             Blank(appearance.def), "Appearance {");
    ExportMaterial(out, indent + 3, appearance.material);
    out.Line(indent, "}");
}

void ExportAppearanceUse(VrmlWriter& out, int indent, std::string_view name) {
    out.Line(indent, "appearance USE ", name);
}

void ExportShapeBegin(VrmlWriter& out, int indent, const ShapeNode& shape) {
    out.Line(indent, shape.field, Blank(shape.field), DefPrefix(shape.def), shape.def,
             Blank(shape.def), "Shape {");
}

void ExportShapeEnd(VrmlWriter& out, int indent) {
    out.Line(indent, "}");
}

void ExportText(VrmlWriter& out, int indent, const TextNode& text) {
    out.Line(indent, "geometry Text {");
    out.Line(indent + 3, "string ", text.string);
    ExportFontStyle(out, indent + 3, text.fontStyle);
    out.Line(indent, "}");
}

void ExportIndexedLineSetBegin(VrmlWriter& out, int indent, const IndexedLineSetNode& lines) {
    out.Line(indent, "geometry IndexedLineSet {");
    // With a shared Coordinate, no point list is opened, so the caller writes no points.
    if (!lines.coordUse.empty()) {
        out.Line(indent + 3, "coord USE ", lines.coordUse);
        return;
    }
    out.Line(indent + 3, "coord Coordinate {");
    out.Line(indent + 6, "point [");
}

void ExportLineIndicesBegin(VrmlWriter& out, int indent, const IndexedLineSetNode& lines) {
    // Closes the point list and Coordinate opened by ExportIndexedLineSetBegin, which is why both
    // calls need the same coordUse.
    if (lines.coordUse.empty()) {
        out.Line(indent + 6, "]");
        out.Line(indent + 3, "}");
    }
    out.Line(indent + 3, "coordIndex [");
}

void ExportIndexedLineSetEnd(VrmlWriter& out, int indent) {
    out.Line(indent + 3, "]");
    out.Line(indent, "}");
}

void ExportSwitchBegin(VrmlWriter& out, int indent, const SwitchNode& node) {
    out.Line(indent, "DEF ", node.def, " Switch {");
    // Choice 1 is the populated Group, so the series starts out visible. Choice 0 is the empty
    // Group used to hide it.
    out.Line(indent + 3, "whichChoice 1");
    out.Line(indent + 6, "choice [");
    out.Line(indent + 9, "Group {");
    out.Line(indent + 12, "children [ ]");
    out.Line(indent + 9, "}");
    // A line holding a single blank at column 0 separates the two choices.
    out.Line(0, " ");
    out.Line(indent + 9, "Group {");
    out.Line(indent + 12, "children [");
}

void ExportSwitchEnd(VrmlWriter& out, int indent, const SwitchNode& node) {
    // All four closing lines move together. A shift of 3 puts the last one 3 blanks right of the
    // Switch line.
    const int shift = node.closingShift;
    out.Line(indent + 9 + shift, "]");
    out.Line(indent + 6 + shift, "}");
    out.Line(indent + 3 + shift, "]");
    out.Line(indent + shift, "}");
}

}  // namespace plotvane
