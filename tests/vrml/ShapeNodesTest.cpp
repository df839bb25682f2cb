/*
 * Table-driven checks of the shape-level writers, line by line. Each NodeCase pairs a name, a
 * lambda that calls one or more writers with designated-initializer options, and the expected text
 * built from (indent, text) pairs. The single layout test runs every case under its name and also
 * requires that the writer did not fail. The cases pin down which options move a line or a field:
 * DEF names, transparency precision, where justify goes, extra field indents, a coordinate USE and
 * the switch closing shift. A last test covers WhenPositive, which keeps a value only when it is
 * above zero.
 */
#include "vrml/ShapeNodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {
namespace {

// The lines given as (indent, text), each closed by CR LF.
std::string Lines(std::initializer_list<std::pair<int, const char*>> lines) {
    std::string text;
    for (const auto& [indent, line] : lines) {
        text.append(static_cast<std::size_t>(indent), ' ');
        text += line;
        text += "\r\n";
    }
    return text;
}

// One layout case: its name for the trace, the calls to make and the exact text they must give.
struct NodeCase {
    const char* name;
    std::function<void(VrmlWriter&)> write;
    std::string expected;
};

// Every layout the worlds rely on, line for line: indents, field order and the lines that stand
// out of step.
const NodeCase kNodeCases[] = {
    {"self-lit appearance with a DEF",
     [](VrmlWriter& out) {
         // SelfLitMaterial writes the same colour as both diffuse and emissive; each level sits
         // three blanks deeper, at 9, 12 and 15.
         ExportAppearance(out, 9,
                          {.def = "ScaleAppearance", .material = SelfLitMaterial({1, 0, 0.5})});
     },
     Lines({{9, "appearance DEF ScaleAppearance Appearance {"},
            {12, "material Material {"},
            {15, "diffuseColor 1 0 0.5"},
            {15, "emissiveColor 1 0 0.5"},
            {12, "}"},
            {9, "}"}})},
    {"series material: glow grey and transparency in single precision",
     [](VrmlWriter& out) {
         // NodeName joins its parts into Series2Material; the glow becomes a grey emissive colour,
         // and both floats print at single precision.
         ExportMaterial(out, 12,
                        {.def = NodeName("Series", 2, "Material"),
                         .diffuseColor = {0, 0, 1},
                         .glow = 0.1f,
                         .transparency = 0.3f});
     },
     Lines({{12, "material DEF Series2Material Material {"},
            {15, "diffuseColor 0 0 1"},
            {15, "emissiveColor 0.1 0.1 0.1"},
            {15, "transparency 0.3"},
            {12, "}"}})},
    {"widened transparency",
     [](VrmlWriter& out) {
         // Widened prints the float 0.1f to 15 digits, 0.100000001490116; with no colour given the
         // diffuse is 0 0 0, and with no glow no emissive line is written.
         ExportMaterial(out, 12,
                        {.transparency = 0.1f, .transparencyPrecision = FieldPrecision::Widened});
     },
     Lines({{12, "material Material {"},
            {15, "diffuseColor 0 0 0"},
            {15, "transparency 0.100000001490116"},
            {12, "}"}})},
    {"ambient intensity as written",
     [](VrmlWriter& out) {
         // The ambient intensity is a string and goes out as given, trailing zero and all.
         ExportMaterial(out, 12,
                        {.diffuseColor = {1, 1, 1},
                         .emissiveColor = RGBTriple{1, 1, 1},
                         .ambientIntensity = "1.0"});
     },
     Lines({{12, "material Material {"},
            {15, "diffuseColor 1 1 1"},
            {15, "emissiveColor 1 1 1"},
            {15, "ambientIntensity 1.0"},
            {12, "}"}})},
    {"shape as a named child, appearance used again",
     [](VrmlWriter& out) {
         // The field name and the DEF come before Shape; with no options the line is a bare Shape
         // {, and the end only closes it at the same indent.
         ExportShapeBegin(out, 12, {.field = "children", .def = "YScale"});
         ExportAppearanceUse(out, 15, "ScaleAppearance");
         ExportShapeEnd(out, 12);
         ExportShapeBegin(out, 6, {});
         ExportShapeEnd(out, 6);
     },
     Lines({{12, "children DEF YScale Shape {"},
            {15, "appearance USE ScaleAppearance"},
            {12, "}"},
            {6, "Shape {"},
            {6, "}"}})},
    {"title text: justify last",
     [](VrmlWriter& out) {
         // The string is passed already quoted and written as it is; style BOLD is written in
         // every text case though never set, and by default justify comes after size.
         ExportText(out, 15,
                    {.string = "\"Sales\"",
                     .fontStyle = {.family = "SANS", .size = 0.5, .justify = kJustifyMiddle}});
     },
     Lines({{15, "geometry Text {"},
            {18, "string \"Sales\""},
            {18, "fontStyle FontStyle {"},
            {21, "family \"SANS\""},
            {21, "style \"BOLD\""},
            {21, "size 0.5"},
            {21, "justify \"MIDDLE\""},
            {18, "}"},
            {15, "}"}})},
    {"scale text: justify after the family, spacing last",
     [](VrmlWriter& out) {
         // AfterFamily moves justify up behind the family, and the spacing, written only when set,
         // goes last.
         ExportText(out, 15,
                    {.string = "[\"2\", \"1\"]",
                     .fontStyle = {.family = "SERIF",
                                   .size = 0.2,
                                   .spacing = 2.5,
                                   .justify = kJustifyEnd,
                                   .justifyPlace = JustifyPlace::AfterFamily}});
     },
     Lines({{15, "geometry Text {"},
            {18, "string [\"2\", \"1\"]"},
            {18, "fontStyle FontStyle {"},
            {21, "family \"SERIF\""},
            {21, "justify \"END\""},
            {21, "style \"BOLD\""},
            {21, "size 0.2"},
            {21, "spacing 2.5"},
            {18, "}"},
            {15, "}"}})},
    {"text without justify",
     [](VrmlWriter& out) {
         // Without a justify value no justify line is written.
         ExportText(out, 21, {.string = "\"East\"", .fontStyle = {.family = "SANS", .size = 0.4}});
     },
     Lines({{21, "geometry Text {"},
            {24, "string \"East\""},
            {24, "fontStyle FontStyle {"},
            {27, "family \"SANS\""},
            {27, "style \"BOLD\""},
            {27, "size 0.4"},
            {24, "}"},
            {21, "}"}})},
    {"slice label: fields one blank further",
     [](VrmlWriter& out) {
         // fieldIndent 4 puts the style fields at 39 + 4 = 43 instead of the default 3 blanks in.
         ExportText(out, 36,
                    {.string = "\"Q1\"",
                     .fontStyle = {.family = "SERIF",
                                   .size = 1,
                                   .justify = kJustifyMiddle,
                                   .justifyPlace = JustifyPlace::AfterFamily,
                                   .fieldIndent = 4}});
     },
     Lines({{36, "geometry Text {"},
            {39, "string \"Q1\""},
            {39, "fontStyle FontStyle {"},
            {43, "family \"SERIF\""},
            {43, "justify \"MIDDLE\""},
            {43, "style \"BOLD\""},
            {43, "size 1"},
            {39, "}"},
            {36, "}"}})},
    {"X axis header: the family line out of step",
     [](VrmlWriter& out) {
         // familyExtraIndent adds 3 blanks to the family line only, 18 + 3 + 3 = 24, while the
         // other fields stay at 21.
         ExportText(out, 15,
                    {.string = "\"Quarter\"",
                     .fontStyle = {.family = "SERIF",
                                   .size = 0.5,
                                   .justify = kJustifyMiddle,
                                   .familyExtraIndent = 3}});
     },
     Lines({{15, "geometry Text {"},
            {18, "string \"Quarter\""},
            {18, "fontStyle FontStyle {"},
            {24, "family \"SERIF\""},
            {21, "style \"BOLD\""},
            {21, "size 0.5"},
            {21, "justify \"MIDDLE\""},
            {18, "}"},
            {15, "}"}})},
    {"line set with its own points",
     [](VrmlWriter& out) {
         // The calls go in this order: the begin opens the point list, the caller writes points,
         // the indices begin closes the list and the Coordinate and opens coordIndex, the caller
         // writes indices, and the end closes both.
         ExportIndexedLineSetBegin(out, 9, {});
         out.Line(18, "0 0 0,");
         ExportLineIndicesBegin(out, 9, {});
         out.Line(18, "0 1 -1,");
         ExportIndexedLineSetEnd(out, 9);
     },
     Lines({{9, "geometry IndexedLineSet {"},
            {12, "coord Coordinate {"},
            {15, "point ["},
            {18, "0 0 0,"},
            {15, "]"},
            {12, "}"},
            {12, "coordIndex ["},
            {18, "0 1 -1,"},
            {12, "]"},
            {9, "}"}})},
    {"line set on the points of another node",
     [](VrmlWriter& out) {
         // With coordUse the whole Coordinate block shrinks to one USE line, so no points are
         // written and the indices begin has nothing to close.
         const IndexedLineSetNode lines{.coordUse = "Series1Coord"};
         ExportIndexedLineSetBegin(out, 9, lines);
         ExportLineIndicesBegin(out, 9, lines);
         out.Line(15, "0, 1, -1");
         ExportIndexedLineSetEnd(out, 9);
     },
     Lines({{9, "geometry IndexedLineSet {"},
            {12, "coord USE Series1Coord"},
            {12, "coordIndex ["},
            {15, "0, 1, -1"},
            {12, "]"},
            {9, "}"}})},
    {"series switch: closings step left",
     [](VrmlWriter& out) {
         // whichChoice 1 picks the second choice, a Group holding what the caller writes, after an
         // empty first Group and a line of one blank; without a shift the closings step left from
         // 12 to 3.
         ExportSwitchBegin(out, 3, {.def = NodeName("ShapeSwitch", 2)});
         out.Line(6, "Shape {}");
         ExportSwitchEnd(out, 3, {});
     },
     Lines({{3, "DEF ShapeSwitch2 Switch {"},
            {6, "whichChoice 1"},
            {9, "choice ["},
            {12, "Group {"},
            {15, "children [ ]"},
            {12, "}"},
            {0, " "},
            {12, "Group {"},
            {15, "children ["},
            {6, "Shape {}"},
            {12, "]"},
            {9, "}"},
            {6, "]"},
            {3, "}"}})},
    {"tank switch: closings shifted right",
     [](VrmlWriter& out) {
         const SwitchNode tank{.def = "ShapeSwitch1", .closingShift = 3};
         ExportSwitchBegin(out, 3, tank);
         ExportSwitchEnd(out, 3, tank);
     },
     Lines({{3, "DEF ShapeSwitch1 Switch {"},
            {6, "whichChoice 1"},
            {9, "choice ["},
            {12, "Group {"},
            {15, "children [ ]"},
            {12, "}"},
            {0, " "},
            {12, "Group {"},
            {15, "children ["},
            {15, "]"},
            {12, "}"},
            {9, "]"},
            {6, "}"}})},
};

TEST(ShapeNodesTest, WriteTheirExactLayout) {
    for (const NodeCase& c : kNodeCases) {
        SCOPED_TRACE(c.name);
        VrmlWriter out;
        c.write(out);
        // A writer that failed fails the case even when its text matches.
        EXPECT_FALSE(out.Failed()) << out.Error();
        EXPECT_EQ(out.Text(), c.expected);
    }
}

TEST(ShapeNodesTest, GlowAndTransparencyOnlyWhenAboveZero) {
    // Positive values pass through unchanged, while zero, minus zero, negatives and NaN give no
    // value.
    EXPECT_EQ(WhenPositive(0.25f), 0.25f);
    for (const float none : {0.0f, -0.0f, -1.0f, std::nanf("")}) {
        EXPECT_EQ(WhenPositive(none), std::nullopt) << none;
    }
}

}  // namespace
}  // namespace plotvane
