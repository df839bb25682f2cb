// From a data file to a world, in the core: what the command-line tool runs and what the
// wizard's preview and Finish steps call.
//
//   definition (import settings, chart type and looks) + data file
//     -> LoadDataFromFile (parse, split, keep the series list in step)
//     -> the builder of the chart type -> BuildChart -> ExportChart
#pragma once

#include <string>

namespace plotvane {

struct ProgramContext;

// Builds the chart of the definition's chart type from the data sets as they are and writes
// the world at `worldPath`. The current builder is used when it draws that type; otherwise a new
// one takes its place. False with `error` set when no chart type is chosen, when there is no
// builder for it, or when the builder could not write the world (its LastError); an existing
// file at `worldPath` is then left as it was.
bool ExportChartWorld(ProgramContext& context, const std::string& worldPath, std::string& error);

// Reads the definition's data file with its import settings into the data sets, then
// ExportChartWorld. The parser reports what is wrong with a data file to the user; `error` then
// only names the file.
bool MakeChartWorld(ProgramContext& context, const std::string& worldPath, std::string& error);

// Reads the chart definition file at `vrdPath` and, with its import settings, the data file:
// the definition's DataFileName when set, else the data file recorded for `vrdPath` in the
// settings store when the definition file was written. The world names `vrdPath` as its
// definition file. Then ExportChartWorld. Fails naming what is missing when no data file is
// known for the definition, and naming the data file when it could not be read.
bool MakeChartWorldFromVRD(ProgramContext& context, const std::string& vrdPath,
                           const std::string& worldPath, std::string& error);

}  // namespace plotvane
