// The program-wide objects, created at start-up and handed to whoever needs them: the settings
// store, the user prompt and the preferences. The chart being made is not among them: it is a
// ChartSession, owned by whoever makes it (the wizard's step flow, a command of plotvane-cli).
#pragma once

#include <functional>
#include <string>

#include "base/ProgOptions.h"
#include "base/TemporaryFolder.h"
#include "vrml/Grid.h"

namespace plotvane {

class SettingsStore;
class UserPrompt;

struct ProgramContext {
    ProgramContext(SettingsStore& s, UserPrompt& p, std::string programFolder);

    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;

    // The preferences a chart's grid and scale labels follow, as they are now.
    GridPreferences GridPreferencesNow();

    SettingsStore& settings;
    UserPrompt& prompt;
    ProgOptions options;
    // Called now and then during long work (reading a data file), so that the window showing
    // it keeps drawing; nothing without a window.
    std::function<void()> keepResponsive;
    // The program's own temporary folder (the wizard's preview world), made on first use and
    // removed with the context, when the program ends.
    TemporaryFolder temporary;
};

}  // namespace plotvane
