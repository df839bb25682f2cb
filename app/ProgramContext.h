// The program-wide objects, created at start-up and handed to whoever needs them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/ProgOptions.h"
#include "data/DataCollection.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

class ChartBuilder;
class Grid;
class SettingsStore;
class UserPrompt;

struct ProgramContext {
    ProgramContext(SettingsStore& s, UserPrompt& p, std::string programFolder);
    ~ProgramContext();

    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;

    SettingsStore& settings;
    UserPrompt& prompt;
    ProgOptions options;
    DataCollection primary;
    DataCollection second;
    std::unique_ptr<WizardDriver> definition;  // replaced when a chart begins
    std::unique_ptr<ChartBuilder> builder;     // none until a chart type is chosen
    std::unique_ptr<Grid> grid;                // none until a builder builds
    // Called now and then during long work (reading a data file), so that the window showing
    // it keeps drawing; nothing without a window.
    std::function<void()> keepResponsive;
};

}  // namespace plotvane
