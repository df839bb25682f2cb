#include "wizard/ProgramContext.h"

namespace plotvane {

ProgramContext::ProgramContext(SettingsStore& s, UserPrompt& p, std::string programFolder)
    : ChartWorkspace(s, p, std::move(programFolder)),
      definition(std::make_unique<WizardDriver>(*this)) {}

ProgramContext::~ProgramContext() = default;

}  // namespace plotvane
