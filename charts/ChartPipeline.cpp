/*
 * Turns the current chart definition into a written world file. MakeChartWorld first reads the
 * definition's data file, and MakeChartWorldFromVRD first imports a chart definition file; both
 * then hand over to ExportChartWorld. ExportChartWorld keeps or replaces the context's builder for
 * the chosen chart type, builds the chart and exports it. Each function clears `error` on entry
 * and, on failure, returns false with a message in it.
 */
#include "charts/ChartPipeline.h"

#include "app/ProgramContext.h"
#include "charts/ChartBuilder.h"
#include "data/ImportPipeline.h"
#include "wizard/ChartCatalog.h"
#include "wizard/VrdFile.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

bool ExportChartWorld(ProgramContext& context, const std::string& worldPath, std::string& error) {
    error.clear();
    const int type = context.definition->CurChartType();
    const ChartTypeInfo* info = FindChartType(type);
    if (info == nullptr) {
        error = "No chart type has been chosen.";
        return false;
    }
    // The builder is reused only when it exists and already has the chosen type; otherwise
    // CreateBuilder replaces it, and the result may be null.
    if (!context.builder || context.builder->ChartType() != type) {
        context.builder = CreateBuilder(type, context);
    }
    if (!context.builder) {
        error = "Charts of the type \"" + std::string(info->name) + "\" cannot be built.";
        return false;
    }
    // Every export builds first, so a reused builder still writes the data as it is loaded now.
    context.builder->BuildChart();
    if (!context.builder->ExportChart(worldPath)) {
        error = context.builder->LastError();
        return false;
    }
    return true;
}

bool MakeChartWorld(ProgramContext& context, const std::string& worldPath, std::string& error) {
    error.clear();
    const std::string dataFile = context.definition->DataFileName();
    if (!LoadDataFromFile(context, dataFile, false)) {
        error = "Could not read the data file " + dataFile;
        return false;
    }
    return ExportChartWorld(context, worldPath, error);
}

bool MakeChartWorldFromVRD(ProgramContext& context, const std::string& vrdPath,
                           const std::string& worldPath, std::string& error) {
    error.clear();
    WizardDriver& definition = *context.definition;
    // A data file name that is already set wins over the one recorded for this definition file.
    if (definition.DataFileName().empty()) {
        definition.SetDataFileName(RecordedDataFile(context.settings, vrdPath));
    }
    definition.SetVRDFileName(vrdPath);
    if (!ImportVRDFile(context, vrdPath)) {
        error = "Could not read the chart definition file " + vrdPath;
        return false;
    }
    return ExportChartWorld(context, worldPath, error);
}

}  // namespace plotvane
