// The frame every chart world is written in: the VRML header line, the comment block the chart
// window reads back (series names and colours, title, axis headers), where the world came from,
// and the top-level group that holds the viewpoints, the chart, the grid, the legend and the
// background. The builder writes the ROUTE lines between ExportWorldGroupClose and
// ExportWorldEnd.
#pragma once

#include <string>
#include <string_view>

#include "base/ProgramStamp.h"

namespace plotvane {

class DataCollection;
class VrmlWriter;
struct ChartDefinition;

// Everything up to and including the opening of the top-level group. With `listSeries` false
// (the surface charts) the series and colour markers enclose nothing.
//
// The comment block keeps texts as they are (it is read back line by line); a series whose
// description is blank is listed under the data set's name for it.
void ExportWorldHeader(VrmlWriter& out, const ChartDefinition& definition, DataCollection& primary,
                       bool listSeries = true);

// Closes the top-level group: an empty line, "   ]", "}" and two empty lines.
void ExportWorldGroupClose(VrmlWriter& out);

// The empty line that ends the world, after the routes.
void ExportWorldEnd(VrmlWriter& out);

}  // namespace plotvane
