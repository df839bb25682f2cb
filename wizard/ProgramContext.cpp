#include "wizard/ProgramContext.h"

namespace plotvane {

ProgramContext::ProgramContext(SettingsStore& s, UserPrompt& p, std::string programFolder)
    : settings(s), prompt(p), options(s, p, std::move(programFolder)) {}

GridPreferences ProgramContext::GridPreferencesNow() {
    return {options.LabelAutoDetect(), options.XLabelSpacing(), options.YThresholdColor()};
}

}  // namespace plotvane
