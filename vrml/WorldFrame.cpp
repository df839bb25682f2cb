/*
 * Writes the opening and closing text of a chart world. ExportWorldHeader emits the VRML header,
 * the series and colour lists, the title and source comments, then opens the top-level group;
 * ExportWorldGroupClose closes that group and ExportWorldEnd adds the final empty line. The scene
 * nodes are written between the first two calls.
 */
#include "vrml/WorldFrame.h"

#include "base/Helpers.h"
#include "data/DataCollection.h"
#include "definition/ChartDefinition.h"
#include "vrml/DataNames.h"
#include "vrml/Format.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

namespace {

// A text for one comment line: a line break inside it would end the comment and put the rest of
// the text into the scene, so breaks become blanks.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace

void ExportWorldHeader(VrmlWriter& out, const ChartDefinition& definition, DataCollection& primary,
                       bool listSeries) {
    const int orientation = definition.ChartOrientation();
    const int n = listSeries ? SeriesCount(orientation, primary) : 0;

    out.Line(0, "#VRML V2.0 utf8");
    out.Line(0, "#BEGINSERIES");
    // Series run from 1 to n here and in the colour loop below, so the name and colour lists line
    // up entry by entry.
    for (int i = 1; i <= n; ++i) {
        std::string name = TrimSpaces(definition.SeriesDescription(i));
        if (name.empty()) {
            name = SeriesDataName(orientation, primary, i);
        }
        out.Line(0, "#", OneLine(name));
    }
    out.Line(0, "#ENDSERIES");
    out.Line(0, "#BEGINCOLORS");
    for (int i = 1; i <= n; ++i) {
        out.Line(0, "#", definition.SeriesColor(i));
    }
    out.Line(0, "#ENDCOLORS");
    // Example: a title "Q1\r\nQ2" is written as "Q1  Q2", keeping the whole title on this comment
    // line.
    out.Line(0, "#TITLE=", OneLine(definition.ChartTitle()));
    out.Line(0, "#XHEADER=", OneLine(definition.ChartXHeader()));
    out.Line(0, "#YHEADER=", OneLine(definition.ChartYHeader()));
    out.Line(0, "#ZHEADER=", OneLine(definition.ChartZHeader()));
    out.EmptyLine();
    out.Line(0, "# Created by Plotvane   Version ", kWorldCreatorVersion);
    out.Line(0, "# Created on ", WorldCreationTime());
    out.Line(0, "# Data file used : ", OneLine(definition.DataFileName()));
    out.Line(0, "# Associated VRD file : ", OneLine(definition.VRDFileName()));
    out.EmptyLine();
    out.Line(0, "Group {");
    // The indent of 3 matches the "   ]" that ExportWorldGroupClose writes.
    out.Line(3, "children [");
    out.EmptyLine();
}

void ExportWorldGroupClose(VrmlWriter& out) {
    out.EmptyLine();
    out.Line(3, "]");
    out.Line(0, "}");
    out.EmptyLine();
    out.EmptyLine();
}

void ExportWorldEnd(VrmlWriter& out) {
    out.EmptyLine();
}

}  // namespace plotvane
