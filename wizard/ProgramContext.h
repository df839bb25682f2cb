// The program-wide objects, created at start-up and handed to whoever needs them.
//
// The settings store, the user prompt, the preferences, the two data sets and the grid are those
// of the chart workspace the builders work on; the program adds the chart definition with the
// wizard's panel state and the current builder.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "charts/ChartBuilder.h"
#include "charts/ChartWorkspace.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

struct ProgramContext : ChartWorkspace {
    ProgramContext(SettingsStore& s, UserPrompt& p, std::string programFolder);
    ~ProgramContext() override;

    const ChartDefinition& Definition() const override { return definition->Definition(); }

    std::unique_ptr<WizardDriver> definition;  // replaced when a chart begins
    std::unique_ptr<ChartBuilder> builder;     // none until a chart type is chosen
    // Called now and then during long work (reading a data file), so that the window showing
    // it keeps drawing; nothing without a window.
    std::function<void()> keepResponsive;
};

}  // namespace plotvane
