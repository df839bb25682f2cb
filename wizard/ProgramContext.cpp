/*
 * Builds the program-wide context, reads the current grid preferences from the options, and runs
 * long work through runLong when one is set, or directly otherwise.
 */
#include "wizard/ProgramContext.h"

namespace plotvane {

ProgramContext::ProgramContext(SettingsStore& s, UserPrompt& p, std::string programFolder)
    : settings(s), prompt(p), options(s, p, std::move(programFolder)) {}

GridPreferences ProgramContext::GridPreferencesNow() {
    return {options.LabelAutoDetect(), options.XLabelSpacing(), options.YThresholdColor()};
}

void RunLong(ProgramContext& program, const std::function<void()>& work) {
    if (program.runLong) {
        program.runLong(work);
    } else {
        work();
    }
}

}  // namespace plotvane
