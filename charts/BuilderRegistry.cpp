// The one table from chart type to builder. A new chart type is one row here.
#include <exception>
#include <memory>
#include <string>

#include "charts/AreaChart.h"
#include "charts/BarChart.h"
#include "charts/ChartBuilder.h"
#include "charts/FogCityChart.h"
#include "charts/LobsterBayChart.h"
#include "charts/PieChart.h"
#include "charts/PieFarmChart.h"
#include "charts/RibbonChart.h"
#include "charts/ScatterChart.h"
#include "charts/SurfaceChart.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"

namespace plotvane {

namespace {

using BuilderFactory = std::unique_ptr<ChartBuilder> (*)(const ChartWorkspace&);

// There is one instantiation per builder class, so the table can hold plain function pointers that
// all share the BuilderFactory signature.
template <typename Builder>
std::unique_ptr<ChartBuilder> Make(const ChartWorkspace& workspace) {
    return std::make_unique<Builder>(workspace);
}

struct BuilderRow {
    int chartType;
    BuilderFactory create;
};

constexpr BuilderRow kBuilders[] = {
    {kAreaChart, &Make<VRMLAreaChart>},        {kColumnChart, &Make<VRMLBarChart>},
    {kPieChart, &Make<VRMLPieChart>},          {kRibbonChart, &Make<VRMLRibbonChart>},
    {kScatterChart, &Make<VRMLScatterChart>},  {kSurfaceChart, &Make<VRMLSurfaceChart>},
    {kFogCityChart, &Make<VRMLFogCityChart>},  {kLobsterBuoyChart, &Make<VRMLLobsterBayChart>},
    {kTankFarmChart, &Make<VRMLPieFarmChart>}, {kDualSurfaceChart, &Make<VRMLDualSurfaceChart>},
};

}  // namespace

std::unique_ptr<ChartBuilder> CreateBuilder(int chartType, const ChartWorkspace& workspace) {
    // Rows are searched front to back, so a chart type listed twice would get the first row's
    // builder.
    for (const BuilderRow& row : kBuilders) {
        if (row.chartType == chartType) {
            return row.create(workspace);
        }
    }
    // A type with no row, including one the catalog does not know, yields null.
    return nullptr;
}

void PreScaleChartData(const ChartWorkspace& workspace) {
    // A type with no builder is left unscaled, and no error is raised.
    if (const auto builder = CreateBuilder(workspace.definition.CurChartType(), workspace)) {
        builder->PreScaleData();
    }
}

ChartWorld MakeChartWorld(const ChartWorkspace& workspace) {
    ChartWorld made;
    const int type = workspace.definition.CurChartType();
    const ChartTypeInfo* info = FindChartType(type);
    // A type missing from the catalog and a catalogued type with no builder get different
    // messages; the second message needs the catalog name.
    if (info == nullptr) {
        made.world.Fail("No chart type has been chosen.");
        return made;
    }
    const auto builder = CreateBuilder(type, workspace);
    if (!builder) {
        made.world.Fail("Charts of the type \"" + std::string(info->name) + "\" cannot be built.");
        return made;
    }
    // Errors thrown while building reach the caller as a failed world rather than as an exception.
    try {
        builder->BuildChart();
    } catch (const std::exception& e) {
        made.world.Fail(e.what());
        return made;
    }
    made.world = builder->ExportChart();
    // Notices are read after the export, from the builder, before it is destroyed at the end of
    // this call.
    made.notices = builder->Notices();
    return made;
}

}  // namespace plotvane
