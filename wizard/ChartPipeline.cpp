/*
 * Carries a chart session from its data to a written world. ScaleChartData and PrepareChart ready
 * the data and the Y threshold. FinishChart settles the series choice, builds the world and writes
 * the requested files together. OpenChartFile fills the session from a definition file and then
 * prepares it. Each step reads the session's definition and both data sets through a workspace
 * that also carries grid preferences, and failures come back as values or message strings.
 */
#include "wizard/ChartPipeline.h"

#include "base/AtomicFile.h"
#include "charts/ChartBuilder.h"
#include "definition/ChartCatalog.h"
#include "definition/VrdFile.h"
#include "wizard/ChartSession.h"
#include "wizard/ProgramContext.h"
#include "wizard/ThresholdPanel.h"
#include "wizard/VrdLoad.h"

namespace plotvane {

namespace {

ChartWorkspace WorkspaceOf(ChartSession& session, const GridPreferences& preferences) {
    return {session.Definition(), session.Primary(), session.Second(), preferences};
}

}  // namespace

void ScaleChartData(ChartSession& session) {
    // Empty grid preferences are enough here, since only the data is scaled.
    PreScaleChartData(WorkspaceOf(session, {}));
}

void PrepareChart(ChartSession& session) {
    ScaleChartData(session);
    // The threshold panel refreshes after scaling so its value comes from the new scale's bounds.
    ThresholdPanel(session).Refresh();
}

FinishResult FinishChart(ChartSession& session, const FinishRequest& request) {
    FinishResult result;
    // Settling first makes the written definition record the series actually shown.
    session.SettleSeriesChoice();
    ChartWorld made = MakeChartWorld(WorkspaceOf(session, request.preferences));
    result.notices = std::move(made.notices);
    // A world that cannot be built stops before any file is written, yet the notices gathered are
    // still returned.
    if (made.world.Failed()) {
        result.failed = FinishFailure::Chart;
        result.error = made.world.Error();
        return result;
    }
    std::string definitionText;
    std::vector<FileToWrite> files;
    std::vector<FinishFailure> failures;
    if (!request.definitionPath.empty()) {
        definitionText = VRDFileText(session.Definition(), request.definitionPath);
        // files and failures stay parallel, so failures[i] names what files[i] is; with both paths
        // set, a failure at position 1 reports World.
        files.push_back({request.definitionPath, {definitionText}});
        failures.push_back(FinishFailure::Definition);
    }
    if (!request.worldPath.empty()) {
        files.push_back({request.worldPath, made.world.Pieces()});
        failures.push_back(FinishFailure::World);
    }
    // A returned position below the file count marks the file that could not be written; the
    // writer puts the reason into result.error.
    const std::size_t failed = WriteFilesAtomically(files, result.error);
    if (failed < files.size()) {
        result.failed = failures[failed];
        return result;
    }
    result.definitionWritten = !request.definitionPath.empty();
    return result;
}

std::string OpenChartFile(ChartSession& session, ProgramContext& program,
                          const std::string& vrdPath) {
    ChartDefinition& definition = session.Definition();
    // A data file name already in the session wins; the derived one may still be empty.
    if (definition.dataFileName.empty()) {
        definition.dataFileName = DataFileOf(vrdPath, program.settings);
    }
    const std::string dataFile = definition.dataFileName;
    if (dataFile.empty()) {
        return "No data file is recorded for the chart definition file " + vrdPath;
    }
    definition.vrdFileName = vrdPath;
    if (!ImportVRDFile(session, program, vrdPath)) {
        return "Could not read the chart definition file " + vrdPath;
    }
    // The data file is read before the chart type; a file cut short keeps what was read before
    // the fault. Without any data the file is what to name, unless the chart type is missing
    // too (a definition cut off before it never reads the data).
    const bool noData = session.Primary().RowCount() < 1 || session.Primary().ColumnCount() < 1;
    if (noData && FindChartType(definition.CurChartType()) != nullptr) {
        return "Could not read the data file " + dataFile;
    }
    PrepareChart(session);
    return {};
}

}  // namespace plotvane
