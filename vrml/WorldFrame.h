// The frame every chart world is written in: the VRML header line, the comment block the chart
// window reads back (series names and colours, title, axis headers), where the world came from,
// and the top-level group that holds the viewpoints, the chart, the grid, the legend and the
// background. The builder writes the ROUTE lines between ExportWorldGroupClose and
// ExportWorldEnd.
#pragma once

#include <string>
#include <string_view>

namespace plotvane {

class DataCollection;
class VrmlWriter;
class WizardDriver;

// The version named in the "# Created by" line.
inline constexpr std::string_view kWorldCreatorVersion = "2.0.4";

// Everything up to and including the opening of the top-level group. With `listSeries` false
// (the surface charts) the series and colour markers enclose nothing.
//
// The comment block keeps texts as they are (it is read back line by line); a series whose
// description is blank is listed under the data set's name for it.
void ExportWorldHeader(VrmlWriter& out, const WizardDriver& definition, DataCollection& primary,
                       bool listSeries = true);

// Closes the top-level group: an empty line, "   ]", "}" and two empty lines.
void ExportWorldGroupClose(VrmlWriter& out);

// The empty line that ends the world, after the routes.
void ExportWorldEnd(VrmlWriter& out);

// The date and time for the "# Created on" line: now in local time, or, when the environment
// variable SOURCE_DATE_EPOCH holds a number of seconds, that moment in UTC (so that worlds can
// be compared byte for byte). Form: "Monday, 3 June 2024 14:05:09".
std::string WorldCreationTime();

}  // namespace plotvane
