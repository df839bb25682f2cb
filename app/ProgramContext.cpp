/*
 * Builds the program-wide objects, each from those declared before it; the destructor sits here,
 * where ChartBuilder and Grid are complete types.
 */
#include "app/ProgramContext.h"

#include "charts/ChartBuilder.h"
#include "vrml/Grid.h"

namespace plotvane {

ProgramContext::ProgramContext(SettingsStore& s, UserPrompt& p, std::string programFolder)
    : settings(s),
      prompt(p),
      options(s, p, std::move(programFolder)),
      primary(&options),
      second(&options),
      definition(std::make_unique<WizardDriver>(*this)) {}

ProgramContext::~ProgramContext() = default;

}  // namespace plotvane
