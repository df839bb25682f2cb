// What every chart builder does: scale the data, build the chart, write the world.
#pragma once

#include <memory>
#include <string>

namespace plotvane {

struct ProgramContext;

class ChartBuilder {
  public:
    virtual ~ChartBuilder() = default;
    virtual void PreScaleData() = 0;
    virtual void BuildChart() = 0;
    virtual bool ExportChart(const std::string& path) = 0;
};

// The builder of a chart type (0-9); null when there is none for that type.
std::unique_ptr<ChartBuilder> CreateBuilder(int chartType, ProgramContext& context);

}  // namespace plotvane
