// Writers for the nodes a chart's shapes are made of: Shape, Appearance with its Material, Text
// with its FontStyle, IndexedLineSet, and the Switch that shows or hides a series' shapes. Each
// takes the indent of its first line; the lines of
// the fields inside stand 3 blanks further right, except where a field below says otherwise.
// Those fields keep layouts the worlds have always had (a field order, a line out of step):
// every chart's world reads the same byte for byte with them.
//
//   ExportShapeBegin(out, 6, {});
//   ExportAppearance(out, 9, {.material = SelfLitMaterial(color)});
//   ExportText(out, 9, {.string = QuoteVrmlString(title), .fontStyle = {.family = font, ...}});
//   ExportShapeEnd(out, 6);
//
// DEF names are given as texts that must outlive the call (a temporary in the call is fine).
#pragma once

#include <optional>
#include <string_view>

#include "vrml/RGBTriple.h"

namespace plotvane {

class VrmlWriter;

// The value when it is above 0, otherwise none: a series' glow or transparency of 0 (or less)
// writes no line.
std::optional<float> WhenPositive(float value);

// How a single-precision field value is written.
enum class FieldPrecision {
    Single,   // 7 significant digits: 0.1
    Widened,  // widened to double, 15 significant digits: 0.100000001490116
};

// "material [DEF def ]Material {", then diffuseColor, emissiveColor, transparency and
// ambientIntensity, each only when given, and "}".
struct MaterialNode {
    std::string_view def = {};  // empty for no DEF
    RGBTriple diffuseColor = {};
    std::optional<RGBTriple> emissiveColor = {};
    // An emissiveColor of grey at this level, "emissiveColor g g g" in single precision; left
    // out when emissiveColor is given.
    std::optional<float> glow = {};
    std::optional<float> transparency = {};
    FieldPrecision transparencyPrecision = FieldPrecision::Single;
    std::string_view ambientIntensity = {};  // written as it stands ("1", "1.0"); empty for no line
};

// Lit by its own colour: the same diffuse and emissive colour (labels, headers, grid lines).
MaterialNode SelfLitMaterial(const RGBTriple& color);

void ExportMaterial(VrmlWriter& out, int indent, const MaterialNode& material);

// "appearance [DEF def ]Appearance {", the material and "}".
struct AppearanceNode {
    std::string_view def = {};  // empty for no DEF
    MaterialNode material = {};
};

void ExportAppearance(VrmlWriter& out, int indent, const AppearanceNode& appearance);
// "appearance USE name": the appearance of an earlier shape again.
void ExportAppearanceUse(VrmlWriter& out, int indent, std::string_view name);

// "[field ][DEF def ]Shape {" and, at the end, "}" at the same indent. The appearance and the
// geometry are written in between.
struct ShapeNode {
    std::string_view field = {};  // the field the shape fills ("children"); empty inside a list
    std::string_view def = {};    // empty for no DEF
};

void ExportShapeBegin(VrmlWriter& out, int indent, const ShapeNode& shape);
void ExportShapeEnd(VrmlWriter& out, int indent);

inline constexpr std::string_view kJustifyMiddle = "\"MIDDLE\"";
inline constexpr std::string_view kJustifyEnd = "\"END\"";

// Where the justify line stands among the fields of a FontStyle.
enum class JustifyPlace {
    Last,         // family, style, size, spacing, justify
    AfterFamily,  // family, justify, style, size, spacing
};

// "fontStyle FontStyle {" with the family (quoted), the style "BOLD", the size and, when given,
// the spacing and the justification; then "}".
struct FontStyleNode {
    std::string_view family = {};
    double size = 0;
    std::optional<double> spacing = {};
    std::string_view justify = {};  // the value as written (kJustifyEnd, a list); empty for no line
    JustifyPlace justifyPlace = JustifyPlace::Last;
    int fieldIndent = 3;        // the fields' indent beyond the fontStyle line (4 in slice labels)
    int familyExtraIndent = 0;  // added to the family line's (3 in the X axis header)
};

// "geometry Text {", the string field and the font style, then "}".
struct TextNode {
    std::string_view string = {};  // the field's value as written: a quoted text or a list of them
    FontStyleNode fontStyle = {};
};

void ExportText(VrmlWriter& out, int indent, const TextNode& text);

// "geometry IndexedLineSet {" with its points and its "coordIndex [" list. Written in three
// steps, the same for both forms of the node:
//
//   ExportIndexedLineSetBegin(out, 9, lines);
//   ... the points at 18 blanks, when the set has its own ...
//   ExportLineIndicesBegin(out, 9, lines);
//   ... the index lines ...
//   ExportIndexedLineSetEnd(out, 9);
struct IndexedLineSetNode {
    // The DEF name of the Coordinate node whose points the lines join ("coord USE name"); empty
    // when the set has its own Coordinate node.
    std::string_view coordUse = {};
};

void ExportIndexedLineSetBegin(VrmlWriter& out, int indent, const IndexedLineSetNode& lines);
void ExportLineIndicesBegin(VrmlWriter& out, int indent, const IndexedLineSetNode& lines);
void ExportIndexedLineSetEnd(VrmlWriter& out, int indent);

// "DEF def Switch {" between nothing and a group of children: choice 0 is an empty Group,
// choice 1 (the one chosen at the start) the Group of what is written between the two calls.
// The chart window hides and shows a series by setting whichChoice of the switch it knows by
// name.
//
//   ExportSwitchBegin(out, 3, {.def = NodeName("ShapeSwitch", index)});
//   ... the children at 6 blanks ...
//   ExportSwitchEnd(out, 3, {});
struct SwitchNode {
    std::string_view def = {};
    // Blanks added to the four closing lines. Without, the closings of the children list, the
    // Group and the choice list each stand 3 blanks left of their openings and the last one
    // under the Switch; a tank's stand 3 further right.
    int closingShift = 0;
};

void ExportSwitchBegin(VrmlWriter& out, int indent, const SwitchNode& node);
void ExportSwitchEnd(VrmlWriter& out, int indent, const SwitchNode& node);

}  // namespace plotvane
