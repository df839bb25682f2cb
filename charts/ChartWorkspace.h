// What the chart builders work on: the chart definition they read, the two data sets they scale
// and draw, the grid they replace, the preferences their frame follows and the user prompt.
//
// The program's ProgramContext is one; the definition belongs to whoever holds the chart being
// built, so builders ask for it each time they read it.
#pragma once

#include <memory>
#include <string>

#include "base/ProgOptions.h"
#include "data/DataCollection.h"
#include "vrml/Grid.h"

namespace plotvane {

class SettingsStore;
class UserPrompt;
struct ChartDefinition;

struct ChartWorkspace {
    ChartWorkspace(SettingsStore& s, UserPrompt& p, std::string programFolder);
    virtual ~ChartWorkspace();

    ChartWorkspace(const ChartWorkspace&) = delete;
    ChartWorkspace& operator=(const ChartWorkspace&) = delete;

    // The definition of the chart being built.
    virtual const ChartDefinition& Definition() const = 0;

    // The preferences the grid follows, as they are now.
    GridPreferences GridPreferencesNow();

    SettingsStore& settings;
    UserPrompt& prompt;
    ProgOptions options;
    DataCollection primary;
    DataCollection second;
    std::unique_ptr<Grid> grid;  // none until a builder builds
};

}  // namespace plotvane
