// The chart colours the golden worlds are made with: a distinct value for each colour, so that a
// colour written in the wrong place shows.
#pragma once

#include <cstdint>

#include "definition/ChartDefinition.h"

namespace plotvane::testing {

inline void SetDistinctChartColors(ChartDefinition& d) {
    const auto set = [&d](ChartColor which, std::int32_t color) {
        d.colors[static_cast<std::size_t>(which)] = color;
    };
    set(ChartColor::Header, 255);
    set(ChartColor::Scale, 32768);
    set(ChartColor::Title, 16711680);
    set(ChartColor::Background, 16777215);
    set(ChartColor::GridLine, 8421504);
    set(ChartColor::TankFarmGridLine, 8421504);
}

}  // namespace plotvane::testing
