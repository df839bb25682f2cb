#include "charts/ChartBuilder.h"

namespace plotvane {

std::unique_ptr<ChartBuilder> CreateBuilder(int /*chartType*/, ProgramContext& /*context*/) {
    return nullptr;
}

}  // namespace plotvane
