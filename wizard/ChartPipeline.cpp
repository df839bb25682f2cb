#include "wizard/ChartPipeline.h"

#include "charts/ChartBuilder.h"
#include "definition/ChartCatalog.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"
#include "wizard/VrdLoad.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

void PrepareChart(ProgramContext& context) {
    const int type = context.definition->CurChartType();
    if (FindChartType(type) != nullptr &&
        (!context.builder || context.builder->ChartType() != type)) {
        context.builder = CreateBuilder(type, context);
    }
    if (context.builder) {
        context.builder->PreScaleData();
    }
    context.definition->RefreshThreshold();
}

bool BuildChartWorld(ProgramContext& context, const std::string& worldPath, std::string& error) {
    error.clear();
    const int type = context.definition->CurChartType();
    const ChartTypeInfo* info = FindChartType(type);
    if (info == nullptr) {
        error = "No chart type has been chosen.";
        return false;
    }
    if (!context.builder || context.builder->ChartType() != type) {
        context.builder = CreateBuilder(type, context);
    }
    if (!context.builder) {
        error = "Charts of the type \"" + std::string(info->name) + "\" cannot be built.";
        return false;
    }
    context.builder->BuildChart();
    return worldPath.empty() || WriteChartWorld(context, worldPath, error);
}

bool WriteChartWorld(ProgramContext& context, const std::string& worldPath, std::string& error) {
    error.clear();
    if (!context.builder) {
        error = "The chart has not been built yet.";
        return false;
    }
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
    PrepareChart(context);
    return BuildChartWorld(context, worldPath, error);
}

bool MakeChartWorldFromVRD(ProgramContext& context, const std::string& vrdPath,
                           const std::string& worldPath, std::string& error) {
    error.clear();
    WizardDriver& definition = *context.definition;
    if (definition.DataFileName().empty()) {
        definition.SetDataFileName(RecordedDataFile(context.settings, vrdPath));
    }
    const std::string dataFile = definition.DataFileName();
    if (dataFile.empty()) {
        error = "No data file is recorded for the chart definition file " + vrdPath;
        return false;
    }
    definition.SetVRDFileName(vrdPath);
    if (!ImportVRDFile(context, vrdPath)) {
        error = "Could not read the chart definition file " + vrdPath;
        return false;
    }
    // The data file is read before the chart type; a file cut short keeps what was read before
    // the fault. Without any data the file is what to name, unless the chart type is missing
    // too (a definition cut off before it never reads the data).
    const bool noData = context.primary.RowCount() < 1 || context.primary.ColumnCount() < 1;
    if (noData && FindChartType(definition.CurChartType()) != nullptr) {
        error = "Could not read the data file " + dataFile;
        return false;
    }
    PrepareChart(context);
    return BuildChartWorld(context, worldPath, error);
}

}  // namespace plotvane
