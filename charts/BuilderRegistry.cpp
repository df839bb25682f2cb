// The one table from chart type to builder. A new chart type is one row here.
#include <memory>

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

namespace plotvane {

namespace {

using BuilderFactory = std::unique_ptr<ChartBuilder> (*)(ChartWorkspace&);

template <typename Builder>
std::unique_ptr<ChartBuilder> Make(ChartWorkspace& context) {
    return std::make_unique<Builder>(context);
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

std::unique_ptr<ChartBuilder> CreateBuilder(int chartType, ChartWorkspace& context) {
    for (const BuilderRow& row : kBuilders) {
        if (row.chartType == chartType) {
            return row.create(context);
        }
    }
    return nullptr;
}

}  // namespace plotvane
