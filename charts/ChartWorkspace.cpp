/*
 * Binds the workspace to the settings and prompt, and gives both data sets the same options
 * object. Grid preferences are taken from those options on each call.
 */
#include "charts/ChartWorkspace.h"

namespace plotvane {

ChartWorkspace::ChartWorkspace(SettingsStore& s, UserPrompt& p, std::string programFolder)
    : settings(s),
      prompt(p),
      options(s, p, std::move(programFolder)),
      primary(&options),
      second(&options) {}

ChartWorkspace::~ChartWorkspace() = default;

GridPreferences ChartWorkspace::GridPreferencesNow() {
    return {options.LabelAutoDetect(), options.XLabelSpacing(), options.YThresholdColor()};
}

}  // namespace plotvane
