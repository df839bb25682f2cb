// The chart colours the golden worlds are made with: a distinct value for each colour, so that a
// colour written in the wrong place shows.
#pragma once

#include "wizard/WizardDriver.h"

namespace plotvane::testing {

inline void SetDistinctChartColors(WizardDriver& d) {
    d.SetChartColor(ChartColor::Header, 255);
    d.SetChartColor(ChartColor::Scale, 32768);
    d.SetChartColor(ChartColor::Title, 16711680);
    d.SetChartColor(ChartColor::Background, 16777215);
    d.SetChartColor(ChartColor::GridLine, 8421504);
}

}  // namespace plotvane::testing
