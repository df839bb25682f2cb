// The one route from a chart definition and its data to a world. The wizard's steps, the
// command-line tool's create and render, the fuzz target and the bad-input table all take it:
//
//   definition + data sets
//     -> PrepareChart     (entering the chart-attribute step: scale, place the Y threshold)
//     -> BuildChartWorld  (the preview step: build, write the world)
//     -> WriteChartWorld  (Finish: the built chart written where the user named it)
//
// MakeChartWorld and MakeChartWorldFromVRD read the data file (and the definition file) first,
// then take the same three steps.
#pragma once

#include <string>

namespace plotvane {

struct ProgramContext;

// What entering the chart-attribute step does: the builder of the definition's chart type
// (a new one when the current builder draws another type) scales the data sets, then the Y
// threshold bounds follow the new scale and the value its stored slider position.
void PrepareChart(ProgramContext& context);

// Builds the chart of the definition's chart type from the data sets as they are and, unless
// `worldPath` is empty, writes the world there. The current builder is used when it draws that
// type; otherwise a new one takes its place. False with `error` set when no chart type is
// chosen, when there is no builder for it, or when the builder could not write the world (its
// LastError); an existing file at `worldPath` is then left as it was.
bool BuildChartWorld(ProgramContext& context, const std::string& worldPath, std::string& error);

// Writes the chart the current builder last built at `worldPath`. False with `error` set when
// nothing was built or the world could not be written.
bool WriteChartWorld(ProgramContext& context, const std::string& worldPath, std::string& error);

// Reads the definition's data file with its import settings into the data sets, then
// PrepareChart and BuildChartWorld. The parser reports what is wrong with a data file to the
// user; `error` then only names the file.
bool MakeChartWorld(ProgramContext& context, const std::string& worldPath, std::string& error);

// Reads the chart definition file at `vrdPath` and, with its import settings, the data file:
// the definition's DataFileName when set, else the data file recorded for `vrdPath` in the
// settings store when the definition file was written. The world names `vrdPath` as its
// definition file. Then PrepareChart and BuildChartWorld. Fails naming what is missing when no
// data file is known for the definition, and naming the data file when it could not be read.
bool MakeChartWorldFromVRD(ProgramContext& context, const std::string& vrdPath,
                           const std::string& worldPath, std::string& error);

}  // namespace plotvane
