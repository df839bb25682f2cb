// What one chart is drawn from: its definition, the two data sets and the preferences its grid
// and scale labels follow. Whoever builds a chart owns these and hands them to the builder, which
// reads them only while it builds and writes that one world.
#pragma once

#include "data/DataCollection.h"
#include "vrml/Grid.h"

namespace plotvane {

struct ChartDefinition;

struct ChartWorkspace {
    const ChartDefinition& Definition() const { return definition; }

    const ChartDefinition& definition;
    // Scaled into chart space by the builder, as its chart type needs.
    DataCollection& primary;
    DataCollection& second;
    GridPreferences preferences;
};

}  // namespace plotvane
