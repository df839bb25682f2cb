// From a chart session to its world: the one route every caller takes. The wizard's preview and
// Finish, plotvane-cli's create and render, the fuzz targets and the bad-input table all end in
// FinishChart:
//
//   session (definition + data sets)
//     -> PrepareChart   (entering the chart-attribute step: scale, place the Y threshold)
//     -> FinishChart    (build the world, then write what the request names)
//
// OpenChartFile fills a session from a chart definition file and its data file first.
// FinishChart asks the user nothing and writes only the files it is asked for, each whole or
// not at all; what went wrong comes back as a value.
#pragma once

#include <string>
#include <vector>

#include "vrml/Grid.h"

namespace plotvane {

class ChartSession;
struct ProgramContext;

// The data sets scaled as the builder of the definition's chart type scales them.
void ScaleChartData(ChartSession& session);

// What entering the chart-attribute step does: the data scaled, then the Y threshold's value
// from its slider position between the bounds of the new scale.
void PrepareChart(ChartSession& session);

// What Finish writes, and what the world follows.
struct FinishRequest {
    std::string definitionPath;  // the chart definition file (.vrd); "" for none
    std::string worldPath;       // the world (.wrl); "" for none
    GridPreferences preferences;
};

enum class FinishFailure {
    None,
    Chart,       // no world can be made of the definition and the data
    Definition,  // the definition file could not be written
    World,       // the world could not be written
};

struct FinishResult {
    FinishFailure failed = FinishFailure::None;
    // Why, as the builder or the system put it; "" after success.
    std::string error;
    // True once the definition file is written; the world then is too.
    bool definitionWritten = false;
    // What the user should be told about the chart made, which is written all the same.
    std::vector<std::string> notices;

    bool Ok() const { return failed == FinishFailure::None; }
};

// Builds the chart of the session's definition from its data sets (scaling them as the chart
// type needs) and writes the definition file and the world where the request names them, both
// or neither: a world that cannot be made writes nothing, and when either file cannot be
// written, no file at either path is created or changed. `failed` then says which one could not
// be written and `error` why.
FinishResult FinishChart(ChartSession& session, const FinishRequest& request);

// Reads the chart definition file `vrdPath` into `session` and, with its import settings, the
// data file: the session's DataFileName when set, else the one that belongs to the definition
// (DataFileOf). Then PrepareChart. "" when that succeeded; otherwise what is missing: no data
// file known, the definition file or the data file unreadable (the parser has told the user
// why).
std::string OpenChartFile(ChartSession& session, ProgramContext& program,
                          const std::string& vrdPath);

}  // namespace plotvane
